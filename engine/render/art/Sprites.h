#pragma once
// Procedural textures any game draws with: soft sprites for highlights and particles, and normal
// maps made from tiling height fields.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::art {

// A tangent-space normal map from a tiling height field (row-major, values 0..1), as RGBA
// bytes, or as a texture.
std::vector<uint8_t> NormalMapPixels(int width, int height, const std::vector<float>& heights,
                                     float strength);
// Row y of that map only, into `rgba`, the whole map's bytes (for maps painted in bands).
void NormalMapRow(int width, int height, const std::vector<float>& heights, float strength, int y,
                  std::vector<uint8_t>& rgba);
std::shared_ptr<Texture> NormalMapFromHeight(std::string name, int width, int height,
                                             const std::vector<float>& heights, float strength);
// White with alpha falling off from the centre: highlight discs and sparks.
std::shared_ptr<Texture> MakeRadialGlow(std::string name, int size, float hardness);
// White with alpha rising to a soft ring at the edge: outlines.
std::shared_ptr<Texture> MakeRingGlow(std::string name, int size);

}  // namespace engine::art
