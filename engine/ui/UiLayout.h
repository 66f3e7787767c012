#pragma once
// The layout pass over one canvas: the canvas's own rectangle from the screen, then every active
// element top-down: content size fitters, the element's rectangle inside its parent's, and the
// layout group's placement of its children before they resolve theirs.

#include <cstdint>
#include <glm/vec2.hpp>

namespace engine::ui {

class Canvas;
class LayoutMeasure;

void LayoutCanvas(Canvas& canvas, float scaleFactor, glm::vec2 screen, uint32_t pass,
                  LayoutMeasure& measure);

}  // namespace engine::ui
