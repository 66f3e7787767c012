#pragma once
// A button's pressed look played by its animator: the finger going down triggers "Pressed", going
// up (and the button being enabled) "Default"; the screen that owns the button can show it as
// "Inactive" and bring it back. The button's own press shrink is best switched off where this is
// used ("pressedScale": 1), or the two add up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

class ButtonPressed final : public engine::Component {
public:
    engine::Handle<engine::ui::Animator> _buttonAnimator;
    engine::Handle<engine::ui::Button> _button;

    void OnEnable() override;
    void OnDisable() override;

    void PlayInactiveAnimation();
    void PlayDefaultAnimation();

    static const int ButtonPressedKey;
    static const int ButtonDefaultKey;
    static const int ButtonInactiveKey;

private:
    void Trigger(int key);

    int downToken_ = 0;
    int upToken_ = 0;
};
