#pragma once
// Clips its element and everything below it to its rectangle, for drawing and for fingers:
// the viewport of a scroll view. A rotated mask clips to its screen-aligned bounds.

#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class RectMask final : public UiBehaviour {};

}  // namespace engine::ui
