#pragma once
// A band of light that sweeps across a graphic: drawn as extra quads over the graphic's own, cut
// from them along the band, with the graphic's texture so the light follows its shape (a rounded
// button shines only inside its corners).
//
// `location` runs the sweep: at 0 the band has not entered yet, at 1 it has left on the far
// side, so tweening it from 0 to 1 is one full pass. The band moves along the direction
// `rotation` (degrees, 0 left to right, 90 bottom to top); `width` is its breadth as a fraction
// of the sweep, `softness` how much of it fades out towards its edges.

#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class UiShine final : public UiBehaviour {
public:
    float location = 0.0f;
    float width = 0.25f;
    float rotation = 20.0f;
    float softness = 0.6f;
    float brightness = 0.55f;  // the light's alpha at the band's centre
    glm::vec4 color{1.0f};

    // Appends the band's quads for the graphic's `quads` over `rect`.
    void Apply(const UiRect& rect, std::vector<LocalQuad>& quads) const;
};

}  // namespace engine::ui
