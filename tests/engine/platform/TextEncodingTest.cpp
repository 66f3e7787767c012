#include "engine/platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextEncodingTest, ValidTextRoundTrips) {
    for (std::string text : {"", "plain", "Ünïcødé", "✓ 日本", "🎉 emoji outside the BMP"}) {
        EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    }
    EXPECT_EQ(ToUtf16("🎉"), (std::u16string{0xD83C, 0xDF89}));
}

TEST(TextEncodingTest, WhatCannotBeCarriedBecomesTheReplacementCharacter) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case malformed[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},        // a byte that never starts a sequence
        {"\xC3", u"\uFFFD"},  // a sequence cut short at the end
        {"\xE2\x9C"
         "x",
         u"\uFFFDx"},                                       // a sequence cut short by a plain byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong: every byte is an error
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // an encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
    };
    for (const Case& c : malformed) EXPECT_EQ(ToUtf16(c.utf8), c.utf16) << c.utf8;

    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD800, u'b'}), "a\uFFFDb");
    EXPECT_EQ(ToUtf8(std::u16string{0xDC00, 0xD800}), "\uFFFD\uFFFD");
}

}  // namespace
}  // namespace engine
