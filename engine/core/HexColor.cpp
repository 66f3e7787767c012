/*
 * Turns a "#" colour string into four floats from 0 to 1, and gives nullopt for a wrong prefix, a
 * wrong length or a character that is not a hex digit.
 */
#include "engine/core/HexColor.h"

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#')
        return std::nullopt;
    const std::string_view hex = text.substr(1);
    const bool shortForm = hex.size() == 3;
    if (!shortForm && hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Starts at all ones so that alpha stays 1 when the text gives only three channels.
    glm::vec4 color{1.0f};
    const size_t channels = shortForm ? 3 : hex.size() / 2;
    for (size_t c = 0; c < channels; ++c) {
        int value = 0;
        if (shortForm) {
            const int digit = HexDigit(hex[c]);
            if (digit < 0)
                return std::nullopt;
            // Repeats the digit, since 17 is 0x11: "a" is 10 and gives 170, the same as "aa".
            value = digit * 17;
        } else {
            const int hi = HexDigit(hex[c * 2]);
            const int lo = HexDigit(hex[c * 2 + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            value = hi * 16 + lo;
        }
        color[static_cast<int>(c)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

}  // namespace engine
