#pragma once
// An RGBA image kept on the CPU for the UI: glyph pages and procedural sprites. The renderer
// uploads it and uploads it again whenever `revision` moves; headless runs never upload at all.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

class UiTexture {
public:
    UiTexture(std::string name, int width, int height)
        : name_(std::move(name)),
          width_(width),
          height_(height),
          pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Rows from the top, 4 bytes a pixel, straight (not premultiplied) alpha.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& MutablePixels() {
        ++revision_;
        return pixels_;
    }
    uint64_t revision() const { return revision_; }

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t revision_ = 1;
};

}  // namespace engine::ui
