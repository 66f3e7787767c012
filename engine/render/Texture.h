#pragma once
// A texture as the renderer sees it: either an RGBA image kept on the CPU (procedural art, UI
// glyph pages) or a render target that cameras draw into and materials then sample (the
// collection preview). The GPU copy is made by the back-end and refreshed when `revision` moves.
//
// Procedural art is painted when its pixels are first asked for (Painted): a texture nobody
// draws, as in a headless run, costs only its name and size.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Nearest, Linear, Mipmapped };

class Texture {
public:
    // An image of width × height RGBA pixels, rows from the top. Throws std::invalid_argument
    // when the bytes are not exactly that (a caller's mistake, not bad content).
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height,
                                               std::vector<uint8_t> rgba);
    // An image of width × height painted by `paint` the first time its pixels are read (the
    // back-end's upload); `paint` must give what FromPixels takes, else the read throws
    // std::invalid_argument.
    using Painter = std::function<std::vector<uint8_t>()>;
    // Paints the next band of a picture too big to paint on one frame, ahead of the first read;
    // whether any is left. `paint` still gives the whole image, finishing what is left.
    using BandPainter = std::function<bool()>;
    static std::shared_ptr<Texture> Painted(std::string name, int width, int height, Painter paint,
                                            BandPainter paintBand = {});
    // A render target of the given size in pixels, with a depth buffer.
    static std::shared_ptr<Texture> RenderTarget(std::string name, int width, int height);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }
    // RGBA8, width × height × 4 bytes, painted first if still to be; empty for render targets.
    const std::vector<uint8_t>& pixels() const;
    bool painted() const { return !paint_; }
    // Paints ahead of the first read, a part at a time, so that a loading screen can paint art a
    // frame is to draw later over frames of its own: the next band for art painted in bands, else
    // the whole image. Whether any is left to paint.
    bool PaintAhead() const;
    // Replaces the image (same rules as FromPixels) and bumps the revision.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    uint64_t revision() const { return revision_; }

    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Mipmapped;

private:
    Texture() = default;
    // A texture of that name and size, with nothing in it yet.
    static std::shared_ptr<Texture> Sized(std::string name, int width, int height);
    std::string name_;
    int width_ = 0;
    int height_ = 0;
    bool renderTarget_ = false;
    // Painting is no change of the image: it fills in what the texture always was.
    mutable std::vector<uint8_t> pixels_;
    mutable Painter paint_;
    mutable BandPainter paintBand_;
    uint64_t revision_ = 1;
};

}  // namespace engine
