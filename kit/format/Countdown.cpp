#include "kit/format/Countdown.h"

#include <cmath>

#include "kit/format/StringFormat.h"

namespace VeskKit::Format {

namespace {

// Past this a countdown is a mistake upstream (a date-time far off); clamped so the conversion
// to an integer stays defined. About 31 years.
constexpr double kLongestCountdown = 1.0e9;

}  // namespace

CountdownParts SplitCountdown(double remainingSeconds) {
    CountdownParts parts;
    if (!(remainingSeconds > 0.0))  // negative, zero or not a number
        return parts;
    parts.totalSeconds =
        static_cast<int64_t>(std::round(std::fmin(remainingSeconds, kLongestCountdown)));
    parts.hours = parts.totalSeconds / 3600;
    parts.minutes = static_cast<int>(parts.totalSeconds / 60 % 60);
    parts.seconds = static_cast<int>(parts.totalSeconds % 60);
    return parts;
}

std::string MinutesSecondsText(double remainingSeconds) {
    const CountdownParts parts = SplitCountdown(remainingSeconds);
    return StringFormat("{0:00}:{1:00}", parts.totalSeconds / 60, parts.seconds);
}

std::string HoursMinutesSecondsText(double remainingSeconds) {
    const CountdownParts parts = SplitCountdown(remainingSeconds);
    return StringFormat("{0:00}:{1:00}:{2:00}", parts.hours, parts.minutes, parts.seconds);
}

std::string HoursMinutesText(double remainingSeconds) {
    const CountdownParts parts = SplitCountdown(remainingSeconds);
    return StringFormat("{0:0}h {1:0}m", parts.hours, parts.minutes);
}

}  // namespace VeskKit::Format
