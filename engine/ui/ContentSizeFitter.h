#pragma once
// Sizes its own element to what the content needs (its layout group's children, its label's
// text), on either axis: a list that grows with its items inside a scroll view, a badge that
// grows with its number. Runs in the layout pass before the element resolves its rectangle.

#include "engine/ui/LayoutSizes.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public UiBehaviour {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the element's sizeDelta inside `parentRect` (the width first: the height may depend
    // on it).
    void Fit(RectTransform& self, const UiRect& parentRect, LayoutMeasure& measure) const;
};

}  // namespace engine::ui
