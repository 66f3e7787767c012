/*
 * The rich text parser and the UTF-8 functions are tested on plain strings, with no fixture,
 * canvas or font. Parsed items are first reduced to a short string, so one comparison shows which
 * tags were understood and which stayed as text; colour and size are then checked item by item.
 */
#include <gtest/gtest.h>

#include "engine/platform/TextEncoding.h"

#include "engine/ui/RichText.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using engine::ui::ParseRichText;
using engine::ui::TextItem;

// The items as a short string: characters as themselves, sprites as [N], breaks as |.
std::string Shape(const std::vector<TextItem>& items) {
    std::string out;
    for (const TextItem& item : items) {
        if (item.kind == TextItem::Kind::Break) {
            out += '|';
        } else if (item.kind == TextItem::Kind::Sprite) {
            // Any sprite other than the first inline one shows as [?], so a wrong lookup fails the
            // comparison.
            out += item.sprite == engine::ui::SpriteLibrary::Inline(0) ? "[coin]" : "[?]";
        } else {
            engine::AppendUtf8(out, item.codepoint);
        }
    }
    return out;
}

TEST(RichTextTest, UnderstoodTagsBecomeItemsAndAnythingElseStaysText) {
    struct Case {
        const char* text;
        const char* shape;
    };
    const Case cases[] = {
        {"150  <sprite=0>", "150  [coin]"},
        {"<sprite name=\"coin\">x2", "[coin]x2"},
        {"a<br>b\nc", "a|b|c"},
        {"<color=#ff0000>red</color> and <size=120%>big</size>", "red and big"},
        {"<b>bold</b>", "<b>bold</b>"},                    // not a tag we draw
        {"<color=#zz0000>x</color>", "<color=#zz0000>x"},  // a broken colour stays visible
        {"<sprite=99>", "<sprite=99>"},                    // no such inline sprite
        {"</color>tail", "tail"},                          // nothing to close: dropped
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<size=abc>", "<size=abc>"},
    };
    for (const Case& c : cases) {
        // The white colour and the size of 50 are only starting values here, as the shape shows
        // neither.
        EXPECT_EQ(Shape(ParseRichText(c.text, true, glm::vec4(1), 50)), c.shape) << c.text;
    }
    EXPECT_EQ(Shape(ParseRichText("<sprite=0>", false, glm::vec4(1), 50)), "<sprite=0>")
        << "with rich text off every tag is text";
}

TEST(RichTextTest, ColoursAndSizesNestAndTheLabelFadeStillApplies) {
    const auto items =
        ParseRichText("a<color=#00ff0080>b<size=200%>c</size><color=red>d</color>e</color>f", true,
                      glm::vec4(1, 1, 1, 0.5f), 40);
    // This has to hold before going on, since the checks below index the six items directly.
    ASSERT_EQ(Shape(items), "abcdef");
    EXPECT_EQ(items[0].color, glm::vec4(1, 1, 1, 0.5f));
    // The tag's alpha is multiplied by the label's: 0x80 is 128, and 128 / 255 * 0.5 is about
    // 0.25.
    EXPECT_EQ(items[1].color, glm::vec4(0, 1, 0, 128.0f / 255.0f * 0.5f));
    // A percentage applies to the label's size: 200% of 40 is 80. Closing the tag brings 40 back
    // for the next letter.
    EXPECT_FLOAT_EQ(items[2].size, 80.0f);
    EXPECT_FLOAT_EQ(items[3].size, 40.0f);
    EXPECT_EQ(items[3].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(items[4].color, items[1].color) << "closing red returns to the green";
    EXPECT_EQ(items[5].color, items[0].color);
}

TEST(RichTextTest, BrokenUtf8ReadsAsReplacementCharactersWithoutSwallowingText) {
    // The byte C3 announces a second byte, but "(" cannot be one, so C3 alone is replaced and "("
    // survives. ED A0 80 would encode a surrogate, which UTF-8 forbids, and each of its three
    // bytes is replaced separately.
    const std::u32string decoded =
        engine::DecodeUtf8("a\xC3(b\xE2\x82\xAC\xF0\x9F\x8E\x89\xED\xA0\x80z");
    EXPECT_EQ(decoded, U"a\uFFFD(b\u20AC\U0001F389\uFFFD\uFFFD\uFFFDz");
    std::string round;
    // The way back: code points of three, four and one byte are appended to the same string.
    for (char32_t c : std::u32string(U"\u20AC\U0001F389x")) engine::AppendUtf8(round, c);
    EXPECT_EQ(round, "\xE2\x82\xAC\xF0\x9F\x8E\x89x");
}

}  // namespace
