/*
 * Drives one vibration at a time through the engine's haptics calls, with `_isHapticActive`
 * recording whether this controller has one running. Repeated impact calls start the vibration and
 * then feed it values from the variant's two calculation methods, while a custom impact hands that
 * feeding to a tween. Both end in `StopHaptic`, which stops the tween, clears the flag and puts
 * the current values back to the start values, so the next impact begins afresh.
 */
#include "kit/haptics/BaseHapticsController.h"

#include <algorithm>

#include "engine/core/FieldReader.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "kit/haptics/HapticState.h"

namespace {
// Seconds: long enough that a continuous vibration runs until it is stopped.
constexpr float kContinuousDuration = 100.0f;
}  // namespace

// Sets the limits and speeds and moves the current values to the new start. A vibration already
// running is neither stopped nor sent the new values here.
void BaseHapticsController::Initialize(float intensityStart, float intensityMax,
                                       float intensitySpeedMultiplier, float sharpnessStart,
                                       float sharpnessMax, float sharpnessSpeedMultiplier) {
    _HapticIntensityStartValue = intensityStart;
    _HapticIntensityMaxValue = intensityMax;
    _HapticIntesitySpeedMultiplier = intensitySpeedMultiplier;
    _HapticSharpnessStartValue = sharpnessStart;
    _HapticSharpnessMaxValue = sharpnessMax;
    _HapticSharpnessSpeedMultiplier = sharpnessSpeedMultiplier;
    ResetCurrentValues();
}

// Meant to be called repeatedly. The first call sends the start values without asking the variant;
// from the second on, the flag sends control to the calculation methods.
void BaseHapticsController::GiveHapticImpact() {
    if (!HapticState::GetHapticState()) {
        StopHaptic();
        return;
    }
    if (_isHapticActive) {
        const float intensity = CalculateHapticIntensity();
        const float sharpness = CalculateHapticSharpness();
        engine::Haptics::UpdateContinuous(intensity, sharpness);
        return;
    }
    _isHapticActive = true;
    engine::Haptics::StartContinuous(_HapticIntensityStartValue, _HapticSharpnessStartValue,
                                     kContinuousDuration);
}

void BaseHapticsController::StopHaptic() {
    // A custom ramp under way would go on sending values to a stopped vibration.
    customImpact_.Kill();
    if (!_isHapticActive)
        return;
    // State is cleared before the library is told to stop, and the check above keeps a second stop
    // from reaching the library.
    ResetHapticState();
    engine::Haptics::StopContinuous();
}

void BaseHapticsController::ResetHapticState() {
    _isHapticActive = false;
    ResetCurrentValues();
}

// Stores the limits without sending anything; a running vibration can reflect them only through a
// later calculation.
void BaseHapticsController::ChangeImpactValue(float intensity, float sharpness) {
    _HapticIntensityMaxValue = intensity;
    _HapticSharpnessMaxValue = sharpness;
}

void BaseHapticsController::ChangeMaxSharpness(float value) {
    _HapticSharpnessMaxValue = value;
}

void BaseHapticsController::ChangeMaxIntensity(float value) {
    _HapticIntensityMaxValue = value;
}

void BaseHapticsController::PlayTransientImpact(float intensity, float sharpness) {
    if (HapticState::GetHapticState() && engine::Haptics::IsIOS())
        engine::Haptics::PlayTransient(intensity, sharpness);
}

void BaseHapticsController::PlayCustomImpact(float startIntensity, float endIntensity,
                                             float startSharpness, float endSharpness,
                                             float duration) {
    if (!HapticState::GetHapticState())
        return;
    // An earlier ramp must end first, or two tweens would send competing values to the same
    // vibration.
    customImpact_.Kill();
    engine::Haptics::StartContinuous(startIntensity, startSharpness, duration);
    // Without the flag, `StopHaptic` would return early at the end of the ramp and leave the
    // library's vibration alone.
    _isHapticActive = true;
    customImpact_ =
        engine::Tweens::Float(0.0f, 1.0f, duration,
                              [=](float v) {
                                  // Both values follow one eased fraction. Halfway through the
                                  // duration the ease gives 0.25, so an intensity going from 20 to
                                  // 80 is sent as 20 + 60 * 0.25 = 35.
                                  v = std::clamp(v, 0.0f, 1.0f);
                                  engine::Haptics::UpdateContinuous(
                                      startIntensity + (endIntensity - startIntensity) * v,
                                      startSharpness + (endSharpness - startSharpness) * v);
                              })
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this] { StopHaptic(); })
            .SetLink(*this);
}

void BaseHapticsController::OnDisable() {
    StopHaptic();
}

float BaseHapticsController::ClampInto(float value, float start, float max) {
    // The lower bound is applied last, so it wins: value 70 with start 50 and max 30 becomes 30,
    // then 50.
    return std::max(std::min(value, max), start);
}

void BaseHapticsController::ResetCurrentValues() {
    _HapticIntensityCurrentValue = _HapticIntensityStartValue;
    _HapticSharpnessCurrentValue = _HapticSharpnessStartValue;
}

void BaseHapticsController::ReadFields(BaseHapticsController& c, const engine::FieldReader& f) {
    c._HapticIntensityStartValue =
        f.Float("_HapticIntensityStartValue", c._HapticIntensityStartValue);
    c._HapticIntensityMaxValue = f.Float("_HapticIntensityMaxValue", c._HapticIntensityMaxValue);
    // The key must match the authored data letter for letter, so respelling it would lose the
    // authored speed.
    c._HapticIntesitySpeedMultiplier =
        f.Float("_HapticIntesitySpeedMultiplier", c._HapticIntesitySpeedMultiplier);
    c._HapticSharpnessStartValue =
        f.Float("_HapticSharpnessStartValue", c._HapticSharpnessStartValue);
    c._HapticSharpnessMaxValue = f.Float("_HapticSharpnessMaxValue", c._HapticSharpnessMaxValue);
    c._HapticSharpnessSpeedMultiplier =
        f.Float("_HapticSharpnessSpeedMultiplier", c._HapticSharpnessSpeedMultiplier);
}
