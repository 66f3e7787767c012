#pragma once
// How big UI elements want to be, for layout groups and content size fitters.
//
// Along each axis an element has a minimum size, a preferred size and a flexible weight (its
// share of space left over once everyone has their preferred size). Labels and images report
// what their content needs, layout groups what their children need, and a LayoutElement
// overrides any of the three. Heights may depend on widths (wrapped text), so a vertical
// measurement is asked for a given width.

#include <cstdint>
#include <unordered_map>

#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform;

struct AxisSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

// One layout pass's measurements, kept so that nested groups do not measure a subtree again for
// every ancestor.
class LayoutMeasure {
public:
    // `width` is the width the element will have; it only matters for the vertical axis.
    AxisSizes Of(RectTransform& element, Axis axis, float width);
    void Clear() { memo_.clear(); }

private:
    struct Memo {
        bool hasHorizontal = false;
        AxisSizes horizontal;
        bool hasVertical = false;
        float verticalWidth = 0.0f;
        AxisSizes vertical;
    };
    AxisSizes Compute(RectTransform& element, Axis axis, float width);
    std::unordered_map<const RectTransform*, Memo> memo_;
};

}  // namespace engine::ui
