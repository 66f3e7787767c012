/*
 * Checks wall time, taken either from the system or from an engine clock tied to a start date,
 * with an adjustable offset added on top, and the DateTime arithmetic beneath it.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class WallClockTest : public ::testing::Test {
protected:
    ~WallClockTest() override {
        // Source and offset are static, so without this reset one test's time would leak into the
        // next.
        WallClock::FollowSystemTime();
        WallClock::SetOffsetSeconds(0);
    }
};

TEST_F(WallClockTest, FollowsAnEngineClockAndItsOffset) {
    VirtualClock clock;
    clock.Advance(100.0);  // whatever the clock said before does not count
    const DateTime start = DateTime::FromUtc(2024, 3, 31, 0, 59, 30);
    WallClock::FollowClock(clock, start);
    EXPECT_EQ(WallClock::Now(), start);

    clock.Advance(1.5);
    EXPECT_EQ(WallClock::Now(), start.AddSeconds(1.5));

    WallClock::Advance(3600);  // the scenario driver's `clock +3600`
    WallClock::Advance(-0.5);
    // 3600 - 0.5 gives 3599.5; the 1.5 s the engine clock has run bring the total to 3601.
    EXPECT_DOUBLE_EQ(WallClock::OffsetSeconds(), 3599.5);
    EXPECT_DOUBLE_EQ(WallClock::Now().SecondsSince(start), 3601.0);
}

TEST_F(WallClockTest, SystemTimeIsTheDefault) {
    const DateTime before = DateTime::FromSystemTime(std::chrono::system_clock::now());
    WallClock::SetOffsetSeconds(86400);
    const double ahead = WallClock::Now().SecondsSince(before);
    EXPECT_GE(ahead, 86400.0);
    // Allows a minute between the two readings of the system clock.
    EXPECT_LT(ahead, 86460.0);
}

TEST(DateTimeTest, CalendarAndTickScale) {
    EXPECT_EQ(DateTime::FromUtc(1970, 1, 1).UtcTicks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromUtc(1, 1, 1).UtcTicks(), 0);
    // A second has 10,000,000 ticks, so this adds up to the last tick of year 9999.
    EXPECT_EQ(DateTime::FromUtc(9999, 12, 31, 23, 59, 59).UtcTicks() + 9'999'999,
              DateTime::MaxTicks);
    EXPECT_EQ(DateTime::FromUtc(2024, 2, 29).AddSeconds(86400), DateTime::FromUtc(2024, 3, 1));
    EXPECT_DOUBLE_EQ(DateTime::FromUtc(2000, 1, 1).SecondsSince(DateTime::FromUtc(2000, 1, 2)),
                     -86400.0);
}

}  // namespace
}  // namespace engine
