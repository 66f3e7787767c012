#pragma once
// A glow sweeping across a button: after `startDelay` the glow crosses from its own place (`xPos`,
// taken when the component is made) to the mirrored place twice, then rests `inBetweenDelay`, and
// so on for as long as the object is enabled. The glow's parent usually masks it to the button.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

class AnimateGlow final : public engine::Component {
public:
    engine::Handle<engine::GameObject> glow;
    float time = 0.3f;
    float startDelay = 0.5f;
    float inBetweenDelay = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween _glowAnimSequence;
    float xPos = 0.0f;
};
