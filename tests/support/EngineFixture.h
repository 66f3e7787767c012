#pragma once
// A headless engine on a virtual clock for tests: RunFrames advances the clock by one frame
// length and runs the loop, so timed behaviour is exact and instant.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void RunFrames(int count, double frameSeconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(frameSeconds);
            engine.Tick();
        }
    }
    // Runs frames until `seconds` of real time have passed.
    void RunSeconds(double seconds, double frameSeconds = kFrame) {
        RunFrames(static_cast<int>(seconds / frameSeconds + 0.5), frameSeconds);
    }

    engine::VirtualClock clock;
    engine::Engine engine{clock};
};

}  // namespace testing_support
