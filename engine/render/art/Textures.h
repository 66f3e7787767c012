#pragma once
// Procedural textures: rope skins (base, normal and emission maps), the board's surface, the
// level backgrounds and the soft sprites of highlights and particles. Everything tiles where it
// repeats on a surface.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/art/RopePalette.h"

namespace engine::art {

enum class RopePattern { Plain, Striped, Braided, Dotted, Glowing };
inline constexpr int kRopePatternCount = 5;
const char* RopePatternName(RopePattern pattern);

struct RopeMaps {
    std::shared_ptr<Texture> base;
    std::shared_ptr<Texture> normal;
    std::shared_ptr<Texture> emission;  // null unless the pattern glows
};

// Maps for a rope: x (U) runs along the rope, y (V) around it.
RopeMaps MakeRopeMaps(RopePattern pattern, const RopeColorStyle& color);

// A tangent-space normal map from a tiling height field (row-major, values 0..1).
std::shared_ptr<Texture> NormalMapFromHeight(std::string name, int width, int height,
                                             const std::vector<float>& heights, float strength);

struct SurfaceMaps {
    std::shared_ptr<Texture> base;
    std::shared_ptr<Texture> normal;
};
// Light wood with a soft grain, for the board.
SurfaceMaps MakeBoardMaps();
// Fine brushed metal, for bolts and pin trims.
SurfaceMaps MakeMetalMaps();

enum class BackgroundStyle { Dusk, Mint, Sunset, Night };
inline constexpr int kBackgroundCount = 4;
const char* BackgroundName(BackgroundStyle style);
std::shared_ptr<Texture> MakeBackground(BackgroundStyle style);

// White with alpha falling off from the centre: highlight discs and sparks.
std::shared_ptr<Texture> MakeRadialGlow(std::string name, int size, float hardness);
// White with alpha rising to a soft ring at the edge: slot outlines.
std::shared_ptr<Texture> MakeRingGlow(std::string name, int size);

}  // namespace engine::art
