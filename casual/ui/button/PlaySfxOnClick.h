#pragma once
// Makes the button on its own object play a sound and a haptic tap when pressed: its own sound
// type, the medium tap (unless switched off), then the click. Every button of every view carries
// one; `{"type": "PlaySfxOnClick"}` beside the button is all a plain button needs.

#include "casual/sounds/SoundType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {
class Button;
}

class PlaySfxOnClick final : public engine::Component {
public:
    SoundType soundType = SoundType::ButtonClick;
    bool useHaptic = true;
    engine::Handle<engine::ui::Button> button;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    int clickToken_ = 0;
};
