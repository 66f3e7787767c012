/*
 * Serves procedural art from one cache map per kind: a getter hands its map, the engine's maker
 * and the matching ArtMakers field to Find, which returns a stored object or makes and files one.
 * The makers sit in their own static, apart from the cache, so Clear empties the one without
 * touching the other. Nothing here locks, so calls must not overlap between threads.
 */
#include "engine/render/art/ArtLibrary.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/render/art/MeshBuilder.h"
#include "engine/render/art/Shapes.h"
#include "engine/render/art/Sprites.h"

namespace engine::art {
namespace {

// The transparent comparator std::less<> lets Find search by string_view; a std::string key is
// built only when an entry is filed.
struct Library {
    std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> meshes;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;
    std::map<std::string, std::shared_ptr<const engine::Texture>, std::less<>> textures;
    std::map<std::string, std::shared_ptr<const ParticleBurst>, std::less<>> bursts;
};

Library& library() {
    static Library instance;
    return instance;
}

// Filled while the program starts (static registrations), so a function-local static: it exists
// before the first registration whatever the order of static initialisation.
std::vector<ArtMakers>& makers() {
    static std::vector<ArtMakers> instance;
    return instance;
}

// Null tells Find to go on to the registered makers. The sphere's radius of 0.5 gives it the
// cube's width of 1, and its 16 rings and 32 segments come to 17 × 33 = 561 vertices.
std::shared_ptr<const MeshData> MakeMesh(std::string_view name) {
    MeshBuilder b;
    if (name == "Cube")
        AddBox(b, glm::vec3(1.0f));
    else if (name == "Sphere")
        AddSphere(b, 0.5f, 16, 32);
    else if (name == "Plane")
        AddPlane(b, 10.0f, 10.0f);
    else if (name == "Quad")
        AddPlane(b, 1.0f, 1.0f);
    else
        return nullptr;
    return b.Build();
}

// Makes a new object on each call; sharing comes from Find filing the result.
std::shared_ptr<engine::Material> Unlit(std::string name, std::shared_ptr<const Texture> texture,
                                        BlendMode blend) {
    auto m = std::make_shared<engine::Material>(std::move(name));
    m->lit = false;
    m->blend = blend;
    m->receiveShadows = false;
    m->SetTexture(engine::Material::BaseMapId(), std::move(texture));
    return m;
}

std::shared_ptr<engine::Material> MakeMaterial(std::string_view name) {
    if (name == "Particle/Flake") {
        auto m = Unlit("Particle/Flake", nullptr, BlendMode::Transparent);
        m->doubleSided = true;
        return m;
    }
    // Going through GetTexture rather than MakeTexture makes the material share its texture with
    // whoever asks for "Sprite/Spark" by name.
    if (name == "Particle/Spark")
        return Unlit("Particle/Spark", ArtLibrary::GetTexture("Sprite/Spark"), BlendMode::Additive);
    return nullptr;
}

std::shared_ptr<const engine::Texture> MakeTexture(std::string_view name) {
    if (name == "Sprite/Glow")
        return MakeRadialGlow("Sprite/Glow", 64, 0.0f);
    if (name == "Sprite/Spark")
        return MakeRadialGlow("Sprite/Spark", 32, 0.2f);
    if (name == "Sprite/Ring")
        return MakeRingGlow("Sprite/Ring", 16);
    return nullptr;
}

// The engine's own maker first, then the game's in registration order.
template <class Map, class Make, class Registered>
auto Find(Map& map, std::string_view name, const char* kind, Make make, Registered registered) ->
    typename Map::mapped_type {
    auto it = map.find(name);
    if (it != map.end())
        return it->second;
    auto made = make(name);
    // The loop holds a reference into the vector, so a maker must not call AddMakers: growing the
    // vector could move its elements.
    for (const ArtMakers& added : makers()) {
        if (made)
            break;
        // A game may leave a kind's maker empty, and calling an empty std::function throws.
        if (const auto& maker = added.*registered)
            made = maker(name);
    }
    // The null is filed below like any result, so the error is logged once. A name asked for
    // before its maker is registered therefore stays null until Clear.
    if (!made)
        Log::Error(std::string("art library: no ") + kind + " named \"" + std::string(name) + "\"");
    // A maker may have filed the same object under a canonical name already (a colour given by
    // number); this files it under the name asked for too.
    map.emplace(std::string(name), made);
    return made;
}

}  // namespace

std::shared_ptr<const MeshData> ArtLibrary::GetMesh(std::string_view name) {
    return Find(library().meshes, name, "mesh", MakeMesh, &ArtMakers::mesh);
}

std::shared_ptr<engine::Material> ArtLibrary::GetMaterial(std::string_view name) {
    return Find(library().materials, name, "material", MakeMaterial, &ArtMakers::material);
}

std::shared_ptr<const engine::Texture> ArtLibrary::GetTexture(std::string_view name) {
    return Find(library().textures, name, "texture", MakeTexture, &ArtMakers::texture);
}

std::shared_ptr<const ParticleBurst> ArtLibrary::GetBurst(std::string_view name) {
    const auto none = [](std::string_view) {
        return std::shared_ptr<const ParticleBurst>();
    };
    return Find(library().bursts, name, "burst", none, &ArtMakers::burst);
}

// Objects still held elsewhere live on, but the next request for their name makes a separate one.
void ArtLibrary::Clear() {
    library() = Library{};
}

// Appending keeps registration order, so the earlier of two makers that know a name wins.
void ArtLibrary::AddMakers(ArtMakers added) {
    makers().push_back(std::move(added));
}

}  // namespace engine::art
