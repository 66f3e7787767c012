// The board's art by name, added to the engine's art library (engine/render/art/ArtLibrary.h) as
// the program starts, so that level, piece and view templates can name it:
//
// Meshes:
//   "Board"                    a 5 × 7 board (scale it for other sizes), top at y = 0
//   "Board/<W>x<D>"            a board W by D units, e.g. "Board/4x6"
//   "Slot", "SlotHighlight", "SlotOutline", "Bolt"
//   "Pin/<Style>"              the pin skins' models, PinModels.h (Classic, Peg, Hex, ... Orb)
// Materials:
//   "Rope/<Pattern>/<Color>"   the rope skins' looks, Textures.h (Plain, Striped, ... Galaxy) ×
//                              the nine colours
//   "Pin/<Color>", "PinDefault/<Color>"   pin body colours (the default pin's are glossier)
//   "PinTrim", "PinGold", "Board", "Slot", "SlotHole", "Bolt", "SlotHighlight", "SlotOutline",
//   "PinHighlight", "TutorialHand" (the tutorial's hand, unlit, for a "Quad")
//   "Effect/Spark"             untangle sparks, blended over what is behind them
//   "Background/<Name>"        a backdrop as a material (its base map is the texture below)
// Textures:
//   "Background/<Name>"        Dusk, Mint, Sunset, Night, Ocean, Blossom
//   "Tutorial/Hand"            the tutorial's pointing hand
// Bursts (ParticleEmitter's "burst"):
//   "Confetti"                 the won level's confetti
//   "Untangle", "Untangle/<Color>"   the sparks where a freed rope's pins meet (gold, or the
//   colour)
// Colours are named as in the palette (RopePalette.h); a colour may also be given by its number,
// "Rope/Plain/7", which is the same material as "Rope/Plain/Red".

#include <charconv>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/render/art/ArtLibrary.h"
#include "game/art/PinModels.h"
#include "game/art/Bursts.h"
#include "game/art/Pieces.h"
#include "game/art/RopePalette.h"
#include "game/art/Textures.h"
#include "game/art/TutorialHand.h"

namespace art {
namespace {

using engine::BlendMode;
using engine::Material;
using engine::art::ArtLibrary;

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

std::shared_ptr<const engine::MeshData> MakeMesh(std::string_view name) {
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
        if (const auto style = PinStyleNamed(rest))
            return MakePin(*style);
    }
    return nullptr;
}

std::shared_ptr<Material> Surface(std::string name, const SurfaceMaps& maps, glm::vec4 color,
                                  float smoothness) {
    auto m = std::make_shared<Material>(std::move(name));
    m->color = color;
    m->smoothness = smoothness;
    m->SetTexture(Material::BaseMapId(), maps.base);
    m->SetTexture(Material::BumpMapId(), maps.normal);
    return m;
}

std::shared_ptr<Material> Glow(std::string name, glm::vec4 color,
                               std::shared_ptr<const engine::Texture> texture,
                               BlendMode blend = BlendMode::Transparent) {
    auto m = std::make_shared<Material>(std::move(name));
    m->color = color;
    m->lit = false;
    m->blend = blend;
    m->receiveShadows = false;
    m->SetTexture(Material::BaseMapId(), std::move(texture));
    return m;
}

std::shared_ptr<Material> MakeRopeMaterial(std::string_view name, std::string_view patternName,
                                           int color) {
    for (int p = 0; p < kRopePatternCount; ++p) {
        const auto pattern = static_cast<RopePattern>(p);
        if (patternName != RopePatternName(pattern))
            continue;
        const RopeMaps maps = MakeRopeMaps(pattern, RopeColorAt(color));
        auto m = std::make_shared<Material>(std::string(name));
        m->smoothness = RopePatternGlows(pattern) ? 0.7f : 0.3f;
        m->normalStrength = 1.0f;
        m->SetTexture(Material::BaseMapId(), maps.base);
        m->SetTexture(Material::BumpMapId(), maps.normal);
        if (maps.emission) {
            m->SetTexture(Material::EmissionMapId(), maps.emission);
            m->emissionColor = glm::vec3(1.0f);
        }
        return m;
    }
    return nullptr;
}

std::shared_ptr<Material> MakeMaterial(std::string_view name) {
    // A colour given by number is the same material as the colour by name.
    const size_t slash = name.rfind('/');
    if (slash != std::string_view::npos) {
        const std::string_view colorPart = name.substr(slash + 1);
        const int color = RopeColorIndex(colorPart);
        if (color >= 0 && colorPart != RopeColorAt(color).name)
            return ArtLibrary::GetMaterial(std::string(name.substr(0, slash + 1)) +
                                           std::string(RopeColorAt(color).name));
    }
    auto [head, rest] = SplitFirst(name);
    if (head == "Rope") {
        auto [patternName, colorName] = SplitFirst(rest);
        const int color = RopeColorIndex(colorName);
        return color >= 0 ? MakeRopeMaterial(name, patternName, color) : nullptr;
    }
    if (head == "Pin" || head == "PinDefault") {
        const int color = RopeColorIndex(rest);
        if (color < 0)
            return nullptr;
        auto m = std::make_shared<Material>(std::string(name));
        m->color = glm::vec4(RopeColorAt(color).color, 1.0f);
        m->smoothness = head == "PinDefault" ? 0.75f : 0.45f;
        return m;
    }
    if (name == "TutorialHand") {
        auto m = Glow("TutorialHand", glm::vec4(1.0f), ArtLibrary::GetTexture("Tutorial/Hand"));
        m->doubleSided = true;
        return m;
    }
    if (name == "PinGold") {
        auto m = Surface("PinGold", MakeMetalMaps(), glm::vec4(1.0f, 0.78f, 0.3f, 1.0f), 0.9f);
        m->emissionColor = glm::vec3(0.12f, 0.08f, 0.0f);
        return m;
    }
    if (head == "Background") {
        // The backdrop behind the board, as a material the skin catalogue can name; the camera
        // shows its base map.
        auto texture = ArtLibrary::GetTexture(name);
        if (!texture)
            return nullptr;
        auto m = std::make_shared<Material>(std::string(name));
        m->lit = false;
        m->SetTexture(Material::BaseMapId(), std::move(texture));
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
    if (name == "Slot" || name == "SlotHole") {
        auto m = std::make_shared<Material>(std::string(name));
        m->color = name == "Slot" ? glm::vec4(0.78f, 0.62f, 0.45f, 1.0f)
                                  : glm::vec4(0.22f, 0.15f, 0.11f, 1.0f);
        m->smoothness = name == "Slot" ? 0.3f : 0.05f;
        return m;
    }
    if (name == "SlotHighlight")
        return Glow("SlotHighlight", {1.0f, 0.95f, 0.6f, 0.55f},
                    ArtLibrary::GetTexture("Sprite/Glow"), BlendMode::Additive);
    if (name == "SlotOutline")
        return Glow("SlotOutline", {0.55f, 1.0f, 0.65f, 0.9f},
                    ArtLibrary::GetTexture("Sprite/Ring"));
    if (name == "Effect/Spark")  // drawn over, not added to: sparks that show on the light board
        return Glow("Effect/Spark", glm::vec4(1.0f), ArtLibrary::GetTexture("Sprite/Spark"));
    if (name == "PinHighlight")
        return Glow("PinHighlight", {1.0f, 1.0f, 1.0f, 0.5f}, ArtLibrary::GetTexture("Sprite/Glow"),
                    BlendMode::Additive);
    return nullptr;
}

std::shared_ptr<const engine::Texture> MakeTexture(std::string_view name) {
    if (name == "Tutorial/Hand")
        return MakeTutorialHand();
    auto [head, rest] = SplitFirst(name);
    if (head != "Background")
        return nullptr;
    for (int s = 0; s < kBackgroundCount; ++s) {
        if (rest == BackgroundName(static_cast<BackgroundStyle>(s)))
            return MakeBackground(static_cast<BackgroundStyle>(s));
    }
    return nullptr;
}

// The untangle burst's sparks when no rope colour is given: warm gold.
constexpr glm::vec3 kUntangleGold{1.0f, 0.82f, 0.35f};

std::shared_ptr<const engine::ParticleBurst> MakeBurst(std::string_view name) {
    if (name == "Confetti")
        return std::make_shared<engine::ParticleBurst>(ConfettiBurst());
    auto [head, rest] = SplitFirst(name);
    if (head != "Untangle")
        return nullptr;
    if (rest.empty())
        return std::make_shared<engine::ParticleBurst>(UntangleBurst(kUntangleGold));
    const int color = RopeColorIndex(rest);
    return color >= 0
               ? std::make_shared<engine::ParticleBurst>(UntangleBurst(RopeColorAt(color).color))
               : nullptr;
}

const engine::art::ArtRegistration registration({MakeMesh, MakeMaterial, MakeTexture, MakeBurst});

}  // namespace
}  // namespace art
