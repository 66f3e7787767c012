#pragma once
// Turns its object about its own z axis at `speed` degrees a second, clockwise on screen
// (spinners, sunbursts), by the frame time.

#include "engine/core/Component.h"

class AutoRotateBehaviour final : public engine::Component {
public:
    float speed = 15.0f;

    void Update() override;
};
