#pragma once
// Why a level was lost: out of moves, or (in a boss level) out of time.

#include <cstdint>
#include <string_view>

enum class FailType : int32_t {
    Moves = 0,
    Timer = 1,
};

constexpr std::string_view FailTypeName(FailType type) {
    return type == FailType::Timer ? "Timer" : "Moves";
}

// How a fail type reads in the event journal.
constexpr std::string_view EventPayloadText(FailType type) {
    return FailTypeName(type);
}
