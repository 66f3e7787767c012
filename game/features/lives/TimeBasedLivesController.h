#pragma once
// The lives refill interval as a lives display measures it: from the start stored under
// "FREE_LIVES_TIME_KEY" (now when absent or unreadable) to the wall clock. Plain and cheap; each
// display makes its own when it is shown. Nothing is written here.

#include "engine/platform/DateTime.h"

class TimeBasedLivesController {
public:
    TimeBasedLivesController();

    // Seconds left of the current interval; negative once it is over (not clamped).
    float RemainingTimeFreeLives();

    engine::DateTime _freeLivesStartTime;
};
