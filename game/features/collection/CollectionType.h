#pragma once
// The three kinds of skin.

#include <cstdint>

enum class CollectionType : int32_t {
    Pins = 0,
    Ropes = 1,
    Backs = 2,
};
