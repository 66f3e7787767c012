#pragma once
// Countdown texts. Every countdown of the game (the boss clock, the lives refill, the timed coin
// rewards) shows its remaining time through here, so that all of them read alike.
//
// The remaining time is rounded to whole seconds once, and only then split into hours, minutes
// and seconds. Rounding each part on its own instead (formatting fractional minutes and seconds
// with two-digit patterns) shows 1799.6 s as "29:60" and 59.5 s as "01:60".

#include <cstdint>
#include <string>

namespace VeskKit::Format {

struct CountdownParts {
    int64_t totalSeconds = 0;  // the remaining time in whole seconds, never below 0
    int64_t hours = 0;
    int minutes = 0;  // within the hour
    int seconds = 0;  // within the minute
};

// `remainingSeconds` rounded to the nearest whole second (halves away from zero); time already
// over (negative, or not a number) counts as 0.
CountdownParts SplitCountdown(double remainingSeconds);

// "{0:00}:{1:00}": whole minutes (all of them, past an hour too) and seconds. 1799.6 reads
// "30:00", 59.5 reads "01:00", 0.4 and anything below reads "00:00".
std::string MinutesSecondsText(double remainingSeconds);

// "{0:00}:{1:00}:{2:00}": hours, minutes and seconds (the free coins' countdown).
std::string HoursMinutesSecondsText(double remainingSeconds);

// "{0:0}h {1:0}m": hours and minutes, the seconds dropped (the ad coin multiplier's countdown).
std::string HoursMinutesText(double remainingSeconds);

}  // namespace VeskKit::Format
