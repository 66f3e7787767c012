#pragma once
// Procedural art by name, made on first use and shared afterwards (the same name gives the same
// mesh and the same material every time, so a change to a shared material, such as a scrolling
// texture offset, shows on everything wearing it). Templates name art this way in their
// MeshRenderer fields and cameras name their backgrounds.
//
// The engine makes only what any game draws with:
//   Meshes:    "Cube", "Sphere", "Plane" (10 × 10), "Quad" (a 1 × 1 plane facing up)
//   Textures:  "Sprite/Glow", "Sprite/Spark", "Sprite/Ring"
//   Materials: "Particle/Flake" (unlit, double-sided: tumbling flakes),
//              "Particle/Spark" (additive glow)
//   Bursts:    none (a ParticleEmitter's "burst" field names a game's: its particles' numbers)
// A game adds its own art with an ArtRegistration: its makers are asked, in registration order,
// for every name the engine does not make. Unknown names give null and log an error naming the
// missing piece, once.

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
struct MeshData;
struct ParticleBurst;
class Material;
class Texture;
}  // namespace engine

namespace engine::art {

// Each maker returns null for names it does not know.
struct ArtMakers {
    std::function<std::shared_ptr<const MeshData>(std::string_view name)> mesh;
    std::function<std::shared_ptr<Material>(std::string_view name)> material;
    std::function<std::shared_ptr<const Texture>(std::string_view name)> texture;
    std::function<std::shared_ptr<const ParticleBurst>(std::string_view name)> burst;
};

class ArtLibrary {
public:
    static std::shared_ptr<const MeshData> GetMesh(std::string_view name);
    static std::shared_ptr<Material> GetMaterial(std::string_view name);
    static std::shared_ptr<const Texture> GetTexture(std::string_view name);
    static std::shared_ptr<const ParticleBurst> GetBurst(std::string_view name);
    // Forgets everything made, not the makers (tests that check materials start from their made
    // state).
    static void Clear();
    static void AddMakers(ArtMakers makers);
};

// Registers a game's makers while the program starts, as components register their types:
//   const engine::art::ArtRegistration registration({MakeMesh, MakeMaterial, MakeTexture,
//   MakeBurst});
struct ArtRegistration {
    explicit ArtRegistration(ArtMakers makers) { ArtLibrary::AddMakers(std::move(makers)); }
};

}  // namespace engine::art
