#include "kit/format/Countdown.h"

#include <limits>

#include <gtest/gtest.h>

namespace VeskKit::Format {
namespace {

// The remaining time is rounded once, then split: no part can read 60.
TEST(CountdownTest, RoundsTheRemainingTimeOnceThenSplitsIt) {
    const std::pair<double, const char*> cases[] = {
        {1799.6, "30:00"},
        {1799.4, "29:59"},
        {59.5, "01:00"},
        {59.49, "00:59"},
        {0.5, "00:01"},
        {0.4, "00:00"},
        {0.0, "00:00"},
        {-12.0, "00:00"},
        {3600.0, "60:00"},
        {5999.5, "100:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
    };
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(MinutesSecondsText(remaining), text) << remaining;

    const CountdownParts parts = SplitCountdown(7322.6);  // 2 h 2 min 2.6 s
    EXPECT_EQ(parts.totalSeconds, 7323);
    EXPECT_EQ(parts.hours, 2);
    EXPECT_EQ(parts.minutes, 2);
    EXPECT_EQ(parts.seconds, 3);
    EXPECT_EQ(SplitCountdown(1e300).totalSeconds, 1'000'000'000);
}

// The timed coin rewards' texts split the same rounded time.
TEST(CountdownTest, HoursTextsSplitTheSameRoundedTime) {
    EXPECT_EQ(HoursMinutesSecondsText(3599.6), "01:00:00");
    EXPECT_EQ(HoursMinutesSecondsText(21599.0), "05:59:59");
    EXPECT_EQ(HoursMinutesSecondsText(-1.0), "00:00:00");
    EXPECT_EQ(HoursMinutesText(14399.0), "3h 59m");  // the seconds dropped, not rounded up
    EXPECT_EQ(HoursMinutesText(14399.6), "4h 0m");
    EXPECT_EQ(HoursMinutesText(59.0), "0h 0m");
}

}  // namespace
}  // namespace VeskKit::Format
