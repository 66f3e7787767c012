#pragma once
// What procedural textures are painted with: a float RGBA canvas turned into a texture at the end,
// and tiling noise. Deterministic: the same seed paints the same texels everywhere.

#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::art {

// A float RGBA image being painted.
struct Canvas {
    int width, height;
    std::vector<glm::vec4> pixels;

    Canvas(int w, int h, glm::vec4 fill = glm::vec4(0, 0, 0, 1))
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    glm::vec4& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    // Channels clamped to 0..1 and rounded to bytes.
    std::vector<uint8_t> ToPixels() const;
    // The same for rows y0 up to y1 only, into `rgba`, the whole image's bytes.
    void RowsToPixels(int y0, int y1, std::vector<uint8_t>& rgba) const;
    std::shared_ptr<Texture> ToTexture(std::string name) const;
};

// A picture painted once, on the first call of the returned getter, and shared by every texture
// painted from it (a surface's colours and the heights its normal map comes from).
template <class Picture>
std::function<const Picture&()> PaintOnce(std::function<Picture()> paint) {
    struct Pending {
        std::function<Picture()> paint;
        std::optional<Picture> picture;
    };
    auto pending = std::make_shared<Pending>(Pending{std::move(paint), std::nullopt});
    return [pending]() -> const Picture& {
        if (!pending->picture)
            pending->picture = pending->paint();
        return *pending->picture;
    };
}

// A picture painted a row at a time, so that art too big to paint on one frame can be painted a
// band of rows a loading frame (PaintBand) and still be had whole whenever it is first read
// (Whole, which paints what is left). Rows are painted in order, each once, so the picture comes
// out the same however it was banded.
template <class Picture>
class BandedPicture {
public:
    using RowPainter = std::function<void(Picture&, int row)>;
    BandedPicture(Picture blank, int rows, int bandRows, RowPainter paintRow)
        : picture_(std::move(blank)), rows_(rows), bandRows_(bandRows),
          paintRow_(std::move(paintRow)) {}

    // Paints the next band; whether rows are left after it.
    bool PaintBand() {
        PaintUpTo(painted_ + bandRows_);
        return painted_ < rows_;
    }
    Picture& Whole() {
        PaintUpTo(rows_);
        return picture_;
    }

private:
    void PaintUpTo(int row) {
        for (const int end = row < rows_ ? row : rows_; painted_ < end; ++painted_)
            paintRow_(picture_, painted_);
    }
    Picture picture_;
    int rows_;
    int bandRows_;
    RowPainter paintRow_;
    int painted_ = 0;
};

// A channel clamped to 0..1 and rounded to a byte.
uint8_t ChannelByte(float value);
uint32_t Hash(int x, int y, uint32_t seed);
// A hash of the cell as a value in 0..1.
float Random01(int x, int y, uint32_t seed);
// Smooth value noise that repeats every `period` cells in both directions.
float TiledNoise(float x, float y, int period, uint32_t seed);
// Hermite step from 0 at edge0 to 1 at edge1.
float Smooth(float edge0, float edge1, float x);
// Distance from x to the nearest whole number (0..0.5).
float WrapDistance(float x);

}  // namespace engine::art
