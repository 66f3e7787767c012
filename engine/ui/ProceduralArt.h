#pragma once
// The shapes the UI draws without any art files: anti-aliased from exact distances to the shape,
// so edges stay clean when scaled down.

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace engine::ui {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // rows from the top, straight alpha
};

// A white disk filling the image.
RgbaImage DiskImage(int diameter);
// A white square with corners rounded by `radius` and a solid middle, RoundedRectSize(radius)
// pixels wide, for nine-slicing with borders of radius + 2.
constexpr int RoundedRectSize(int radius) {
    return 2 * radius + 4;
}
RgbaImage RoundedRectImage(int radius);
// A gold coin: rim, face, inner ring and a soft highlight.
RgbaImage CoinImage(int diameter);
// Recolours a white coverage image (a glyph) with a vertical gradient, top colour to bottom.
RgbaImage Colourise(int width, int height, const std::vector<uint8_t>& coverage, glm::vec4 top,
                    glm::vec4 bottom);

}  // namespace engine::ui
