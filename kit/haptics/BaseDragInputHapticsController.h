#pragma once
// A continuous vibration that follows a drag: intensity and sharpness sit between their start
// values and maxima in proportion to the drag amount (0 to 1) of the latest call.

#include "kit/haptics/BaseHapticsController.h"

class BaseDragInputHapticsController final : public BaseHapticsController {
public:
    // The last drag amount.
    float _HapticDelta = 0.0f;

    void PlayHaptic(float inputMovement) {
        _HapticDelta = inputMovement;
        GiveHapticImpact();
    }

    float CalculateHapticIntensity() override;
    float CalculateHapticSharpness() override;
};
