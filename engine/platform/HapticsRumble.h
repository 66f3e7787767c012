#pragma once
// Haptics as game-controller rumble through SDL: each feedback type is a short pulse of the two
// motors, continuous haptics hold a rumble whose strength follows the intensity, and patterns
// play as one pulse of their average strength for their whole length (SDL rumbles one level at a
// time). With no controller connected nothing is felt; the request is still in the record.

#include <memory>

#include "engine/platform/Haptics.h"

namespace engine {

struct RumblePulse {
    float low = 0.0f;   // low-frequency motor, 0..1
    float high = 0.0f;  // high-frequency motor, 0..1
    int milliseconds = 0;
};

// The pulse a feedback type is played as.
RumblePulse RumbleFor(HapticFeedback feedback);
// The pulse a continuous haptic of this intensity and sharpness (0..100) is held at: intensity
// sets the strength, sharpness moves it from the low towards the high motor.
RumblePulse RumbleFor(float intensity, float sharpness, float seconds);

// Opens the first game controller SDL finds (now or when one is plugged in later).
std::unique_ptr<HapticsBackend> MakeRumbleHaptics();

}  // namespace engine
