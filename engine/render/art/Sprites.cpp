/*
 * Computes RGBA textures in code: normal maps from a height field, and white sprites whose shape
 * lies in alpha alone. One row routine does the normal map work; the whole-map function calls it
 * for each y, and a caller can run it in bands because a row writes only its own bytes. The
 * sprites are painted as floats on a Canvas and become textures at the end.
 */
#include "engine/render/art/Sprites.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/art/Painting.h"

namespace engine::art {

std::vector<uint8_t> NormalMapPixels(int width, int height, const std::vector<float>& heights,
                                     float strength) {
    // Sized for the whole map up front, since NormalMapRow writes at an offset and never grows the
    // vector.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) NormalMapRow(width, height, heights, strength, y, rgba);
    return rgba;
}

void NormalMapRow(int width, int height, const std::vector<float>& heights, float strength, int y,
                  std::vector<uint8_t>& rgba) {
    auto h = [&](int x, int row) {
        // Neighbours wrap at the edges: with width 64, x = -1 reads column 63 and x = 64 reads
        // column 0.
        return heights[static_cast<size_t>((row + height) % height) * width + (x + width) % width];
    };
    uint8_t* out = rgba.data() + static_cast<size_t>(y) * width * 4;
    for (int x = 0; x < width; ++x, out += 4) {
        const float dx = (h(x + 1, y) - h(x - 1, y)) * 0.5f * strength;
        // Rows run top to bottom while V runs up the tangent frame's bitangent.
        const float dy = (h(x, y - 1) - h(x, y + 1)) * 0.5f * strength;
        // Level ground gives (0, 0, 1), stored as (0.5, 0.5, 1); rising ground tilts the normal
        // back against the slope.
        const glm::vec3 n = glm::normalize(glm::vec3(-dx, -dy, 1.0f)) * 0.5f + 0.5f;
        for (int c = 0; c < 3; ++c) out[c] = ChannelByte(n[c]);
        out[3] = ChannelByte(1.0f);
    }
}

std::shared_ptr<Texture> NormalMapFromHeight(std::string name, int width, int height,
                                             const std::vector<float>& heights, float strength) {
    return Texture::FromPixels(std::move(name), width, height,
                               NormalMapPixels(width, height, heights, strength));
}

std::shared_ptr<Texture> MakeRadialGlow(std::string name, int size, float hardness) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f,
                              (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f);
            const float d = glm::length(p);
            const float alpha = 1.0f - Smooth(hardness, 1.0f, d);
            canvas.at(x, y) = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
        }
    }
    auto texture = canvas.ToTexture(std::move(name));
    // Clamping stops filtering at one edge from picking up texels of the opposite one.
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

std::shared_ptr<Texture> MakeRingGlow(std::string name, int size) {
    Canvas canvas(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // U around, V from the inner to the outer edge: a bright line in the middle.
            const float v = (static_cast<float>(y) + 0.5f) / size;
            // Alpha depends on y only, so the line is unbroken along U.
            const float alpha = 1.0f - Smooth(0.1f, 0.5f, std::abs(v - 0.5f));
            canvas.at(x, y) = glm::vec4(1.0f, 1.0f, 1.0f, alpha);
        }
    }
    auto texture = canvas.ToTexture(std::move(name));
    return texture;
}

}  // namespace engine::art
