#pragma once
// Conversions between UTF-8 (the text of our sources, assets and logs) and UTF-16 code units (the
// form preference keys and texts are stored in).
//
// Preference texts are sequences of arbitrary 16-bit code units, not necessarily valid UTF-16:
// the kit's scrambled store produces lone surrogates as a matter of course. UTF-8 cannot carry a
// lone surrogate, so ToUtf8 replaces each one with U+FFFD; callers that need the exact units keep
// to the u16string interfaces.

#include <string>
#include <string_view>

namespace engine {

// One character of UTF-8 text and the bytes it takes.
struct Utf8Char {
    char32_t codepoint;
    size_t length;
};
// The character starting at byte `at` (below utf8.size()). Malformed UTF-8 reads as U+FFFD, one
// for each maximal subpart of an ill-formed sequence (the Unicode standard's recommended
// practice); overlong forms, surrogates and values past U+10FFFF are ill-formed.
Utf8Char DecodeUtf8At(std::string_view utf8, size_t at);
std::u32string DecodeUtf8(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t codepoint);

// Malformed UTF-8 becomes U+FFFD as DecodeUtf8At reads it.
std::u16string ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD; surrogate pairs become one four-byte sequence.
std::string ToUtf8(std::u16string_view utf16);

}  // namespace engine
