/*
 * Builds each vibration value up from its own previous value, scaled by frame time so the climb
 * does not depend on frame rate. Both values keep their progress in fields between calls.
 */
#include "kit/haptics/BaseContinuousHapticsController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

float BaseContinuousHapticsController::CalculateHapticIntensity() {
    // Each call advances the value, so a second call in one frame adds another step. A multiplier
    // of 0.5 over 0.02 s adds 0.01.
    _HapticIntensityCurrentValue = ClampInto(
        _HapticIntensityCurrentValue + _HapticIntesitySpeedMultiplier * engine::Time::deltaTime(),
        _HapticIntensityStartValue, _HapticIntensityMaxValue);
    return _HapticIntensityCurrentValue;
}

float BaseContinuousHapticsController::CalculateHapticSharpness() {
    _HapticSharpnessCurrentValue = ClampInto(
        _HapticSharpnessCurrentValue + _HapticSharpnessSpeedMultiplier * engine::Time::deltaTime(),
        _HapticSharpnessStartValue, _HapticSharpnessMaxValue);
    return _HapticSharpnessCurrentValue;
}

namespace {
const engine::ComponentRegistration<BaseContinuousHapticsController> registration(
    "BaseContinuousHapticsController",
    [](BaseContinuousHapticsController& controller, const engine::FieldReader& fields) {
        BaseHapticsController::ReadFields(controller, fields);
    });
}  // namespace
