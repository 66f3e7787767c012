#pragma once
// Base of the components that arrange their children: the layout pass asks a group how big it
// wants to be (from its children) and then lets it place and size its children inside the
// rectangle it got. Children it arranges are anchored to its top-left corner; their own anchors,
// sizes and positions are overwritten on the axes the group controls, every pass.
//
// Inactive children and children whose LayoutElement says ignoreLayout are left alone.

#include <vector>

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiAlignment.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    float Sum(Axis axis) const { return axis == Axis::Horizontal ? left + right : top + bottom; }
};

class LayoutGroup : public UiBehaviour {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own sizes along `axis`, from its children; `width` is the group's width, for
    // the vertical axis.
    virtual AxisSizes Measure(RectTransform& self, Axis axis, float width,
                              LayoutMeasure& measure) = 0;
    // Places and sizes the children inside the group's resolved rectangle.
    virtual void Arrange(RectTransform& self, LayoutMeasure& measure) = 0;

    // Template fields shared by every group: "padding" (a number, or [left, right, top,
    // bottom]) and "childAlignment".
    void ReadGroupFields(const FieldReader& f);

protected:
    // The children that take part, in sibling order.
    static std::vector<RectTransform*> ArrangedChildren(RectTransform& self);
};

}  // namespace engine::ui
