#include "kit/format/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <vector>

#include "kit/log/LogSystem.h"

namespace VeskKit::Format {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^scale, with no trailing zeros. Zero has
// no digits. Floating values keep the sign of a negative zero.
struct Digits {
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;
};

Digits FromInteger(bool negative, uint64_t magnitude) {
    Digits number;
    number.negative = negative && magnitude != 0;
    if (magnitude == 0)
        return number;
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    while (number.digits.back() == '0') number.digits.pop_back();
    return number;
}

// `precision` significant digits of a finite value, correctly rounded.
Digits FromFloating(double value, int precision) {
    Digits number;
    number.floating = true;
    number.negative = std::signbit(value);
    if (value == 0.0)
        return number;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    // buffer: d.ddd...e[+-]xx
    const std::string text = buffer;
    const size_t e = text.find('e');
    number.digits = text.substr(0, 1) + text.substr(2, e - 2);
    number.scale = std::stoi(text.substr(e + 1)) + 1;
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    return number;
}

// Keeps the digits before position `pos` (counted from the first digit), rounding the rest half
// away from zero; trailing zeros go. Nothing left means zero.
void RoundDigits(Digits& number, int pos) {
    int i = 0;
    const int count = static_cast<int>(number.digits.size());
    while (i < pos && i < count) ++i;
    if (i == pos && i < count && number.digits[i] >= '5') {
        while (i > 0 && number.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++number.digits[i - 1];
        } else {
            ++number.scale;
            number.digits = "1";
            i = 1;
        }
    } else {
        while (i > 0 && number.digits[i - 1] == '0') --i;
    }
    number.digits.resize(i);
    if (i == 0) {
        number.scale = 0;
        number.negative = false;  // a value rounded to zero shows no sign
    }
}

// Default form: up to `precision` significant digits, exponent form for very large or small.
std::string General(Digits number, int precision) {
    RoundDigits(number, precision);
    if (number.digits.empty())
        return "0";
    std::string out = number.negative ? "-" : "";
    const int exponent = number.scale - 1;
    if (exponent >= precision || exponent <= -5) {
        out += number.digits[0];
        if (number.digits.size() > 1)
            out += "." + number.digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    if (number.scale <= 0) {
        return out + "0." + std::string(static_cast<size_t>(-number.scale), '0') + number.digits;
    }
    const size_t whole = static_cast<size_t>(number.scale);
    if (number.digits.size() <= whole) {
        return out + number.digits + std::string(whole - number.digits.size(), '0');
    }
    return out + number.digits.substr(0, whole) + "." + number.digits.substr(whole);
}

// Standard format strings: one letter, optionally followed by digits.
bool IsStandardFormat(std::string_view pattern) {
    if (pattern.empty() || !std::isalpha(static_cast<unsigned char>(pattern[0])))
        return false;
    for (size_t i = 1; i < pattern.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(pattern[i])))
            return false;
    }
    return true;
}

void ReportUnsupported(std::string_view pattern) {
    static std::set<std::string, std::less<>> reported;
    if (!reported.emplace(pattern).second)
        return;
    Log::LogSystem::Log(engine::LogType::Warning,
                        "number format \"" + std::string(pattern) +
                            "\" is a standard format, which is not supported; use a custom "
                            "pattern");
}

// Where section `section` (0, 1 or 2) of a pattern starts; 0 (the first section) when the
// pattern has no such section or it is empty.
size_t FindSection(std::string_view pattern, int section) {
    if (section == 0)
        return 0;
    size_t src = 0;
    while (src < pattern.size()) {
        const char ch = pattern[src++];
        if (ch == '\'' || ch == '"') {
            while (src < pattern.size() && pattern[src++] != ch) {
            }
        } else if (ch == '\\') {
            ++src;
        } else if (ch == ';' && --section == 0) {
            return src < pattern.size() && pattern[src] != ';' ? src : 0;
        }
    }
    return 0;
}

// What one section asks for, from a first pass over it.
struct SectionLayout {
    int digitCount = 0;           // digit placeholders
    int decimalPos = -1;          // placeholders before the decimal point
    int firstDigit = 0x7FFFFFFF;  // index of the first '0' placeholder
    int lastDigit = 0;            // index after the last '0' placeholder
    bool thousandSeps = false;
    int scaleAdjust = 0;  // powers of ten to apply: +2 per '%', -3 per scaling comma
};

SectionLayout ScanSection(std::string_view pattern, size_t start) {
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t src = start; src < pattern.size() && pattern[src] != ';';) {
        const char ch = pattern[src++];
        switch (ch) {
            case '#':
                ++layout.digitCount;
                break;
            case '0':
                if (layout.firstDigit == 0x7FFFFFFF)
                    layout.firstDigit = layout.digitCount;
                ++layout.digitCount;
                layout.lastDigit = layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0)
                    layout.decimalPos = layout.digitCount;
                break;
            case ',':
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.thousandSeps = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                layout.scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < pattern.size() && pattern[src++] != ch) {
                }
                break;
            case '\\':
                ++src;
                break;
            default:
                break;
        }
    }
    if (layout.decimalPos < 0)
        layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        if (thousandPos == layout.decimalPos) {
            layout.scaleAdjust -= thousandCount * 3;
        } else {
            layout.thousandSeps = true;
        }
    }
    return layout;
}

// The custom pattern formatter: picks the section, rounds the digits to what it shows and writes
// digits and literals in the pattern's order.
std::string FormatCustom(Digits number, std::string_view pattern) {
    size_t section = FindSection(pattern, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout;
    while (true) {
        layout = ScanSection(pattern, section);
        if (number.digits.empty()) {
            number.negative = false;
            number.scale = 0;
            break;
        }
        number.scale += layout.scaleAdjust;
        RoundDigits(number, number.scale + layout.digitCount - layout.decimalPos);
        if (number.digits.empty()) {
            // Rounded to zero: the zero section, if there is one, takes over.
            const size_t zeroSection = FindSection(pattern, 2);
            if (zeroSection != section) {
                section = zeroSection;
                continue;
            }
        }
        break;
    }

    const int firstDigit =
        layout.firstDigit < layout.decimalPos ? layout.decimalPos - layout.firstDigit : 0;
    const int lastDigit =
        layout.lastDigit > layout.decimalPos ? layout.decimalPos - layout.lastDigit : 0;
    int digPos = std::max(number.scale, layout.decimalPos);
    int adjust = number.scale - layout.decimalPos;

    // Digit positions (counted leftwards from the decimal point) after which a group separator
    // goes: every third one.
    std::vector<int> separatorsAfter;
    if (layout.thousandSeps) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int at = 3; at < numDigits; at += 3) separatorsAfter.push_back(at);
    }
    std::string out;
    auto appendDigit = [&](char digit) {
        out += digit;
        if (!separatorsAfter.empty() && digPos > 1 && digPos == separatorsAfter.back() + 1) {
            out += ',';
            separatorsAfter.pop_back();
        }
    };

    // The first section shows the sign; the negative section replaces it.
    if (number.negative && section == 0)
        out += '-';
    size_t cur = 0;
    auto nextDigit = [&]() -> char {
        return cur < number.digits.size() ? number.digits[cur++] : 0;
    };
    bool decimalWritten = false;
    for (size_t src = section; src < pattern.size() && pattern[src] != ';';) {
        const char ch = pattern[src++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: all the extra ones go before the first.
            while (adjust > 0) {
                const char digit = nextDigit();
                appendDigit(digit != 0 ? digit : '0');
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char digit;
                if (adjust < 0) {
                    ++adjust;
                    digit = digPos <= firstDigit ? '0' : 0;
                } else {
                    digit = nextDigit();
                    if (digit == 0)
                        digit = digPos > lastDigit ? '0' : 0;
                }
                if (digit != 0)
                    appendDigit(digit);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten)
                    break;
                if (lastDigit < 0 ||
                    (layout.decimalPos < layout.digitCount && cur < number.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '%':
                out += '%';
                break;
            case '\'':
            case '"':
                while (src < pattern.size() && pattern[src] != ch) out += pattern[src++];
                if (src < pattern.size())
                    ++src;
                break;
            case '\\':
                if (src < pattern.size())
                    out += pattern[src++];
                break;
            default:
                out += ch;
                break;
        }
    }
    return out;
}

std::string FormatFloating(double value, std::string_view pattern, int precision) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    if (pattern.empty())
        return General(FromFloating(value, precision), precision);
    if (IsStandardFormat(pattern)) {
        ReportUnsupported(pattern);
        return General(FromFloating(value, precision), precision);
    }
    return FormatCustom(FromFloating(value, precision), pattern);
}

}  // namespace

namespace detail {

std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view pattern) {
    const Digits number = FromInteger(negative, magnitude);
    if (pattern.empty())
        return (number.negative ? "-" : "") + std::to_string(magnitude);
    if (IsStandardFormat(pattern)) {
        ReportUnsupported(pattern);
        return (number.negative ? "-" : "") + std::to_string(magnitude);
    }
    return FormatCustom(number, pattern);
}

}  // namespace detail

std::string ToString(double value, std::string_view pattern) {
    return FormatFloating(value, pattern, kDoubleDigits);
}

std::string ToString(float value, std::string_view pattern) {
    return FormatFloating(value, pattern, kFloatDigits);
}

}  // namespace VeskKit::Format
