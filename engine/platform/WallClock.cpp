/*
 * Works out the present time from one shared state: a base, taken from the system or from a start
 * plus elapsed engine time, and an offset added last. Switching the base leaves the offset as it
 * was.
 */
#include "engine/platform/WallClock.h"

#include <cmath>

namespace engine {
namespace {

struct WallClockState {
    const Clock* clock = nullptr;  // null: system time
    DateTime start;
    double clockAtStart = 0.0;
    int64_t offsetTicks = 0;
};

WallClockState& state() {
    static WallClockState instance;
    return instance;
}

// Rounds to the nearest tick, so that repeated Advance calls add up as exact integers.
int64_t SecondsToTicks(double seconds) {
    return static_cast<int64_t>(std::llround(seconds * DateTime::TicksPerSecond));
}

}  // namespace

DateTime WallClock::Now() {
    const WallClockState& s = state();
    DateTime base = s.clock ? s.start.AddSeconds(s.clock->Now() - s.clockAtStart)
                            : DateTime::FromSystemTime(std::chrono::system_clock::now());
    return DateTime::FromUtcTicks(base.UtcTicks() + s.offsetTicks);
}

void WallClock::FollowSystemTime() {
    state().clock = nullptr;
}

void WallClock::FollowClock(const Clock& clock, DateTime start) {
    WallClockState& s = state();
    s.clock = &clock;
    s.start = start;
    // Sampled here so that Now begins at start, whatever the clock already reads.
    s.clockAtStart = clock.Now();
}

void WallClock::Advance(double seconds) {
    state().offsetTicks += SecondsToTicks(seconds);
}

double WallClock::OffsetSeconds() {
    return static_cast<double>(state().offsetTicks) / DateTime::TicksPerSecond;
}

void WallClock::SetOffsetSeconds(double seconds) {
    state().offsetTicks = SecondsToTicks(seconds);
}

}  // namespace engine
