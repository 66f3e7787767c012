#pragma once
// Typefaces for the UI, read with SDL2_ttf from the Debian font packages: Comfortaa for text (a
// rounded face that reads well at phone size), Font Awesome for icons and Noto Color Emoji for
// emoji. Text measurement works without a display; glyph pictures are drawn on the CPU into the
// shared glyph atlas.
//
// Metrics are per em (multiply by the font size in canvas units) and come from one fixed raster
// size, so layout never depends on the screen. Pictures are made at the smallest of a few
// raster sizes that covers the size on screen, so text stays sharp on a large phone without
// keeping a picture per size.
//
// Fonts are found by name ("Comfortaa-Bold", "Comfortaa-Regular", "Comfortaa-Light",
// "FontAwesome", "NotoColorEmoji") or by file path, and kept for the run.

#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Atlas.h"

namespace engine::ui {

// A glyph drawn on the CPU: tightly cropped RGBA (white with coverage in alpha, or its own
// colours for colour fonts), and where it sits relative to the pen on the baseline, in pixels,
// y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    glm::vec2 topLeft{0.0f};
};

struct GlyphPicture {
    AtlasRegion region;
    glm::vec2 topLeft{0.0f};  // from the pen on the baseline, in em, y up
    glm::vec2 size{0.0f};     // in em
};

class Font {
public:
    static constexpr std::string_view kDefaultName = "Comfortaa-Bold";

    // The font of that name or path, loaded on first use; null (with one error naming the file)
    // when it cannot be read.
    static Font* Get(std::string_view nameOrPath);
    // Where the named fonts are looked for, for systems that keep them elsewhere.
    static std::string PathFor(std::string_view name);

    ~Font();
    const std::string& name() const { return name_; }
    // Colour fonts (emoji) draw in their own colours rather than in the text's.
    bool isColor() const { return color_; }

    float ascent() const { return ascent_; }    // above the baseline, positive
    float descent() const { return descent_; }  // below the baseline, negative
    float lineHeight() const { return lineHeight_; }
    bool HasGlyph(char32_t codepoint) const;
    float Advance(char32_t codepoint) const;
    float Kerning(char32_t left, char32_t right) const;
    // Its picture for drawing at `pixelsPerEm`; null for glyphs with nothing to draw (spaces).
    const GlyphPicture* Picture(char32_t codepoint, float pixelsPerEm);
    // The glyph drawn at `pixelSize` pixels an em (colour fonts: at their own size); nothing
    // when it has no pixels.
    std::optional<GlyphBitmap> Render(char32_t codepoint, int pixelSize);

private:
    struct Impl;
    Font(std::string name, std::unique_ptr<Impl> impl);

    std::string name_;
    std::unique_ptr<Impl> impl_;
    bool color_ = false;
    float ascent_ = 0.0f;
    float descent_ = 0.0f;
    float lineHeight_ = 0.0f;
};

// The atlas all glyph pictures go to.
Atlas& GlyphAtlas();

}  // namespace engine::ui
