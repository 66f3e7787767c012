#pragma once
// The graphics fingers can hit, as the last draw pass left them: in draw order, with the screen
// quad each covered and the clip of the masks above it. The topmost hit is the last one drawn.

#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Graphic;

struct HitTarget {
    Handle<Graphic> graphic;
    QuadCorners corners;  // screen pixels, from the layout (press feedback does not move it)
    std::optional<ScreenRect> clip;
};

// Whether `p` lies inside the convex quad (either winding); false for a degenerate quad.
bool QuadContains(const QuadCorners& quad, glm::vec2 p);

// The topmost live, active graphic of `targets` under `point`, or null.
Graphic* TopmostHit(const std::vector<HitTarget>& targets, glm::vec2 point);

}  // namespace engine::ui
