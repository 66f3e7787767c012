/*
 * Turns float canvases into RGBA bytes and supplies the hash, noise and step functions that
 * painters colour them with. The noise rests on Random01, which scales Hash, and nothing keeps
 * state between calls, so equal arguments repeat a result.
 */
#include "engine/render/art/Painting.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine::art {

std::vector<uint8_t> Canvas::ToPixels() const {
    std::vector<uint8_t> rgba(pixels.size() * 4);
    RowsToPixels(0, height, rgba);
    return rgba;
}

// Row y1 is left out, and `rgba` must already have room for the whole image, as bytes are written
// at their final place.
void Canvas::RowsToPixels(int y0, int y1, std::vector<uint8_t>& rgba) const {
    const size_t end = static_cast<size_t>(y1) * width;
    for (size_t i = static_cast<size_t>(y0) * width; i < end; ++i) {
        for (int c = 0; c < 4; ++c) rgba[i * 4 + c] = ChannelByte(pixels[i][c]);
    }
}

std::shared_ptr<Texture> Canvas::ToTexture(std::string name) const {
    return Texture::FromPixels(std::move(name), width, height, ToPixels());
}

uint8_t ChannelByte(float value) {
    // The cast truncates, so adding a half rounds: 0.5 becomes 128.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

uint32_t Hash(int x, int y, uint32_t seed) {
    // Unsigned arithmetic makes overflow wrap, which is well defined, and takes negative cells
    // too.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random01(int x, int y, uint32_t seed) {
    // A float holds 24 bits exactly; both 0 and 1 can come out.
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float TiledNoise(float x, float y, int period, uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto corner = [&](int cx, int cy) {
        // The second modulo brings negative cells into range: -1 with period 4 gives 3. The period
        // must be positive.
        return Random01(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
    };
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = glm::mix(corner(x0, y0), corner(x0 + 1, y0), sx);
    const float bottom = glm::mix(corner(x0, y0 + 1), corner(x0 + 1, y0 + 1), sx);
    return glm::mix(top, bottom, sy);
}

float Smooth(float edge0, float edge1, float x) {
    // The edges must differ; edge0 above edge1 gives a falling step.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float WrapDistance(float x) {
    return std::abs(x - std::round(x));
}

}  // namespace engine::art
