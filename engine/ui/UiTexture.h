#pragma once
// An RGBA image kept on the CPU for the UI: glyph pages and procedural sprites. The renderer
// uploads it and uploads it again whenever `revision` moves; headless runs never upload at all.
// A block can be painted later (PaintLater): its place is taken now and its pixels are made
// when the image's pixels are first read, so art nobody draws costs nothing.

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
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
    // Rows from the top, 4 bytes a pixel, straight (not premultiplied) alpha; blocks still to
    // be painted are painted first.
    const std::vector<uint8_t>& pixels() const;
    uint64_t revision() const { return revision_; }

    // Copies a width × height RGBA block in with its top-left corner at `at`.
    void Blit(glm::ivec2 at, int width, int height, const uint8_t* rgba);
    // Takes the block's place now and paints it with `paint` (width × height × 4 bytes) when
    // the pixels are first read.
    using Painter = std::function<std::vector<uint8_t>()>;
    void PaintLater(glm::ivec2 at, int width, int height, Painter paint);

private:
    struct Pending {
        glm::ivec2 at;
        int width, height;
        Painter paint;
    };
    void CopyBlock(glm::ivec2 at, int width, int height, const uint8_t* rgba) const;

    std::string name_;
    int width_;
    int height_;
    // Painting a pending block fills in what the image always was: no change of it.
    mutable std::vector<uint8_t> pixels_;
    mutable std::vector<Pending> pending_;
    uint64_t revision_ = 1;
};

}  // namespace engine::ui
