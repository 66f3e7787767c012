/*
 * Converts text between UTF-8, UTF-16 and UTF-32, putting U+FFFD in place of malformed input
 * instead of reporting an error. Reading UTF-8 goes through DecodeUtf8At, and its callers step on
 * by the length it returns. That length is at least 1, which is what ends their loops.
 */
#include "engine/platform/TextEncoding.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        // U+1F600 leaves 0xF600 here; its upper bits give D83D and its low ten bits DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

}  // namespace

Utf8Char DecodeUtf8At(std::string_view utf8, size_t at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80)
        return {lead, 1};
    // Sequence length and the smallest code point it may encode (rejects overlong forms).
    size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // A stray continuation byte, or a lead of 0xF8 and above, matches no branch; length stays 0
    // and the byte is consumed alone.
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    }
    size_t used = 1;
    bool valid = length != 0;
    while (valid && used < length) {
        // The offending byte is not counted in used, so it starts the next character: E2 82 41
        // reads as one U+FFFD of length 2, then "A".
        if (at + used >= utf8.size() ||
            !IsContinuation(static_cast<unsigned char>(utf8[at + used]))) {
            valid = false;
            break;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(utf8[at + used]) & 0x3F);
        ++used;
    }
    // C0 80 decodes to 0, below its minimum of 0x80, and so ends up as two U+FFFD, the second for
    // the leftover 80.
    if (valid && (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
        // A complete sequence with a forbidden value: only its lead byte is consumed, so each of
        // its bytes counts as one error, as the Unicode standard recommends.
        valid = false;
        used = 1;
    }
    return {valid ? cp : kReplacement, used};
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8At(utf8, i);
        out.push_back(c.codepoint);
        i += c.length;
    }
    return out;
}

// Does not check cp: a surrogate would come out as three bytes, so ToUtf8 replaces those first.
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input, as a four-byte sequence gives two units and shorter ones give one.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Utf8Char c = DecodeUtf8At(utf8, i);
        AppendUtf16(out, c.codepoint);
        i += c.length;
    }
    return out;
}

std::string ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Only a starting size, since one unit can need three bytes.
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            const char32_t cp =
                0x10000 + ((char32_t(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            AppendUtf8(out, cp);
            // Steps over the low half, which would otherwise be read again as a lone surrogate.
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine
