#pragma once
// Base of the UI elements that draw something (Image, Label). A graphic fills quads in its own
// space for the rectangle it resolved to; its colour multiplies everything it draws, and with
// raycastTarget it can be hit by fingers (and then blocks what lies under it, 3D objects
// included).

#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

class Graphic : public UiBehaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // Appends this frame's quads for `rect`. `pixelsPerUnit` is the screen pixels per canvas
    // unit, for picking texture detail (glyph sizes).
    virtual void Populate(const UiRect& rect, float pixelsPerUnit, std::vector<LocalQuad>& out) = 0;
    // What the content needs, for layout (LayoutSizes.h). Nothing, unless overridden.
    virtual AxisSizes Measure(Axis /*axis*/, float /*width*/) { return {}; }

    // Template fields shared by every graphic: "color" and "raycastTarget".
    void ReadGraphicFields(const FieldReader& f);
};

}  // namespace engine::ui
