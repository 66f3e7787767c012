#pragma once
// A value between minValue and maxValue shown by a fill bar and a handle, and set by pressing or
// dragging along the slider. The fill rectangle's anchors grow from the starting edge to the
// value, the handle's anchors sit at the value, so fill and handle follow whatever rectangles
// their parents have. The pointer is read in the handle's parent (the handle's slide area), or
// the fill's parent without a handle.

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    Slider() { pressedScale = 1.0f; }

    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    // Heard when the value changes, from code or a finger.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEvent& e) override;
    bool TakesDrag(glm::vec2 /*direction*/) const override { return true; }
    void OnDrag(const PointerEvent& e) override;
    void OnEnable() override;

private:
    float Clamped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);
    int AxisOf() const;
    bool Reversed() const;

    float value_ = 0.0f;
};

}  // namespace engine::ui
