/*
 * Converts system time and calendar fields to ticks by way of the Unix epoch, and shifts moments
 * by fractional seconds.
 */
#include "engine/platform/DateTime.h"

#include <cmath>

namespace engine {

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch =
        std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
    // One tick is 100 ns, and the division drops the remainder: 250 ns after the epoch gives 2
    // ticks.
    return FromUtcTicks(UnixEpochTicks + sinceEpoch / 100);
}

DateTime DateTime::FromUtc(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // For 2 January 1970, 00:00:01, days is 1 and seconds 86,401.
    const int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return FromUtcTicks(UnixEpochTicks + seconds * TicksPerSecond);
}

std::optional<DateTime> DateTime::TryAddSeconds(double seconds) const {
    // In doubles first: the tick count of a wild number of seconds overflows an int64.
    const double ticks = double(ticks_) + seconds * double(TicksPerSecond);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(ticks >= 0.0 && ticks <= double(MaxTicks)))
        return std::nullopt;
    return AddSeconds(seconds);
}

// Rounds to the nearest tick and checks no range; use TryAddSeconds for unbounded input.
DateTime DateTime::AddSeconds(double seconds) const {
    return FromUtcTicks(ticks_ + static_cast<int64_t>(std::llround(seconds * TicksPerSecond)));
}

}  // namespace engine
