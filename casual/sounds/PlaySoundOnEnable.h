#pragma once
// Plays a sound each time its object is shown: a screen's jingle when the screen opens. The sound
// starts on the first frame the object is enabled, not in the enable call itself, so that an
// object enabled and disabled again within a frame (a view is built, then hidden until shown)
// makes no sound, and one shown right after plays once.

#include "casual/sounds/SoundType.h"
#include "engine/core/Component.h"

class PlaySoundOnEnable final : public engine::Component {
public:
    SoundType soundType = SoundType::ButtonClick;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool pending_ = false;
};
