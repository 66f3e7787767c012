/*
 * Works out an element's sizes by combining its layout group, its graphic and its LayoutElement,
 * and remembers the answers. A group's Measure is handed this same object, so it can ask for its
 * children's sizes through Of and the recursion shares one memo. Answers stay until Clear, even if
 * the element changes.
 */
#include "engine/ui/LayoutSizes.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

AxisSizes LayoutMeasure::Of(RectTransform& element, Axis axis, float width) {
    // This reference is held while Compute may add entries for descendants; unordered_map keeps
    // references to elements valid when it rehashes.
    Memo& memo = memo_[&element];
    if (axis == Axis::Horizontal) {
        if (!memo.hasHorizontal) {
            memo.horizontal = Compute(element, axis, width);
            memo.hasHorizontal = true;
        }
        return memo.horizontal;
    }
    // One width is remembered per element, so asking for another replaces the earlier height.
    if (!memo.hasVertical || memo.verticalWidth != width) {
        memo.vertical = Compute(element, axis, width);
        memo.verticalWidth = width;
        memo.hasVertical = true;
    }
    return memo.vertical;
}

AxisSizes LayoutMeasure::Compute(RectTransform& element, Axis axis, float width) {
    const UiParts& parts = element.parts();
    AxisSizes sizes;
    if (parts.layoutGroup && parts.layoutGroup->isActiveAndEnabled())
        sizes = parts.layoutGroup->Measure(element, axis, width, *this);
    if (parts.graphic && parts.graphic->isActiveAndEnabled()) {
        const AxisSizes content = parts.graphic->Measure(axis, width);
        sizes.min = std::max(sizes.min, content.min);
        sizes.preferred = std::max(sizes.preferred, content.preferred);
        sizes.flexible = std::max(sizes.flexible, content.flexible);
    }
    if (const LayoutElement* e = parts.layoutElement; e && e->isActiveAndEnabled()) {
        const bool horizontal = axis == Axis::Horizontal;
        const float min = horizontal ? e->minWidth : e->minHeight;
        const float preferred = horizontal ? e->preferredWidth : e->preferredHeight;
        const float flexible = horizontal ? e->flexibleWidth : e->flexibleHeight;
        // An override replaces the measured value, even with a smaller one, and zero counts as an
        // override.
        if (min >= 0.0f)
            sizes.min = min;
        if (preferred >= 0.0f)
            sizes.preferred = preferred;
        if (flexible >= 0.0f)
            sizes.flexible = flexible;
    }
    // A minimum of 100 with a preferred size of 60 gives a preferred size of 100.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

}  // namespace engine::ui
