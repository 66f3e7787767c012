#include "game/art/RopePalette.h"

#include <charconv>

namespace art {
namespace {

constexpr glm::vec3 Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f};
}

// Lightness (CIE L*) runs 33 (dark green) to 91 (yellow), and every pair is at least 27 apart in
// CIEDE2000 to typical eyes (docs/rendering.md has the table): blue is deep and purple leans to
// magenta so the two do not meet, pink is a warm rose, away from purple, and orange and red stay
// apart as a stretched rope would once have made them meet. Under simulated protanopia,
// deuteranopia and tritanopia the pairs that come within 12 of each other differ in their marks.
constexpr std::array<RopeColorStyle, VeskKit::Configurations::kRopeColorCount> kColors = {{
    {"Blue", Hex(0x0C30A8), RopeMark::None},
    {"Cyan", Hex(0x52E4F0), RopeMark::None},
    {"Green", Hex(0x58C030), RopeMark::Bands},
    {"Yellow", Hex(0xFFE63A), RopeMark::None},
    {"Orange", Hex(0xF88818), RopeMark::None},
    {"Pink", Hex(0xFFA8C0), RopeMark::Spiral},
    {"Purple", Hex(0xB458E8), RopeMark::Bands},
    {"Red", Hex(0xC41418), RopeMark::Spiral},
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
