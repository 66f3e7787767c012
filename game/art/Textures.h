#pragma once
// Procedural textures: rope skins (base, normal and emission maps), the board's surface, the
// level backgrounds. Everything tiles where it repeats on a surface.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/art/RopePalette.h"

namespace art {

// The rope looks of the rope skins. Glowing, Pulse and Galaxy shine with an emission map.
enum class RopePattern {
    Plain, Striped, Braided, Dotted, Glowing,
    Candy, Zigzag, Twine, Checker, Pearl, Scales, Arrows, Chain, Pulse, Galaxy,
};
inline constexpr int kRopePatternCount = 15;
const char* RopePatternName(RopePattern pattern);
bool RopePatternGlows(RopePattern pattern);

struct RopeMaps {
    std::shared_ptr<engine::Texture> base;
    std::shared_ptr<engine::Texture> normal;
    std::shared_ptr<engine::Texture> emission;  // null unless the pattern glows
};

// Maps for a rope: x (U) runs along the rope, y (V) around it.
RopeMaps MakeRopeMaps(RopePattern pattern, const RopeColorStyle& color);

struct SurfaceMaps {
    std::shared_ptr<engine::Texture> base;
    std::shared_ptr<engine::Texture> normal;
};
// Light wood with a soft grain, for the board.
SurfaceMaps MakeBoardMaps();
// Fine brushed metal, for bolts and pin trims.
SurfaceMaps MakeMetalMaps();

enum class BackgroundStyle { Dusk, Mint, Sunset, Night, Ocean, Blossom };
inline constexpr int kBackgroundCount = 6;
const char* BackgroundName(BackgroundStyle style);
std::shared_ptr<engine::Texture> MakeBackground(BackgroundStyle style);

}  // namespace art
