#pragma once
// The collection's card and offer icons, painted from the same art the skins put on the board and
// added to the UI's sprite library:
//   "skin/Rope/<Pattern>"  two ropes of that look (red and blue) curving across
//   "skin/Pin/<Style>"     the pin model seen from the side
//   "skin/Back/<Name>"     the backdrop in miniature
// Unknown names give nothing, so the sprite library reports them as missing.

#include <optional>
#include <string_view>

#include "engine/ui/ProceduralArt.h"

namespace art {

std::optional<engine::ui::RgbaImage> MakeSkinIcon(std::string_view name);

}  // namespace art
