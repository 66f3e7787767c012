#pragma once
// The draw pass over one laid-out canvas: every active graphic's quads mapped to screen pixels,
// tinted by the controls and faded by the canvas groups above it, clipped by the masks above
// it, appended to the frame's draw list in tree order (parents under children, earlier siblings
// under later ones); and every raycast target that can be hit appended to the hit list in the
// same order. Without `emitQuads` only the hit list is made (nothing looks at the frame).

#include <cstdint>
#include <vector>

#include "engine/ui/UiHitTest.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Canvas;

void DrawCanvas(Canvas& canvas, uint32_t pass, glm::vec2 screen, bool emitQuads, UiDrawList& out,
                std::vector<HitTarget>& hits);

}  // namespace engine::ui
