#pragma once
// The first level's lesson: a hand slides from a pin two units to the left (to the slot the pin
// should go to), presses, and glides back, again and again until the level is won, when it
// hides at once. One loop: the slide (moveToEndDur), the press (0.5 s), then the release and the
// glide back together (moveToStartDur). It runs on the game's scaled time.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class TutorialController final : public engine::Component {
public:
    engine::Handle<engine::GameObject> startPosition;
    engine::Handle<engine::GameObject> hand;
    float moveToEndDur = 1.0f;
    float moveToStartDur = 0.5f;
    float handScaleAmount = 0.15f;
    engine::Ease easeMoveToEnd = engine::Ease::InOutSine;
    engine::Ease easeScale = engine::Ease::OutQuad;
    engine::Ease easeMoveToStart = engine::Ease::InOutSine;
    glm::vec3 endPosition{0.0f};
    // The running loop (the slide and what follows it).
    engine::Tween tutTween;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void TaskCompleted();

private:
    void Loop();

    glm::vec3 restScale_{1.0f};
    bool started_ = false;
};
