/*
 * Maps the stored drag amount straight onto the intensity and sharpness ranges. PlayHaptic stores
 * the amount before it calls GiveHapticImpact, so both calculations can use the latest one.
 */
#include "kit/haptics/BaseDragInputHapticsController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"

namespace {
// Linear blend: start 0.2, max 1.0 and amount 0.5 give 0.6. Amounts outside 0 to 1 count as the
// nearer end.
float Follow(float start, float max, float amount) {
    return start + (max - start) * std::clamp(amount, 0.0f, 1.0f);
}
}  // namespace

float BaseDragInputHapticsController::CalculateHapticIntensity() {
    // The previous value plays no part, so the result falls again when the drag shrinks.
    _HapticIntensityCurrentValue =
        ClampInto(Follow(_HapticIntensityStartValue, _HapticIntensityMaxValue, _HapticDelta),
                  _HapticIntensityStartValue, _HapticIntensityMaxValue);
    return _HapticIntensityCurrentValue;
}

float BaseDragInputHapticsController::CalculateHapticSharpness() {
    _HapticSharpnessCurrentValue =
        ClampInto(Follow(_HapticSharpnessStartValue, _HapticSharpnessMaxValue, _HapticDelta),
                  _HapticSharpnessStartValue, _HapticSharpnessMaxValue);
    return _HapticSharpnessCurrentValue;
}

namespace {
const engine::ComponentRegistration<BaseDragInputHapticsController> registration(
    "BaseDragInputHapticsController",
    [](BaseDragInputHapticsController& controller, const engine::FieldReader& fields) {
        BaseHapticsController::ReadFields(controller, fields);
    });
}  // namespace
