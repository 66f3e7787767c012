#pragma once
// Colours written as text: "#RGB", "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case), as
// templates and rich text write them.

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

std::optional<glm::vec4> ParseHexColor(std::string_view text);

}  // namespace engine
