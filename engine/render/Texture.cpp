/*
 * Makes textures from given pixels, from a painter that runs when the pixels are first needed, or
 * as render targets without pixels. While paint_ is set the painting is still owed; pixels() or
 * PaintAhead settles it, and SetPixels cancels it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Four bytes a pixel, so 2x2 needs exactly 16. The sides are widened before multiplying, so that a
// large image does not overflow int.
void CheckImage(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        throw std::invalid_argument("texture " + name + ": " + std::to_string(rgba.size()) +
                                    " bytes do not make a " + std::to_string(width) + "x" +
                                    std::to_string(height) + " RGBA image");
}

}  // namespace

std::shared_ptr<Texture> Texture::Sized(std::string name, int width, int height) {
    std::shared_ptr<Texture> texture(new Texture());
    texture->name_ = std::move(name);
    texture->width_ = width;
    texture->height_ = height;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height,
                                             std::vector<uint8_t> rgba) {
    // Checked before the name and pixels are moved away, as the error message uses both.
    CheckImage(name, width, height, rgba);
    auto texture = Sized(std::move(name), width, height);
    texture->pixels_ = std::move(rgba);
    return texture;
}

std::shared_ptr<Texture> Texture::Painted(std::string name, int width, int height, Painter paint,
                                          BandPainter paintBand) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("texture " + name + ": size must be positive");
    auto texture = Sized(std::move(name), width, height);
    texture->paint_ = std::move(paint);
    texture->paintBand_ = std::move(paintBand);
    return texture;
}

const std::vector<uint8_t>& Texture::pixels() const {
    if (paint_) {
        paintBand_ = {};
        // paint_ is cleared before the painter is called, so it runs at most once, even if it
        // throws; pixels_ is then left as it was.
        std::vector<uint8_t> rgba = std::exchange(paint_, {})();
        CheckImage(name_, width_, height_, rgba);
        pixels_ = std::move(rgba);
    }
    return pixels_;
}

// Does one band of work per call and returns true while more remains, so callers repeat it until
// false. Without a band painter the whole picture is finished in one call.
bool Texture::PaintAhead() const {
    if (paintBand_ && paintBand_())
        return true;
    paintBand_ = {};
    pixels();
    return false;
}

std::shared_ptr<Texture> Texture::RenderTarget(std::string name, int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("render target " + name + ": size must be positive");
    auto texture = Sized(std::move(name), width, height);
    texture->renderTarget_ = true;
    texture->wrap = TextureWrap::Clamp;
    texture->filter = TextureFilter::Linear;
    return texture;
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (renderTarget_)
        throw std::logic_error("texture " + name_ + ": a render target has no pixels to set");
    // Throws before anything is changed, so a bad image leaves the texture and its revision as
    // they were.
    CheckImage(name_, width, height, rgba);
    width_ = width;
    height_ = height;
    // A painter left in place would overwrite the new pixels at the next pixels() call.
    paint_ = {};
    paintBand_ = {};
    pixels_ = std::move(rgba);
    ++revision_;
}

}  // namespace engine
