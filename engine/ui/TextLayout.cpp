#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

Font* FontChain::For(char32_t codepoint) const {
    if (primary && primary->HasGlyph(codepoint))
        return primary;
    for (Font* font : fallbacks) {
        if (font && font->HasGlyph(codepoint))
            return font;
    }
    return primary;
}

float FontChain::ScaleOf(const Font& font) {
    return font.isColor() ? 0.85f : 1.0f;
}

namespace {

bool IsSpace(const TextItem& item) {
    return item.kind == TextItem::Kind::Glyph &&
           (item.codepoint == U' ' || item.codepoint == U'\t');
}

float SpriteAdvance(const TextItem& item) {
    const Sprite* sprite = item.sprite;
    const float aspect = sprite && sprite->size.y > 0.0f ? sprite->size.x / sprite->size.y : 1.0f;
    return item.size * (kSpriteHeight * aspect + 2.0f * kSpriteGap);
}

}  // namespace

TextBlock LayoutText(const std::vector<TextItem>& items, const FontChain& fonts, float wrapWidth,
                     float lineSpacing) {
    TextBlock block;
    if (!fonts.primary)
        return block;
    const size_t n = items.size();

    // Advances first: they do not depend on where lines break (kerning across a break is
    // dropped below).
    std::vector<Font*> itemFonts(n, nullptr);
    std::vector<float> advances(n, 0.0f);
    std::vector<float> kernBefore(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        const TextItem& item = items[i];
        if (item.kind == TextItem::Kind::Sprite) {
            advances[i] = SpriteAdvance(item);
        } else if (item.kind == TextItem::Kind::Glyph) {
            Font* font = fonts.For(item.codepoint);
            itemFonts[i] = font;
            advances[i] = font->Advance(item.codepoint) * item.size * FontChain::ScaleOf(*font);
            if (i > 0 && itemFonts[i - 1] == font && items[i - 1].size == item.size)
                kernBefore[i] = font->Kerning(items[i - 1].codepoint, item.codepoint) * item.size;
        }
    }

    // Greedy lines over the items; spaces hang at the end of the line they follow.
    struct Span {
        size_t start, end;
    };
    std::vector<Span> spans;
    for (size_t start = 0;;) {
        float x = 0.0f;
        size_t lastBreak = start;  // just after the last space seen on this line
        size_t end = n;
        size_t next = n;
        bool explicitBreak = false;
        for (size_t i = start; i < n; ++i) {
            const TextItem& item = items[i];
            if (item.kind == TextItem::Kind::Break) {
                end = i;
                next = i + 1;
                explicitBreak = true;
                break;
            }
            const float step = advances[i] + (i > start ? kernBefore[i] : 0.0f);
            if (x + step > wrapWidth && i > start && !IsSpace(item)) {
                // Break after the last space, or inside a word too long for any line.
                end = next = lastBreak > start ? lastBreak : i;
                break;
            }
            x += step;
            if (IsSpace(item))
                lastBreak = i + 1;
        }
        spans.push_back({start, end});
        if (next >= n) {
            // Text that ends in a break has an empty last line.
            if (explicitBreak)
                spans.push_back({n, n});
            break;
        }
        start = next;
    }

    const float primaryLine = fonts.primary->lineHeight();
    const float primaryAscent = fonts.primary->ascent();
    float top = 0.0f;
    for (const Span& span : spans) {
        // A line is as tall as its largest item; an empty line as its break.
        float size = 0.0f;
        for (size_t i = span.start; i < span.end; ++i) size = std::max(size, items[i].size);
        if (size == 0.0f && n > 0)
            size = items[std::min(span.end, n - 1)].size;
        TextLine line;
        line.begin = block.placed.size();
        line.top = top;
        line.height = primaryLine * size * lineSpacing;
        const float baseline = top + primaryAscent * size;
        float x = 0.0f;
        for (size_t i = span.start; i < span.end; ++i) {
            x += i > span.start ? kernBefore[i] : 0.0f;
            block.placed.push_back({i, itemFonts[i], x, baseline, advances[i]});
            x += advances[i];
            if (!IsSpace(items[i]))
                line.width = x;
        }
        line.end = block.placed.size();
        block.width = std::max(block.width, line.width);
        top += line.height;
        block.lines.push_back(line);
    }
    block.height = top;
    return block;
}

}  // namespace engine::ui
