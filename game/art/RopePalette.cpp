#include "game/art/RopePalette.h"

#include <charconv>

namespace art {
namespace {

constexpr glm::vec3 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

// Lightness (CIE L*) runs 33 (dark green) to 91 (yellow). Under protanopia and deuteranopia blue
// and purple, cyan and pink, green and orange, green and red, and red and dark green come close,
// so within each of those pairs the marks differ.
constexpr std::array<RopeColorStyle, VeskKit::Configurations::kRopeColorCount> kColors = {{
    {"Blue", Hex(0x1A4FD0), RopeMark::None},
    {"Cyan", Hex(0x52E4F0), RopeMark::None},
    {"Green", Hex(0x58C030), RopeMark::Bands},
    {"Yellow", Hex(0xFFE63A), RopeMark::None},
    {"Orange", Hex(0xF07810), RopeMark::None},
    {"Pink", Hex(0xFF9CD4), RopeMark::Spiral},
    {"Purple", Hex(0xA05AF0), RopeMark::Bands},
    {"Red", Hex(0xD01E26), RopeMark::Spiral},
    {"DarkGreen", Hex(0x0C5A2C), RopeMark::None},
}};

}  // namespace

const std::array<RopeColorStyle, VeskKit::Configurations::kRopeColorCount>& RopeColors() {
    return kColors;
}

const RopeColorStyle& RopeColorAt(int index) {
    if (index < 0 || index >= static_cast<int>(kColors.size()))
        return kColors[0];
    return kColors[static_cast<size_t>(index)];
}

int RopeColorIndex(std::string_view name) {
    for (size_t i = 0; i < kColors.size(); ++i) {
        if (kColors[i].name == name)
            return static_cast<int>(i);
    }
    int index = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error == std::errc() && end == name.data() + name.size() && index >= 0 &&
        index < static_cast<int>(kColors.size()))
        return index;
    return -1;
}

}  // namespace art
