#pragma once
// A closed range of two floats, as configuration assets author them.

namespace VeskKit::Utils {

struct ValueRange {
    float MinValue = 0.0f;
    float MaxValue = 0.0f;

    ValueRange() = default;
    ValueRange(float minValue, float maxValue) : MinValue(minValue), MaxValue(maxValue) {}
};

}  // namespace VeskKit::Utils
