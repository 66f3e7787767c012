#pragma once
// Named impact strengths mapped to the haptics library's feedback types, each played only while
// the player's vibration setting is on.

#include "engine/platform/Haptics.h"

class HapticImpact {
public:
    static void LowHapticImpact() { Impact(engine::HapticFeedback::LightImpact); }
    static void MediumHapticImpact() { Impact(engine::HapticFeedback::Selection); }
    static void HeavyHapticImpact() { Impact(engine::HapticFeedback::HeavyImpact); }
    static void SuccessImpact() { Impact(engine::HapticFeedback::Success); }
    static void SoftImpact() { Impact(engine::HapticFeedback::SoftImpact); }
    static void FailureImpact() { Impact(engine::HapticFeedback::Failure); }
    static void WarningHapticImpact() { Impact(engine::HapticFeedback::Warning); }

    static void Impact(engine::HapticFeedback feedback);
};
