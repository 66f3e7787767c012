#pragma once
// Base of the controls a finger can press (Button, Slider): interactable or not, and how they
// look in each state. The state's tint multiplies everything drawn in the control's subtree
// (its background, its label, its icon), so a disabled button reads as disabled as a whole;
// pressing scales the subtree's drawing down around the pivot for feedback, without changing
// its layout or where fingers hit it: quickly in, and back out with a small overshoot, in real
// time so that a paused game still answers its buttons.
//
// A control is interactable when its own flag is set and no CanvasGroup above it says
// otherwise. A non-interactable control still takes presses, so that they do not fall through
// to what lies below, but does nothing with them.

#include <glm/vec4.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/Signal.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public UiBehaviour, public PointerHandler {
public:
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    glm::vec4 disabledColor{0.72f, 0.72f, 0.72f, 0.55f};
    float fadeDuration = 0.08f;  // seconds of real time between state tints
    float pressedScale = 0.93f;  // 1: no press feedback

    // Heard while interactable.
    Signal<> onPointerDown;
    Signal<> onPointerUp;

    bool IsInteractable() const;
    SelectionState state() const;
    // What the draw pass applies to the subtree this frame.
    const glm::vec4& tint() const { return tint_; }
    float drawScale() const { return drawScale_; }

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerMove(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Template fields shared by every control: "interactable", "normalColor", "pressedColor",
    // "disabledColor", "fadeDuration" and "pressedScale".
    void ReadSelectableFields(const FieldReader& f);

protected:
    bool IsPressedBy(long long pointer) const { return pressPointer_ == pointer; }

private:
    glm::vec4 TargetTint() const { return TintFor(state()); }
    glm::vec4 TintFor(SelectionState state) const;
    void SnapToState();
    // Starts the scale feedback towards the pressed or the released size.
    void AnimatePress(bool pressed);

    static constexpr long long kNoPointer = -1000000;
    long long pressPointer_ = kNoPointer;
    bool pointerOver_ = false;
    glm::vec4 tint_{1.0f};
    float drawScale_ = 1.0f;
    bool shownPressed_ = false;
    Tween pressTween_;
};

}  // namespace engine::ui
