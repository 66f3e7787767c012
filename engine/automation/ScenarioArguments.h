#pragma once
// Reading the words of a scenario line as numbers: the whole word must be the number (no
// trailing text), and a real number must be finite. Null for anything else, so each command can
// say what it expected.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <class T>
std::optional<T> ParseArgument(std::string_view text) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

// As ParseArgument, and within [min, max]: a command refuses a count its runner or the game
// would overflow, naming the range, rather than running something else.
template <class T>
std::optional<T> ParseArgumentInRange(std::string_view text, T min, T max) {
    const std::optional<T> value = ParseArgument<T>(text);
    if (!value || *value < min || *value > max)
        return std::nullopt;
    return value;
}

}  // namespace engine
