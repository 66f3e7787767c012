#pragma once
// Children in a row (HorizontalLayoutGroup) or a column (VerticalLayoutGroup), with spacing
// between them.
//
// Along the group's axis, children get their preferred sizes when there is room; with less
// room every child shrinks from its preferred towards its minimum size by the same fraction;
// with more room the surplus goes to flexible children by weight (with force-expand, every
// child weighs at least 1). Across the axis a controlled child takes the group's inner size
// when flexible, else its preferred size, never less than its minimum. Without control of an
// axis a child keeps its own size there and is only positioned, inside the slot it would have
// had. childAlignment places the whole arrangement when it does not fill the group.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    Axis axis() const { return axis_; }
    AxisSizes Measure(RectTransform& self, Axis axis, float width, LayoutMeasure& measure) override;
    void Arrange(RectTransform& self, LayoutMeasure& measure) override;
    // Template fields: padding, childAlignment, spacing and the five switches above.
    void ReadFields(const FieldReader& f);

protected:
    explicit LinearLayoutGroup(Axis axis) : axis_(axis) {}

private:
    struct Slot {
        float inset;  // from the group's left edge, or top edge
        float size;
    };
    bool ControlsSize(Axis axis) const {
        return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    }
    bool ForcesExpand(Axis axis) const {
        return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    }
    AxisSizes ChildSizes(RectTransform& child, Axis axis, float width, LayoutMeasure& measure);
    // Where each child goes along `axis` in a group `groupSize` long; `widths` are the
    // children's widths, for the vertical axis.
    std::vector<Slot> Distribute(Axis axis, float groupSize,
                                 const std::vector<RectTransform*>& children,
                                 const std::vector<float>& widths, LayoutMeasure& measure);
    // The children's widths in a group `width` wide.
    std::vector<float> Widths(float width, const std::vector<RectTransform*>& children,
                              LayoutMeasure& measure);

    Axis axis_;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace engine::ui
