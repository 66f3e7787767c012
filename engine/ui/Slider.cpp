/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * positions become a 0..1 fraction, then a value, and arrive at Set like values from code; Set
 * limits and stores the value, updates the anchors and notifies. Press tracking and tint come from
 * Selectable, whose handlers the overrides here call first.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine::ui {

// The result indexes the x or y component of anchors, sizes and points.
int Slider::AxisOf() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft
               ? 0
               : 1;
}

bool Slider::Reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float Slider::Clamped(float value) const {
    // The range may be given backwards, and std::clamp needs its lower bound first.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero below. A backwards one works: from 10 to 0, a value of
    // 7.5 gives -2.5 / -10 = 0.25.
    if (maxValue == minValue)
        return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
    const float v = Clamped(value);
    const bool changed = v != value_;
    value_ = v;
    // Done even when the value is the same, since the range or direction may have changed, and
    // before the signal, so listeners find the anchors up to date.
    UpdateVisuals();
    if (changed && notify)
        onValueChanged.Fire(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetNormalizedValue(float normalized) {
    // A fraction outside 0..1 is caught by the clamp in Set.
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::UpdateVisuals() {
    const int a = AxisOf();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. Anchors on the other axis are
        // left alone.
        fill->anchorMin[a] = Reversed() ? 1.0f - n : 0.0f;
        fill->anchorMax[a] = Reversed() ? 1.0f : n;
    }
    if (RectTransform* handle = handleRect.Get()) {
        // Both anchors meet at one point, so the handle moves along the axis without being
        // stretched by its parent.
        handle->anchorMin[a] = handle->anchorMax[a] = Reversed() ? 1.0f - n : n;
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    RectTransform* track = handleRect ? handleRect.Get() : fillRect.Get();
    Transform* parent = track ? track->transform().Parent() : nullptr;
    RectTransform* area = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // Without a layout the rectangle has no meaningful size to measure the pointer against.
    if (!area || !area->laidOut())
        return;
    const int a = AxisOf();
    const UiRect& r = area->rect();
    if (r.size[a] <= 0.0f)
        return;
    // Subtracting the lower edge makes the distance start at 0: with an edge at -100 and a size of
    // 200, a pointer at -50 gives 0.25, or 0.75 when reversed.
    float n = (area->ScreenToLocalPoint(screen)[a] - r.min[a]) / r.size[a];
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    // The base records the press and fires onPointerDown before the value changes.
    Selectable::OnPointerDown(e);
    if (IsInteractable())
        SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    // Checked on each event, so a control disabled in the middle of a drag stops following the
    // finger.
    if (IsInteractable())
        SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The range fields are public and can change without passing through Set, so the value is
    // fitted to them again here, without a notification.
    value_ = Clamped(value_);
    UpdateVisuals();
}

namespace {

const ComponentRegistration<Slider> registration("Slider", [](Slider& s, const FieldReader& f) {
    s.ReadSelectableFields(f);
    f.Link("fillRect", s.fillRect);
    f.Link("handleRect", s.handleRect);
    s.direction = ReadEnum<SliderDirection>(f, "direction",
                                            {{"LeftToRight", SliderDirection::LeftToRight},
                                             {"RightToLeft", SliderDirection::RightToLeft},
                                             {"BottomToTop", SliderDirection::BottomToTop},
                                             {"TopToBottom", SliderDirection::TopToBottom}},
                                            s.direction);
    s.minValue = f.Float("minValue", s.minValue);
    s.maxValue = f.Float("maxValue", s.maxValue);
    s.wholeNumbers = f.Bool("wholeNumbers", s.wholeNumbers);
    // Must come after the range and wholeNumbers, which it is clamped and rounded by: against the
    // default maximum of 1, a value of 50 would be cut to 1.
    s.SetValueWithoutNotify(f.Float("value", s.value()));
});

}  // namespace
}  // namespace engine::ui
