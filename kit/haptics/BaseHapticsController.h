#pragma once
// Continuous vibrations whose intensity and sharpness (0–100) move between a start value and a
// maximum: the running vibration is started at the start values and each later call sends the
// values the variant works out (ramping up with time, or following a drag). Also a one-off
// custom ramp and an iOS transient. Everything obeys HapticState; with it off, a call stops a
// vibration that is running.
//
// The variants are components that authored content carries and drives; nothing in the current
// screens calls them.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class FieldReader;
}

class BaseHapticsController : public engine::Component {
public:
    float _HapticIntensityStartValue = 50.0f;
    float _HapticIntensityMaxValue = 100.0f;
    float _HapticIntesitySpeedMultiplier = 1.0f;
    float _HapticIntensityCurrentValue = 0.0f;
    float _HapticSharpnessStartValue = 0.0f;
    float _HapticSharpnessMaxValue = 30.0f;
    float _HapticSharpnessSpeedMultiplier = 0.5f;
    float _HapticSharpnessCurrentValue = 0.0f;
    bool _isHapticActive = false;

    // The next values to send to the running vibration (each variant's rule).
    virtual float CalculateHapticIntensity() = 0;
    virtual float CalculateHapticSharpness() = 0;

    void Initialize(float intensityStart, float intensityMax, float intensitySpeedMultiplier,
                    float sharpnessStart, float sharpnessMax, float sharpnessSpeedMultiplier);
    // Starts the continuous vibration, or sends it the next values when it is running.
    void GiveHapticImpact();
    void StopHaptic();
    // Both maxima.
    void ChangeImpactValue(float intensity, float sharpness);
    void ChangeMaxSharpness(float value);
    void ChangeMaxIntensity(float value);
    void PlayTransientImpact(float intensity, float sharpness);
    // A vibration of `duration` seconds moving from the start to the end values on an ease-in
    // curve, then stopped.
    void PlayCustomImpact(float startIntensity, float endIntensity, float startSharpness,
                          float endSharpness, float duration);
    // As StopHaptic, leaving the library's vibration as it is.
    void ResetHapticState();

    // A vibration still running when its owner goes stops with it.
    void OnDisable() override;

    // The authored fields every variant shares.
    static void ReadFields(BaseHapticsController& controller, const engine::FieldReader& fields);

protected:
    // `value` into [start, max]; a maximum below the start gives the start.
    static float ClampInto(float value, float start, float max);

private:
    void ResetCurrentValues();

    engine::Tween customImpact_;
};
