#include "engine/render/art/ArtLibrary.h"

#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"
#include "engine/render/art/MeshBuilder.h"
#include "engine/render/art/Pieces.h"
#include "engine/render/art/RopePalette.h"
#include "engine/render/art/Shapes.h"
#include "engine/render/art/Textures.h"

namespace engine::art {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> meshes;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;
    std::map<std::string, std::shared_ptr<const engine::Texture>, std::less<>> textures;
};

Library& library() {
    static Library instance;
    return instance;
}

// "a/b/c" split at the first slash: ("a", "b/c").
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view name) {
    const size_t slash = name.find('/');
    if (slash == std::string_view::npos)
        return {name, {}};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

std::optional<float> ParseFloat(std::string_view text) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::shared_ptr<const MeshData> MakeMesh(std::string_view name) {
    auto [head, rest] = SplitFirst(name);
    if (name == "Board")
        return MakeBoard(5.0f, 7.0f);
    if (head == "Board") {
        const size_t x = rest.find('x');
        if (x != std::string_view::npos) {
            auto w = ParseFloat(rest.substr(0, x));
            auto d = ParseFloat(rest.substr(x + 1));
            if (w && d && *w > 0.0f && *d > 0.0f)
                return MakeBoard(*w, *d);
        }
        return nullptr;
    }
    if (name == "Slot")
        return MakeSlot();
    if (name == "SlotHighlight")
        return MakeSlotHighlight();
    if (name == "SlotOutline")
        return MakeSlotOutline();
    if (name == "Bolt")
        return MakeBolt();
    if (head == "Pin") {
        for (int s = 0; s < kPinStyleCount; ++s) {
            if (rest == PinStyleName(static_cast<PinStyle>(s)))
                return MakePin(static_cast<PinStyle>(s));
        }
        return nullptr;
    }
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

std::shared_ptr<engine::Material> Surface(std::string name, const SurfaceMaps& maps,
                                          glm::vec4 color, float smoothness) {
    auto m = std::make_shared<engine::Material>(std::move(name));
    m->color = color;
    m->smoothness = smoothness;
    m->SetTexture(engine::Material::BaseMapId(), maps.base);
    m->SetTexture(engine::Material::BumpMapId(), maps.normal);
    return m;
}

std::shared_ptr<engine::Material> Glow(std::string name, glm::vec4 color,
                                       std::shared_ptr<const engine::Texture> texture,
                                       BlendMode blend = BlendMode::Transparent) {
    auto m = std::make_shared<engine::Material>(std::move(name));
    m->color = color;
    m->lit = false;
    m->blend = blend;
    m->receiveShadows = false;
    m->SetTexture(engine::Material::BaseMapId(), std::move(texture));
    return m;
}

std::shared_ptr<engine::Material> MakeMaterial(std::string_view name) {
    auto [head, rest] = SplitFirst(name);
    if (head == "Rope") {
        auto [patternName, colorName] = SplitFirst(rest);
        const int color = ArtLibrary::ColorIndex(colorName);
        for (int p = 0; p < kRopePatternCount && color >= 0; ++p) {
            const auto pattern = static_cast<RopePattern>(p);
            if (patternName != RopePatternName(pattern))
                continue;
            const RopeColorStyle& style = RopeColorAt(color);
            const RopeMaps maps = MakeRopeMaps(pattern, style);
            auto m = std::make_shared<engine::Material>(std::string(name));
            m->smoothness = pattern == RopePattern::Glowing ? 0.7f : 0.3f;
            m->normalStrength = 1.0f;
            m->SetTexture(engine::Material::BaseMapId(), maps.base);
            m->SetTexture(engine::Material::BumpMapId(), maps.normal);
            if (maps.emission) {
                m->SetTexture(engine::Material::EmissionMapId(), maps.emission);
                m->emissionColor = glm::vec3(1.0f);
            }
            return m;
        }
        return nullptr;
    }
    if (head == "Pin" || head == "PinDefault") {
        const int color = ArtLibrary::ColorIndex(rest);
        if (color < 0)
            return nullptr;
        auto m = std::make_shared<engine::Material>(std::string(name));
        m->color = glm::vec4(RopeColorAt(color).color, 1.0f);
        m->smoothness = head == "PinDefault" ? 0.75f : 0.45f;
        return m;
    }
    if (name == "PinTrim" || name == "Bolt") {
        const SurfaceMaps metal = MakeMetalMaps();
        return Surface(std::string(name), metal,
                       name == "Bolt" ? glm::vec4(0.62f, 0.64f, 0.70f, 1.0f)
                                      : glm::vec4(0.9f, 0.9f, 0.92f, 1.0f),
                       0.8f);
    }
    if (name == "Board")
        return Surface("Board", MakeBoardMaps(), glm::vec4(1.0f), 0.25f);
    if (name == "Slot") {
        auto m = std::make_shared<engine::Material>("Slot");
        m->color = glm::vec4(0.78f, 0.62f, 0.45f, 1.0f);
        m->smoothness = 0.3f;
        return m;
    }
    if (name == "SlotHole") {
        auto m = std::make_shared<engine::Material>("SlotHole");
        m->color = glm::vec4(0.22f, 0.15f, 0.11f, 1.0f);
        m->smoothness = 0.05f;
        return m;
    }
    if (name == "SlotHighlight")
        return Glow("SlotHighlight", {1.0f, 0.95f, 0.6f, 0.55f},
                    ArtLibrary::GetTexture("Sprite/Glow"), BlendMode::Additive);
    if (name == "SlotOutline")
        return Glow("SlotOutline", {0.55f, 1.0f, 0.65f, 0.9f},
                    ArtLibrary::GetTexture("Sprite/Ring"));
    if (name == "PinHighlight")
        return Glow("PinHighlight", {1.0f, 1.0f, 1.0f, 0.5f}, ArtLibrary::GetTexture("Sprite/Glow"),
                    BlendMode::Additive);
    if (name == "Effect/Confetti") {
        auto m = Glow("Effect/Confetti", glm::vec4(1.0f), nullptr);
        m->doubleSided = true;
        return m;
    }
    if (name == "Effect/Spark")
        return Glow("Effect/Spark", glm::vec4(1.0f), ArtLibrary::GetTexture("Sprite/Spark"),
                    BlendMode::Additive);
    if (name == "Shadow")
        return Glow("Shadow", {0.0f, 0.0f, 0.0f, 0.35f}, ArtLibrary::GetTexture("Sprite/Glow"));
    return nullptr;
}

std::shared_ptr<const engine::Texture> MakeTexture(std::string_view name) {
    auto [head, rest] = SplitFirst(name);
    if (head == "Background") {
        for (int s = 0; s < kBackgroundCount; ++s) {
            if (rest == BackgroundName(static_cast<BackgroundStyle>(s)))
                return MakeBackground(static_cast<BackgroundStyle>(s));
        }
        return nullptr;
    }
    if (name == "Sprite/Glow")
        return MakeRadialGlow("Sprite/Glow", 64, 0.0f);
    if (name == "Sprite/Spark")
        return MakeRadialGlow("Sprite/Spark", 32, 0.2f);
    if (name == "Sprite/Ring")
        return MakeRingGlow("Sprite/Ring", 16);
    return nullptr;
}

template <class Map, class Make>
auto Find(Map& map, std::string_view name, const char* kind, Make make) ->
    typename Map::mapped_type {
    auto it = map.find(name);
    if (it != map.end())
        return it->second;
    auto made = make(name);
    if (!made)
        Log::Error(std::string("art library: no ") + kind + " named \"" + std::string(name) + "\"");
    map.emplace(std::string(name), made);
    return made;
}

}  // namespace

int ArtLibrary::ColorIndex(std::string_view name) {
    const auto& colors = RopeColors();
    for (size_t i = 0; i < colors.size(); ++i) {
        if (colors[i].name == name)
            return static_cast<int>(i);
    }
    int index = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error == std::errc() && end == name.data() + name.size() && index >= 0 &&
        index < static_cast<int>(colors.size()))
        return index;
    return -1;
}

std::shared_ptr<const MeshData> ArtLibrary::GetMesh(std::string_view name) {
    return Find(library().meshes, name, "mesh", MakeMesh);
}

std::shared_ptr<engine::Material> ArtLibrary::GetMaterial(std::string_view name) {
    // A colour given by number is the same material as the colour by name.
    std::string canonical(name);
    const size_t slash = canonical.rfind('/');
    if (slash != std::string::npos) {
        const int color = ColorIndex(std::string_view(canonical).substr(slash + 1));
        if (color >= 0)
            canonical = canonical.substr(0, slash + 1) + std::string(RopeColorAt(color).name);
    }
    return Find(library().materials, canonical, "material", MakeMaterial);
}

std::shared_ptr<const engine::Texture> ArtLibrary::GetTexture(std::string_view name) {
    return Find(library().textures, name, "texture", MakeTexture);
}

void ArtLibrary::Clear() {
    library() = Library{};
}

}  // namespace engine::art
