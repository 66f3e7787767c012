/*
 * Labels are measured by asking for their layout in boxes the test chooses, then checked as part
 * of a full UI pass through preferred sizes and the draw list. Expected widths and heights come
 * from the fonts themselves, by measuring a second label or scaling a line height, so few numbers
 * depend on a particular font. One label is often reused with changed fields, and each answer must
 * follow the fields as they stand at that call. Results are checked before the same label is laid
 * out again.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace {

using engine::ui::Label;
using engine::ui::TextOverflow;
using engine::ui::UiRect;

class LabelTest : public ui_testing::UiFixture {
protected:
    // The size given here matters once the UI draws or lays out the element. LaidOut and its
    // relatives work with the box passed to them instead.
    Label& MakeLabel(const std::string& text, glm::vec2 size) {
        auto& rt = Element("Label", nullptr, size);
        auto& label = rt.gameObject().AddComponent<Label>();
        label.text = text;
        label.fontSize = 60;
        return label;
    }
};

TEST_F(LabelTest, FontsLoadFromTheDebianPackagesAndMeasureWithoutADisplay) {
    for (const char* name :
         {"Comfortaa-Bold", "Comfortaa-Regular", "FontAwesome", "NotoColorEmoji"}) {
        engine::ui::Font* font = engine::ui::Font::Get(name);
        ASSERT_NE(font, nullptr) << name;
        // Line height is given for a font size of 1 and is multiplied by the size in use, as the
        // layout test below does with 50.
        EXPECT_GT(font->lineHeight(), 0.5f) << name;
    }
    engine::ui::Font& text = *engine::ui::Font::Get("Comfortaa-Bold");
    EXPECT_GT(text.Advance(U'W'), text.Advance(U'i'));
    EXPECT_TRUE(engine::ui::Font::Get("FontAwesome")->HasGlyph(0xf004));
    EXPECT_TRUE(engine::ui::Font::Get("NotoColorEmoji")->isColor());
    // Capturing starts after the good fonts are loaded, so what it holds concerns the missing one.
    // A failed load gives null and a message with the path.
    engine::LogCapture log;
    EXPECT_EQ(engine::ui::Font::Get("/no/such/font.ttf"), nullptr);
    EXPECT_TRUE(log.Contains("/no/such/font.ttf"));
}

TEST_F(LabelTest, WrapsAtSpacesBreaksLongWordsAndKeepsExplicitBreaks) {
    Label& label = MakeLabel("one two three\nfour", {10000, 1000});
    const UiRect wide{{0, 0}, {10000, 1000}};
    const auto& unwrapped = label.LaidOut(wide);
    ASSERT_EQ(unwrapped.lines.size(), 2u) << "only the explicit break";
    // Measures the first two words in a box too wide to wrap, so the narrow box below can be
    // fitted to them whatever the font's real widths are.
    const float oneTwo = [&] {
        Label& probe = MakeLabel("one two", {10000, 1000});
        return probe.LaidOut(wide).width;
    }();

    // One unit more than "one two" needs: too little for the following space, let alone "three".
    // The lines become "one two", "three" and "four".
    const UiRect narrow{{0, 0}, {oneTwo + 1, 1000}};
    const auto& wrapped = label.LaidOut(narrow);
    ASSERT_EQ(wrapped.lines.size(), 3u);
    EXPECT_NEAR(wrapped.lines[0].width, oneTwo, 0.01f) << "the space after 'two' hangs";
    // begin and end count items, with end just past the last one, so the difference is the number
    // of characters.
    EXPECT_EQ(wrapped.lines[1].end - wrapped.lines[1].begin, 5u) << "three";

    label.text = "Supercalifragilistic";
    const auto& broken = label.LaidOut({{0, 0}, {200, 1000}});
    EXPECT_GT(broken.lines.size(), 1u) << "a word longer than the line breaks inside";
    for (const auto& line : broken.lines) EXPECT_LE(line.width, 200.0f);
}

TEST_F(LabelTest, AutoSizeFindsTheLargestFittingSizeAndEllipsisCutsTheLastLine) {
    Label& label = MakeLabel("Level Complete!", {500, 200});
    label.autoSize = true;
    label.fontSizeMin = 20;
    label.fontSizeMax = 200;
    // Without wrapping, the text cannot escape into a second line, so the size has to give way.
    label.wrapping = false;
    const UiRect box{{0, 0}, {500, 200}};
    const float fitted = label.FittedFontSize(box);
    // A result strictly between the limits shows that the box decided the size and neither limit
    // did.
    EXPECT_LT(fitted, 200.0f);
    EXPECT_GT(fitted, 20.0f);
    EXPECT_LE(label.LaidOut(box).width, 500.01f);
    // Proves the size is the largest that fits, to within one unit. Auto size has to be off, or
    // the fontSize set here would not be the one used.
    label.fontSize = fitted + 1.0f;
    label.autoSize = false;
    EXPECT_GT(label.LaidOut(box).width, 500.0f) << "one unit larger no longer fits";

    label.fontSize = 60;
    label.text = "A rather long sentence that cannot fit on one line";
    // Wrapping is still off from above, so the long sentence stays on a single line and is cut at
    // the width.
    label.overflow = TextOverflow::Ellipsis;
    const UiRect oneLine{{0, 0}, {600, 100}};
    const auto& cut = label.LaidOut(oneLine);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_LE(cut.width, 600.01f);
    const std::string shown = label.ShownText(oneLine);
    EXPECT_TRUE(shown.starts_with("A rather")) << shown;
    EXPECT_TRUE(shown.ends_with("\u2026")) << shown;

    label.wrapping = true;
    // At font size 60 a height of 150 has room for two lines but not for a third.
    const UiRect twoLines{{0, 0}, {600, 150}};
    EXPECT_EQ(label.LaidOut(twoLines).lines.size(), 2u) << "lines that fit stay, the rest is cut";
    EXPECT_TRUE(label.ShownText(twoLines).ends_with("\u2026"));
    // Truncate drops the same surplus but leaves no mark where the text stops.
    label.overflow = TextOverflow::Truncate;
    EXPECT_FALSE(label.ShownText(twoLines).ends_with("\u2026"));
    EXPECT_EQ(label.LaidOut(twoLines).lines.size(), 2u);
}

TEST_F(LabelTest, PreferredSizesDriveALayoutGroupAndAFitter) {
    auto& list = Element("List", nullptr, {300, 10});
    auto& group = list.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    // With this on, rows would also share spare height, and their heights would no longer be those
    // of their text.
    group.childForceExpandHeight = false;
    group.spacing = 10;
    group.padding = {5, 5, 20, 20};
    auto& fitter = list.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
    // Only the height is fitted. The width stays at 300, which the rows depend on for wrapping.
    fitter.verticalFit = engine::ui::FitMode::PreferredSize;
    Label* labels[2];
    for (int i = 0; i < 2; ++i) {
        auto& rt = Element("Row", &list.transform());
        labels[i] = &rt.gameObject().AddComponent<Label>();
        labels[i]->fontSize = 50;
    }
    labels[0]->text = "short";
    labels[1]->text = "this text is long enough to wrap onto a second line";
    // One pass has to settle everything in order: the width for the rows, their heights once
    // wrapped at that width, and the list's height from their sum.
    ui.Refresh();
    auto& first = labels[0]->rectTransform();
    auto& second = labels[1]->rectTransform();
    // 300 less 5 of padding on the left and 5 on the right.
    EXPECT_FLOAT_EQ(first.size().x, 290.0f) << "controlled width: the group's inner width";
    const float lineHeight = engine::ui::Font::Get("Comfortaa-Bold")->lineHeight() * 50;
    EXPECT_NEAR(first.size().y, lineHeight, 0.01f);
    EXPECT_GT(second.size().y, lineHeight * 1.5f) << "wrapped at the width it was given";
    // Top padding, first row, spacing, second row and bottom padding. The starting height of 10
    // plays no part.
    EXPECT_NEAR(list.size().y, 20 + first.size().y + 10 + second.size().y + 20, 0.01f)
        << "the fitter grows the list to its content";
    const float firstTop = first.ScreenCorners()[0].y;
    const float listTop = list.ScreenCorners()[0].y;
    EXPECT_NEAR(firstTop - listTop, 20.0f, 0.01f) << "top padding";
    // Corner 0 is top left and corner 3 bottom left, with y growing downwards, so this is the gap
    // from the first row's bottom to the second row's top.
    EXPECT_NEAR(second.ScreenCorners()[0].y - first.ScreenCorners()[3].y, 10.0f, 0.01f)
        << "spacing";
}

TEST_F(LabelTest, DrawsGlyphsFromTheAtlasAndInlineSpritesInTheirOwnColours) {
    Label& label = MakeLabel("50 <sprite=0>", {600, 120});
    label.color = {0.2f, 0.3f, 0.4f, 1.0f};
    ui.Refresh();
    const auto& quads = ui.drawList();
    ASSERT_EQ(quads.size(), 3u) << "5, 0 and the coin (spaces draw nothing)";
    EXPECT_EQ(quads[0].color, label.color);
    // White leaves the sprite's own colours unchanged, whereas the digits take the label's colour.
    EXPECT_EQ(quads[2].color, glm::vec4(1)) << "the coin keeps its gold";
    EXPECT_NE(quads[0].texture, nullptr);
    EXPECT_NE(quads[0].texture, quads[2].texture) << "glyphs and sprites have their own pages";
    // Centred: as much room left of the text as right of it.
    const float left = quads[0].corners[0].x;
    const float right = quads[2].corners[1].x;
    const float centre = 1125.0f / 2;
    // The wide tolerance allows for quad edges that do not coincide with the measured ends of the
    // text.
    EXPECT_NEAR(centre - left, right - centre, 12.0f);
}

}  // namespace
