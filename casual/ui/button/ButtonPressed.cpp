/*
 * Relays a button's pointer events to triggers on an animator. OnEnable adds two listeners and
 * keeps their tokens, which OnDisable needs to take them off again. Trigger is the single way to
 * the animator and does nothing when that link is empty.
 */
#include "casual/ui/button/ButtonPressed.h"

#include "engine/core/ComponentRegistry.h"

const int ButtonPressed::ButtonPressedKey = engine::ui::Animator::StringToHash("Pressed");
const int ButtonPressed::ButtonDefaultKey = engine::ui::Animator::StringToHash("Default");
const int ButtonPressed::ButtonInactiveKey = engine::ui::Animator::StringToHash("Inactive");

void ButtonPressed::OnEnable() {
    if (engine::ui::Button* button = _button.Get()) {
        // The listeners capture this, so they must not stay on the button after the component is
        // gone.
        downToken_ = button->onPointerDown.Add([this] { Trigger(ButtonPressedKey); });
        upToken_ = button->onPointerUp.Add([this] { Trigger(ButtonDefaultKey); });
    }
    // Outside the check above, so the default look is triggered even with no button linked.
    Trigger(ButtonDefaultKey);
}

void ButtonPressed::OnDisable() {
    if (engine::ui::Button* button = _button.Get()) {
        button->onPointerDown.Remove(downToken_);
        button->onPointerUp.Remove(upToken_);
    }
}

void ButtonPressed::PlayInactiveAnimation() {
    Trigger(ButtonInactiveKey);
}

void ButtonPressed::PlayDefaultAnimation() {
    Trigger(ButtonDefaultKey);
}

void ButtonPressed::Trigger(int key) {
    if (engine::ui::Animator* animator = _buttonAnimator.Get())
        animator->SetTrigger(key);
}

namespace {

const engine::ComponentRegistration<ButtonPressed> registration(
    "ButtonPressed", [](ButtonPressed& pressed, const engine::FieldReader& fields) {
        fields.Link("_buttonAnimator", pressed._buttonAnimator);
        fields.Link("_button", pressed._button);
    });

}  // namespace
