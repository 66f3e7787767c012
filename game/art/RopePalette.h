#pragma once
// The nine rope colours, in the order of the game's rope colour values (blue, cyan, green,
// yellow, orange, pink, purple, red, dark green). They are chosen to stay apart for players with
// colour-blindness: their lightness is spread from dark to light, and the pairs that still look
// alike under red-green or blue-yellow colour-blindness wear different marks woven into the rope.

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

#include "kit/configurations/RopeColor.h"

namespace art {

enum class RopeMark {
    None,
    Bands,   // pale rings around the rope at even steps
    Spiral,  // a dark thread winding the other way from the strands
};

struct RopeColorStyle {
    std::string_view name;
    glm::vec3 color;  // sRGB, 0..1
    RopeMark mark;
};

const std::array<RopeColorStyle, VeskKit::Configurations::kRopeColorCount>& RopeColors();

// The stretch warning. A rope's material colour tints its coloured texture, so tinting it red
// turned a stretched orange rope into one that read as the red rope; instead a stretched rope
// keeps its own colour (a white tint) and flashes white light, which no rope colour does, more
// strongly the more it is stretched.
inline constexpr glm::vec4 kStretchTint{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec3 kStretchFlash{0.6f, 0.6f, 0.6f};
inline constexpr float kStretchFlashHz = 4.0f;
// The style of a colour value; values out of range read as the first colour.
const RopeColorStyle& RopeColorAt(int index);
// The colour value for a colour's name ("Red") or number ("7"), or -1.
int RopeColorIndex(std::string_view name);

}  // namespace art
