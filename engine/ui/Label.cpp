/*
 * Turns a label's text into textured quads and answers layout questions about it. The text is
 * parsed into items, the items are laid out into lines, and the lines become quads placed by the
 * alignment. Refresh does the first two stages, with the auto-size search and the cut, and skips
 * them while the inputs are unchanged; the drawing and query methods call it first and share its
 * result. Quads are cached separately, because they also depend on pixel density. Measure stays
 * outside this cache, having no rectangle to fit into.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/TextEncoding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

namespace {

constexpr char32_t kEllipsis = U'\u2026';
// Auto-size searches sizes to this precision, in canvas units.
constexpr float kFitStep = 0.5f;
// Lets text that fits exactly not fail on rounding.
constexpr float kFitSlack = 0.01f;

}  // namespace

FontChain Label::Fonts() const {
    FontChain chain;
    chain.primary = Font::Get(font);
    if (!chain.primary && font != Font::kDefaultName)
        chain.primary = Font::Get(Font::kDefaultName);
    chain.fallbacks = {Font::Get("FontAwesome"), Font::Get("NotoColorEmoji")};
    return chain;
}

std::vector<TextItem> Label::Items(float size) const {
    return ParseRichText(text, richText, color, size);
}

TextBlock Label::Layout(const std::vector<TextItem>& items, float width) const {
    return LayoutText(items, Fonts(), wrapping ? width : kNoWrap, lineSpacing);
}

bool Label::Fits(const TextBlock& block, const UiRect& rect) const {
    return block.width <= rect.size.x + kFitSlack && block.height <= rect.size.y + kFitSlack;
}

// The values follow the order in which Key declares its members, as aggregate initialisation
// needs. A new property that affects the drawn text has to be added to both, or Refresh would keep
// the old layout after it changes.
Label::Key Label::CurrentKey(const UiRect& rect) const {
    return {text,      font,     fontSize, fontSizeMin, fontSizeMax, lineSpacing, color,
            alignment, overflow, wrapping, autoSize,    richText,    rect};
}

void Label::Refresh(const UiRect& rect) {
    Key key = CurrentKey(rect);
    if (key_ && *key_ == key)
        return;
    key_ = std::move(key);
    // No real density is negative, so the next Populate rebuilds the quads even when the density
    // has not changed.
    quadsPixelsPerUnit_ = -1.0f;

    fittedSize_ = fontSize;
    if (autoSize) {
        // The largest size that fits, to kFitStep; the smallest allowed when none does.
        float lo = std::min(fontSizeMin, fontSizeMax);
        float hi = std::max(fontSizeMin, fontSizeMax);
        // Trying the top size first lets text with room to spare finish after one layout and get
        // exactly the maximum, which halving would only approach.
        if (Fits(Layout(Items(hi), rect.size.x), rect)) {
            lo = hi;
        } else {
            // lo is the largest size known to fit, or the minimum; hi is known not to fit. From 24
            // to 96 the first try is 60, and eight halvings bring the gap from 72 to about 0.28.
            // This relies on smaller text fitting wherever larger text does.
            while (hi - lo > kFitStep) {
                const float mid = (lo + hi) * 0.5f;
                if (Fits(Layout(Items(mid), rect.size.x), rect))
                    lo = mid;
                else
                    hi = mid;
            }
        }
        fittedSize_ = lo;
    }
    items_ = Items(fittedSize_);
    block_ = Layout(items_, rect.size.x);
    if (overflow != TextOverflow::Overflow)
        Cut(rect);
}

void Label::Cut(const UiRect& rect) {
    // The lines that fit; the first one always shows.
    size_t keep = 1;
    while (keep < block_.lines.size() &&
           block_.lines[keep].top + block_.lines[keep].height <= rect.size.y + kFitSlack) {
        ++keep;
    }
    const bool linesCut = keep < block_.lines.size();
    const bool widthCut = !wrapping && block_.width > rect.size.x + kFitSlack;
    // An empty block leaves keep at 1 with no line to index, so it has to return before back() or
    // keep - 1 is used below.
    if (block_.lines.empty() || (!linesCut && !widthCut))
        return;
    if (overflow == TextOverflow::Truncate) {
        block_.lines.resize(keep);
        // The last kept line's end is one past its last placed item, so the items of later lines
        // go too. items_ stays whole, which keeps the indexes in placed valid.
        block_.placed.resize(block_.lines.back().end);
        block_.height = block_.lines.back().top + block_.lines.back().height;
        return;
    }

    // Ellipsis: the kept text, shortened from its end until the text and "…" fit in the kept
    // lines (at worst the last kept line shows the ellipsis alone).
    const TextLine& last = block_.lines[keep - 1];
    // These are indexes into items_, not into placed: lineStart is the line's first item and cutAt
    // is one past its last. Both are 0 for a line with nothing placed.
    const size_t lineStart = last.end > last.begin ? block_.placed[last.begin].item : 0;
    size_t cutAt = last.end > last.begin ? block_.placed[last.end - 1].item + 1 : lineStart;
    Font* primary = Fonts().primary;
    // The ellipsis copies the item before the cut to take on the size and colour of the text it
    // follows. Kind and sprite are reset because that item may be an inline sprite.
    TextItem dot = cutAt > 0 ? items_[cutAt - 1]
                             : TextItem{TextItem::Kind::Glyph, 0, nullptr, color, fittedSize_};
    dot.kind = TextItem::Kind::Glyph;
    dot.sprite = nullptr;
    dot.codepoint = primary && primary->HasGlyph(kEllipsis) ? kEllipsis : U'.';
    const int dots = dot.codepoint == kEllipsis ? 1 : 3;
    // Each try is laid out again because the ellipsis itself may wrap onto a further line. If the
    // line covers items 10 to 14, cutAt goes from 15 down to 10 at the lowest, where the result is
    // taken even if it does not fit. That stop also keeps the unsigned cutAt from passing zero.
    for (;; --cutAt) {
        std::vector<TextItem> trial(items_.begin(),
                                    items_.begin() + static_cast<std::ptrdiff_t>(cutAt));
        // A space before the ellipsis would leave it floating.
        while (trial.size() > lineStart && trial.back().kind == TextItem::Kind::Glyph &&
               trial.back().codepoint == U' ') {
            trial.pop_back();
        }
        trial.insert(trial.end(), static_cast<size_t>(dots), dot);
        TextBlock laid = Layout(trial, rect.size.x);
        const bool fits =
            laid.lines.size() <= keep && (wrapping || laid.width <= rect.size.x + kFitSlack);
        if (fits || cutAt <= lineStart) {
            items_ = std::move(trial);
            block_ = std::move(laid);
            return;
        }
    }
}

float Label::FittedFontSize(const UiRect& rect) {
    Refresh(rect);
    return fittedSize_;
}

const TextBlock& Label::LaidOut(const UiRect& rect) {
    Refresh(rect);
    return block_;
}

std::string Label::ShownText(const UiRect& rect) {
    Refresh(rect);
    std::string shown;
    for (const TextLine& line : block_.lines) {
        if (!shown.empty())
            shown += '\n';
        for (size_t p = line.begin; p < line.end; ++p) {
            const TextItem& item = items_[block_.placed[p].item];
            if (item.kind == TextItem::Kind::Glyph)
                AppendUtf8(shown, item.codepoint);
        }
    }
    return shown;
}

// Uses fontSize even with auto-size on, because the fitted size depends on a rectangle that is not
// known here. The minimum is zero, so on its own a label lets a group squeeze it to nothing.
AxisSizes Label::Measure(Axis axis, float width) {
    const std::vector<TextItem> items = Items(fontSize);
    const TextBlock block = axis == Axis::Horizontal
                                ? LayoutText(items, Fonts(), kNoWrap, lineSpacing)
                                : Layout(items, width);
    return {0.0f, axis == Axis::Horizontal ? block.width : block.height, 0.0f};
}

void Label::Populate(const UiRect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) {
    Refresh(rect);
    if (quadsPixelsPerUnit_ != pixelsPerUnit) {
        quadsPixelsPerUnit_ = pixelsPerUnit;
        quads_.clear();
        const glm::vec2 align = AlignmentFraction(alignment);
        // With a rectangle 100 high, a block of 40 and a fraction of 0.5, the text starts 30 below
        // the top edge. A block taller than the rectangle makes the difference negative and sticks
        // out above for fractions over 0.
        const float blockTop = rect.max().y - (rect.size.y - block_.height) * align.y;
        for (const TextLine& line : block_.lines) {
            const float left = rect.min.x + (rect.size.x - line.width) * align.x;
            for (size_t p = line.begin; p < line.end; ++p) {
                const PlacedItem& placed = block_.placed[p];
                const TextItem& item = items_[placed.item];
                const glm::vec2 pen{left + placed.x, blockTop - placed.baseline};
                if (item.kind == TextItem::Kind::Sprite && item.sprite) {
                    const Sprite& s = *item.sprite;
                    const float h = kSpriteHeight * item.size;
                    const float w = s.size.y > 0.0f ? h * s.size.x / s.size.y : h;
                    const UiRect box{
                        {pen.x + kSpriteGap * item.size, pen.y - kSpriteDrop * item.size}, {w, h}};
                    const glm::vec4 tint =
                        s.takesTint ? item.color : glm::vec4(1.0f, 1.0f, 1.0f, item.color.w);
                    quads_.push_back(
                        RectQuad(box, tint, s.region.texture, s.region.uvMin, s.region.uvMax));
                    continue;
                }
                if (item.kind != TextItem::Kind::Glyph || !placed.font)
                    continue;
                const float scale = FontChain::ScaleOf(*placed.font) * item.size;
                // The picture is requested at its size in pixels, but its measures are multiplied
                // by scale alone, which gives canvas units, so density does not move the layout.
                const GlyphPicture* picture =
                    placed.font->Picture(item.codepoint, scale * pixelsPerUnit);
                if (!picture)
                    continue;
                const glm::vec2 topLeft = pen + picture->topLeft * scale;
                const glm::vec2 size = picture->size * scale;
                const UiRect box{{topLeft.x, topLeft.y - size.y}, size};
                const glm::vec4 tint =
                    placed.font->isColor() ? glm::vec4(1.0f, 1.0f, 1.0f, item.color.w) : item.color;
                quads_.push_back(RectQuad(box, tint, picture->region.texture, picture->region.uvMin,
                                          picture->region.uvMax));
            }
        }
    }
    out.insert(out.end(), quads_.begin(), quads_.end());
}

namespace {

// Text taller than the whole reference screen is never meant; bounding it keeps glyph pages and
// layout sums finite.
constexpr float kMaxFontSize = Canvas::kReferenceResolution.y;

// Each read gets the current value as its fallback. The two auto-size bounds are not compared
// here; Refresh puts them in order.
const ComponentRegistration<Label> registration("Label", [](Label& l, const FieldReader& f) {
    l.ReadGraphicFields(f);
    l.text = f.String("text", l.text);
    l.font = f.String("font", l.font);
    l.fontSize = f.PositiveFloat("fontSize", l.fontSize, kMaxFontSize);
    l.alignment = ReadTextAnchor(f, "alignment", l.alignment);
    l.wrapping = f.Bool("wrapping", l.wrapping);
    l.overflow = ReadEnum<TextOverflow>(f, "overflow",
                                        {{"Overflow", TextOverflow::Overflow},
                                         {"Truncate", TextOverflow::Truncate},
                                         {"Ellipsis", TextOverflow::Ellipsis}},
                                        l.overflow);
    l.autoSize = f.Bool("autoSize", l.autoSize);
    l.fontSizeMin = f.PositiveFloat("fontSizeMin", l.fontSizeMin, kMaxFontSize);
    l.fontSizeMax = f.PositiveFloat("fontSizeMax", l.fontSizeMax, kMaxFontSize);
    l.richText = f.Bool("richText", l.richText);
    l.lineSpacing = f.Float("lineSpacing", l.lineSpacing);
});

}  // namespace
}  // namespace engine::ui
