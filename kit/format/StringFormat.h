#pragma once
// Composite format strings, as .NET's string.Format reads them, in the invariant culture:
//
//   StringFormat("{0:00}:{1:00}", 1, 15)          "01:15"
//   StringFormat("{0:0}h {1:0}m", 2.0, 29.6)      "2h 30m"
//   StringFormat("x {0}", 250)                    "x 250"
//   StringFormat("Claim {0:###0}", 12.5)          "Claim 13"
//
// An item is {index[,alignment][:pattern]}: the argument at index, formatted with the pattern
// (NumberFormat.h) and padded with spaces to the alignment's width (on the left when positive, on
// the right when negative). "{{" and "}}" stand for braces. Arguments are integers, floating
// values or text (text ignores a pattern). A malformed item or a missing argument is a mistake in
// the calling code: it is reported once and copied into the result as it stands.

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace VeskKit::Format {

class FormatArg {
public:
    template <std::integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value)
        : kind_(Kind::Integer) {  // NOLINT: converting on purpose
        if constexpr (std::is_signed_v<T>) {
            negative_ = value < 0;
            magnitude_ = negative_ ? uint64_t{0} - static_cast<uint64_t>(value)
                                   : static_cast<uint64_t>(value);
        } else {
            magnitude_ = value;
        }
    }
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}        // NOLINT
    FormatArg(float value) : kind_(Kind::Float), float_(value) {}           // NOLINT
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}    // NOLINT
    FormatArg(const char* text) : kind_(Kind::Text), text_(text) {}         // NOLINT
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}  // NOLINT

    std::string Format(std::string_view pattern) const;

private:
    enum class Kind { Integer, Double, Float, Text };
    Kind kind_;
    bool negative_ = false;
    uint64_t magnitude_ = 0;
    double double_ = 0.0;
    float float_ = 0.0f;
    std::string_view text_;  // the caller's text, alive for the call
};

std::string StringFormat(std::string_view composite, std::initializer_list<FormatArg> args);

template <class... Args>
std::string StringFormat(std::string_view composite, const Args&... args) {
    return StringFormat(composite, {FormatArg(args)...});
}

}  // namespace VeskKit::Format
