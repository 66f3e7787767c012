#pragma once
// Real time that stands still while the game is in the background (the window lost focus), as a
// phone's game clock does; time comes back without a jump when it returns.

#include "engine/core/Clock.h"

class PausableClock final : public engine::Clock {
public:
    double Now() const override { return paused_ ? pausedAt_ : real_.Now() - away_; }
    void SetPaused(bool paused) {
        if (paused == paused_)
            return;
        if (paused)
            pausedAt_ = Now();
        else
            away_ = real_.Now() - pausedAt_;
        paused_ = paused;
    }
    bool paused() const { return paused_; }

private:
    engine::SteadyClock real_;
    bool paused_ = false;
    double pausedAt_ = 0.0;
    double away_ = 0.0;  // total real time spent paused
};
