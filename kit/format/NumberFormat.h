#pragma once
// Numbers as the game's texts show them: .NET custom numeric patterns in the invariant culture.
// Every screen formats its numbers here and nowhere else.
//
//   ToString(1234.5, "####0")  "1235"     at least one digit, no group separators
//   ToString(7, "00")          "07"       at least two digits
//   ToString(59.5, "0")        "60"       a fractional value is rounded half away from zero
//   ToString(1234567, "#,##0") "1,234,567"
//   ToString(0.5, "0.00")      "0.50"
//   ToString(3.0, "0.##")      "3"
//   ToString(0.25, "0%")       "25%"
//
// Patterns: '0' (a digit, shown even when it is a leading or trailing zero), '#' (a digit, shown
// only when significant), '.' (the decimal point: '.'), ',' (between digit placeholders: group
// by thousands with ','; right before the decimal point: divide by 1000 per comma), '%' (times
// 100, shows '%'), 'text' or "text" and \c (literal text), and up to three sections separated by
// ';' (positive and zero; negative, shown without a minus sign; zero). Any other character is
// shown as it stands. Not supported: exponent patterns ("0.0E+0"), per mille, and standard format
// strings such as "N2" or "D3" (write them as custom patterns: "#,##0.00", "000"); a standard
// string is reported once and the number is shown in its default form.
//
// Rounding follows .NET: a double is first taken to 15 significant digits (a float to 7), and
// that digit string is rounded half away from zero at the pattern's last digit. A negative value
// that rounds to zero shows no minus sign.
//
// The empty pattern gives the default form: integers in plain decimal; doubles with up to 15
// significant digits (floats 7), in exponent form ("1E+15", "1E-05") when the exponent is 15 or
// more or -5 or less; "NaN", "Infinity" and "-Infinity" for those values, whatever the pattern.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace VeskKit::Format {

std::string ToString(double value, std::string_view pattern = {});
std::string ToString(float value, std::string_view pattern = {});

namespace detail {
std::string FormatInteger(bool negative, uint64_t magnitude, std::string_view pattern);
}

template <std::integral T>
requires(!std::same_as<T, bool>) std::string ToString(T value, std::string_view pattern = {}) {
    if constexpr (std::is_signed_v<T>) {
        // Magnitude in unsigned arithmetic, so the most negative value has one too.
        const uint64_t magnitude =
            value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        return detail::FormatInteger(value < 0, magnitude, pattern);
    } else {
        return detail::FormatInteger(false, value, pattern);
    }
}

}  // namespace VeskKit::Format
