#pragma once
// Lays text items (RichText.h) out in lines: advances and kerning from the fonts, greedy line
// breaking at spaces (a word longer than the line is broken between characters), and explicit
// breaks. Coordinates are canvas units in the block's own space: x to the right from the left
// edge, y downwards from the top of the first line.
//
// Each character takes the first font of the chain that has it (text, then icons, then emoji);
// a character no font has is drawn from the first font (as its missing-glyph box). Inline
// sprites stand on the baseline, about as tall as a capital letter with its descender.

#include <limits>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine::ui {

class Font;

struct FontChain {
    Font* primary = nullptr;
    std::vector<Font*> fallbacks;
    Font* For(char32_t codepoint) const;
    // Colour (emoji) glyphs are drawn a little smaller than their em to sit with the text.
    static float ScaleOf(const Font& font);
};

// Inline sprite geometry, in em of the item's size.
constexpr float kSpriteHeight = 1.0f;
constexpr float kSpriteDrop = 0.12f;  // below the baseline
constexpr float kSpriteGap = 0.06f;   // on either side

struct PlacedItem {
    size_t item = 0;  // index into the items laid out
    Font* font = nullptr;
    float x = 0.0f;         // pen position
    float baseline = 0.0f;  // from the block's top, downwards
    float advance = 0.0f;
};

struct TextLine {
    size_t begin = 0;  // placed items [begin, end)
    size_t end = 0;
    float width = 0.0f;  // without trailing spaces
    float top = 0.0f;
    float height = 0.0f;
};

struct TextBlock {
    std::vector<PlacedItem> placed;
    std::vector<TextLine> lines;
    float width = 0.0f;   // of the widest line
    float height = 0.0f;  // of all lines
};

constexpr float kNoWrap = std::numeric_limits<float>::infinity();

TextBlock LayoutText(const std::vector<TextItem>& items, const FontChain& fonts,
                     float wrapWidth = kNoWrap, float lineSpacing = 1.0f);

}  // namespace engine::ui
