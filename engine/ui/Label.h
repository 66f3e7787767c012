#pragma once
// Text: a font, a size in canvas units, a colour, alignment in its rectangle, wrapping at the
// rectangle's width, and rich text (RichText.h: colours, sizes and inline sprites such as the
// coin of " <sprite=0>").
//
// Auto-size picks the largest size between fontSizeMin and fontSizeMax at which the text fits
// its rectangle (wrapped, when wrapping). Text that does not fit either overflows its rectangle,
// is cut after the last line that fits (Truncate), or ends that line with an ellipsis. For
// layout, a label prefers the width of its longest line and the height of its text at the width
// it gets.
//
// Labels are not raycast targets unless asked: a button's caption must not stop the button
// under it from being pressed.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiAlignment.h"

namespace engine::ui {

enum class TextOverflow { Overflow, Truncate, Ellipsis };

class Label final : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    std::string font{"Comfortaa-Bold"};
    float fontSize = 64.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrapping = true;
    TextOverflow overflow = TextOverflow::Overflow;
    bool autoSize = false;
    float fontSizeMin = 24.0f;
    float fontSizeMax = 96.0f;
    bool richText = true;
    float lineSpacing = 1.0f;

    void Populate(const UiRect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) override;
    AxisSizes Measure(Axis axis, float width) override;

    // The size the text is drawn at in `rect` (auto-size decides it).
    float FittedFontSize(const UiRect& rect);
    // Lines and positions of the text as drawn in `rect`, in the block's space (TextLayout.h).
    const TextBlock& LaidOut(const UiRect& rect);
    // The characters drawn in `rect`, without markup, after any cut ("…" included).
    std::string ShownText(const UiRect& rect);
    // The fonts the text is drawn with: its own (or the default), then icons and emoji.
    FontChain Fonts() const;

private:
    // Everything the drawn text depends on; the cached layout and quads are reused while it
    // stays the same.
    struct Key {
        std::string text;
        std::string font;
        float fontSize, fontSizeMin, fontSizeMax, lineSpacing;
        glm::vec4 color;
        TextAnchor alignment;
        TextOverflow overflow;
        bool wrapping, autoSize, richText;
        UiRect rect;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Key CurrentKey(const UiRect& rect) const;
    std::vector<TextItem> Items(float size) const;
    TextBlock Layout(const std::vector<TextItem>& items, float width) const;
    bool Fits(const TextBlock& block, const UiRect& rect) const;
    void Refresh(const UiRect& rect);
    // Cuts the block to the lines that fit, ending the last with an ellipsis if asked.
    void Cut(const UiRect& rect);

    std::optional<Key> key_;
    float fittedSize_ = 0.0f;
    std::vector<TextItem> items_;
    TextBlock block_;
    float quadsPixelsPerUnit_ = -1.0f;
    std::vector<LocalQuad> quads_;
};

}  // namespace engine::ui
