#include <gtest/gtest.h>

#include "engine/platform/WindowClock.h"

namespace {

TEST(WindowClockTest, StandsStillInTheBackgroundAndResumesWithoutAJump) {
    engine::VirtualClock real;
    engine::WindowClock clock(real);
    real.Advance(2.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 2.0);
    clock.SetPaused(true);
    real.Advance(30.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 2.0);
    clock.SetPaused(true);  // told twice: still the first moment
    clock.SetPaused(false);
    EXPECT_DOUBLE_EQ(clock.Now(), 2.0);
    real.Advance(0.5);
    EXPECT_DOUBLE_EQ(clock.Now(), 2.5);
    // A second stay in the background adds to the first.
    clock.SetPaused(true);
    real.Advance(10.0);
    clock.SetPaused(false);
    real.Advance(1.0);
    EXPECT_DOUBLE_EQ(clock.Now(), 3.5);
}

}  // namespace
