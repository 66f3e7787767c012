#pragma once
// A rope's authored colour, and the index of every colour material array of the skin catalogue.
// It lives with the catalogue (the kit's configuration) because the catalogue's arrays are sized
// by it; the ropes and pins of the game read it from here.

#include <cstddef>
#include <cstdint>

namespace VeskKit::Configurations {

enum class RopeColor : int32_t {
    Blue = 0,
    Cyan = 1,
    Green = 2,
    Yellow = 3,
    Orange = 4,
    Pink = 5,
    Purple = 6,
    Red = 7,
    DarkGreen = 8,
};

inline constexpr size_t kRopeColorCount = 9;

}  // namespace VeskKit::Configurations
