#pragma once
// The window's clock: real time that stands still while the game is in the background (the window
// lost focus), as a phone's game clock does, and comes back without a jump when it returns.

#include "engine/core/Clock.h"

namespace engine {

class WindowClock final : public Clock {
public:
    // Follows `source` (the steady clock by default); the source must outlive this clock.
    explicit WindowClock(const Clock& source) : source_(source) {}
    WindowClock() : source_(steady_) {}

    double Now() const override { return paused_ ? pausedAt_ : source_.Now() - away_; }
    void SetPaused(bool paused) {
        if (paused == paused_)
            return;
        if (paused)
            pausedAt_ = Now();
        else
            away_ = source_.Now() - pausedAt_;
        paused_ = paused;
    }
    bool paused() const { return paused_; }

private:
    SteadyClock steady_;
    const Clock& source_;
    bool paused_ = false;
    double pausedAt_ = 0.0;
    double away_ = 0.0;  // real time spent in the background, all told
};

}  // namespace engine
