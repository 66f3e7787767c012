#pragma once
// The part of a tween that knows what it animates: it reads the start value when the tween
// starts playing and writes the value for a given progress. The tween's clock, loops, delay and
// callbacks live in TweenState and TweenPlayback; drivers know nothing of time.

#include "engine/tween/Ease.h"

namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Reads the start value. With `relative` the end given at creation is an offset from it.
    virtual void Capture(bool relative) = 0;
    // Writes the value at `progress` through one cycle (0 to 1; a yoyo's return pass arrives
    // already mirrored). `cycle` counts the completed cycles of an incremental loop, 0 otherwise:
    // each one moves the whole range on by the tween's change.
    virtual void Apply(float progress, Ease ease, int cycle) = 0;
};

// The value between `a` and `b` at `k`, written so that k = 0 gives exactly `a` and k = 1 exactly
// `b`: a + (b - a) * k can miss `b` by a rounding step, and a tween has to land on its end value.
template <class T>
T Mix(const T& a, const T& b, float k) {
    return a * (1.0f - k) + b * k;
}

}  // namespace engine
