/*
 * Sets an element's sizeDelta from the measured size of its content, one axis at a time, and
 * leaves an unconstrained axis untouched. The width is settled before the height is measured.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine::ui {

namespace {
// Fit calls this for constrained axes only, so anything but MinSize means the preferred size.
float Pick(FitMode mode, const AxisSizes& sizes) {
    return mode == FitMode::MinSize ? sizes.min : sizes.preferred;
}
}  // namespace

void ContentSizeFitter::Fit(RectTransform& self, const UiRect& parentRect,
                            LayoutMeasure& measure) const {
    // The part of the size that comes from the anchors. Stretched across a parent 400 wide, an
    // element that needs 250 gets a sizeDelta of 250 - 400 = -150.
    const glm::vec2 spread = parentRect.size * (self.anchorMax - self.anchorMin);
    if (horizontalFit != FitMode::Unconstrained) {
        const AxisSizes sizes = measure.Of(self, Axis::Horizontal, 0.0f);
        self.sizeDelta.x = Pick(horizontalFit, sizes) - spread.x;
    }
    if (verticalFit != FitMode::Unconstrained) {
        // Read after sizeDelta.x is set, so the height is measured for the new width; swapping the
        // two steps would measure against the old one.
        const float width = self.SizeIn(parentRect).x;
        const AxisSizes sizes = measure.Of(self, Axis::Vertical, width);
        self.sizeDelta.y = Pick(verticalFit, sizes) - spread.y;
    }
}

namespace {

FitMode ReadFit(const FieldReader& f, std::string_view key, FitMode fallback) {
    return ReadEnum<FitMode>(f, key,
                             {{"Unconstrained", FitMode::Unconstrained},
                              {"MinSize", FitMode::MinSize},
                              {"PreferredSize", FitMode::PreferredSize}},
                             fallback);
}

const ComponentRegistration<ContentSizeFitter> registration(
    "ContentSizeFitter", [](ContentSizeFitter& c, const FieldReader& f) {
        c.horizontalFit = ReadFit(f, "horizontalFit", c.horizontalFit);
        c.verticalFit = ReadFit(f, "verticalFit", c.verticalFit);
    });

}  // namespace
}  // namespace engine::ui
