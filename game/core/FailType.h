#pragma once
// Why a level was lost: out of moves, or (in a boss level) out of time.

#include <cstdint>

enum class FailType : int32_t {
    Moves = 0,
    Timer = 1,
};
