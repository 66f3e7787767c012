#pragma once
// A continuous vibration that grows while it is held: called every frame, intensity and
// sharpness climb by their speed multipliers per second up to their maxima.

#include "kit/haptics/BaseHapticsController.h"

class BaseContinuousHapticsController final : public BaseHapticsController {
public:
    void PlayHaptic() { GiveHapticImpact(); }

    float CalculateHapticIntensity() override;
    float CalculateHapticSharpness() override;
};
