#pragma once
// A moment of wall-clock time, as the game's saved timers and countdowns use it.
//
// It is held as the UTC instant in 100-nanosecond ticks since midnight, 1 January of year 1 (the
// tick scale the saved date-times use); the device's time zone only matters for showing it.
// Keeping the instant rather than local wall-clock fields means differences are true elapsed time
// even across a daylight-saving change, and a stored moment reads back to the tick in any zone.

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

namespace engine {

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks of 1970-01-01T00:00:00 UTC.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
    // The last tick of 31 December 9999, the end of the representable range.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    static constexpr DateTime FromUtcTicks(int64_t ticks) { return DateTime(ticks); }
    static DateTime FromSystemTime(std::chrono::system_clock::time_point time);
    // A UTC calendar moment (proleptic Gregorian calendar).
    static DateTime FromUtc(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0);

    constexpr int64_t UtcTicks() const { return ticks_; }

    DateTime AddSeconds(double seconds) const;
    // The moment `seconds` later, when it is one the type holds (years 1 to 9999); nullopt for
    // one outside, or a number of seconds that is not finite.
    std::optional<DateTime> TryAddSeconds(double seconds) const;
    // Elapsed seconds from `earlier` to this moment (negative when `earlier` is later).
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
    }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace engine
