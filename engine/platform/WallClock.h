#pragma once
// "Now" as the game sees it, for saved timers and countdowns (lives refill, free coins).
//
// By default it follows the system clock. Headless runs and tests make it follow an engine clock
// from a fixed start instead, so that it moves with the virtual clock and runs are repeatable.
// On top of either, an offset moves "now" (the scenario driver's `clock +SECONDS`, tests of
// timers that span hours). Main thread only.

#include "engine/core/Clock.h"
#include "engine/platform/DateTime.h"

namespace engine {

class WallClock {
public:
    static DateTime Now();

    static void FollowSystemTime();
    // Now = start + (clock.Now() - clock.Now() at this call) + offset. The clock is not owned:
    // call FollowSystemTime before it goes away.
    static void FollowClock(const Clock& clock, DateTime start);

    // Moves "now" forward (or back, when negative) by `seconds` from here on.
    static void Advance(double seconds);
    static double OffsetSeconds();
    static void SetOffsetSeconds(double seconds);
};

}  // namespace engine
