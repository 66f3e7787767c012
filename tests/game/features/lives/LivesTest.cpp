/*
 * Checks how lives are spent, earned back over time and shown. The rule is first tested alone as a
 * calculation, then through the controller, the currency store and two displays. The wall clock
 * follows the virtual clock, so RunSeconds moves both, while WallClock::Advance jumps the wall
 * time alone, as when the player has been away. The displays share one stock and one stored
 * interval start, so a grant made by one changes what the other shows.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Label.h"
#include "game/features/lives/FreeLivesCountdown.h"
#include "game/features/lives/LivesController.h"
#include "game/features/lives/LivesEvents.h"
#include "game/features/lives/LivesRules.h"
#include "kit/configurations/Configs.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "support/EngineFixture.h"

namespace {

using VeskKit::Configurations::Configs;
using VeskKit::Configurations::Constants;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Database::DatabaseManager;
namespace EM = VeskKit::Events::EventManager;

TEST(LivesRulesTest, ACountdownGrantsWholeIntervalsWithinTheCap) {
    struct Case {
        double elapsed;
        int current;
        int earned;
    };
    // The grant is the number of whole intervals, held to the room left under the cap: 65 minutes
    // is 3900 s, or 2 intervals of 1800 s, and 3 lives leave room for 2. A stock of 7, already
    // above the cap, must give 0 and not a negative number.
    const Case cases[] = {
        {65 * 60, 3, 2},    // two whole intervals; the extra five minutes are dropped
        {10 * 3600, 1, 4},  // twenty intervals, capped at MaxLives
        {1799.9, 4, 0},    {1800, 4, 1}, {3 * 1800, 5, 0},
        {3 * 1800, 7, 0},  {-600, 0, 0},  // a clock moved back grants nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(lives::EarnedLives(c.elapsed, 1800.0f, c.current, 5), c.earned)
            << c.elapsed << " " << c.current;
    EXPECT_EQ(lives::EarnedLives(1e9, 0.0f, 0, 5), 0) << "an interval of no length grants nothing";
}

// The shipped configuration, a lives controller in a scene, a wall clock on the virtual clock.
class LivesTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        Configs::Load();
        // A fixed start time keeps the stored times the same in each run.
        engine::WallClock::FollowClock(clock, engine::DateTime::FromUtc(2026, 3, 1, 12));
        // The store, the configuration and the clock are in place before the controller is added,
        // and the frame after it lets it start.
        engine::GameObject::Create("Lives").AddComponent<LivesController>();
        RunFrames(1);
    }
    void TearDown() override {
        // The clock mode, its offset and the configurations are static and would carry over into
        // later tests.
        engine::WallClock::FollowSystemTime();
        engine::WallClock::SetOffsetSeconds(0.0);
        Configs::GameConfigs.reset();
        Configs::ViewConfigs.reset();
        Configs::knotfallConfig.reset();
        Configs::collectionConfig.reset();
        engine::Preferences::SetCurrent(nullptr);
    }
    static double Lives() { return CurrencyManager::GetCurrency(Currency::Lives); }
    static void SetLives(double lives) {
        // Adds the difference, which may be negative: going from 5 to 3 adds -2.
        CurrencyManager::AddCurrency(Currency::Lives, lives - Lives(), false);
    }
    static double SecondsSinceIntervalStart() {
        const engine::DateTime now = engine::WallClock::Now();
        // With no stored start the default is now, which gives 0 seconds.
        return now.SecondsSince(DatabaseManager::GetTime(Constants::FREE_LIVES_TIME_KEY, now));
    }

    engine::Preferences prefs;  // in memory
};

TEST_F(LivesTest, UsingALifeFromAFullStockStartsTheIntervalAndLaterUsesLeaveIt) {
    EXPECT_EQ(Lives(), 5.0);
    EXPECT_TRUE(EM::DoFireOnLivesUsedEvent(1));
    EXPECT_EQ(Lives(), 4.0);
    EXPECT_EQ(SecondsSinceIntervalStart(), 0.0);

    // 600 s is less than one interval of 1800 s, so no life is due yet.
    engine::WallClock::Advance(600);
    EXPECT_TRUE(EM::DoFireOnLivesUsedEvent(1));
    EXPECT_EQ(Lives(), 3.0);
    EXPECT_EQ(SecondsSinceIntervalStart(), 600.0) << "the interval keeps its start";

    // With an empty stock the use is refused and the stock does not go below 0.
    SetLives(0);
    EXPECT_FALSE(EM::DoFireOnLivesUsedEvent(1));
    EXPECT_EQ(Lives(), 0.0);
}

// A component to run a display's countdown on.
class DisplayHost final : public engine::Component {};

TEST_F(LivesTest, ACountdownShowsTheTimeLeftAndAtItsEndGrantsOnceForAllDisplays) {
    SetLives(3);
    // The interval began 1790.3 s ago, so 9.7 s of its 1800 are left. The label rounds up to whole
    // seconds: 9.7 reads 00:10, and 4.7 five seconds later reads 00:05.
    DatabaseManager::SetTime(Constants::FREE_LIVES_TIME_KEY,
                             engine::WallClock::Now().AddSeconds(-1790.3));
    auto& host = engine::GameObject::Create("DisplayA").AddComponent<DisplayHost>();
    auto& hostB = engine::GameObject::Create("DisplayB").AddComponent<DisplayHost>();
    auto& count = engine::GameObject::Create("Count").AddComponent<engine::ui::Label>();
    auto& timerA = engine::GameObject::Create("TimerA").AddComponent<engine::ui::Label>();
    auto& timerB = engine::GameObject::Create("TimerB").AddComponent<engine::ui::Label>();
    LivesDisplay a;
    LivesDisplay b;
    int refreshesA = 0;
    int refreshesB = 0;
    // A's refresh applies the display rule again, as the screens do.
    std::function<void()> refreshA = [&] {
        // The lambda holds the counter, the display, the labels and refreshA itself by reference,
        // so these locals must outlive the countdown that calls it.
        ++refreshesA;
        a.Apply(host, &count, &timerA, refreshA);
    };
    EXPECT_FALSE(a.Apply(host, &count, &timerA, refreshA));
    EXPECT_FALSE(b.Apply(hostB, &count, &timerB, [&] { ++refreshesB; }));
    EXPECT_EQ(count.text, "3");
    EXPECT_EQ(timerA.text, "00:10");  // 9.7 s left
    RunSeconds(5.0);
    EXPECT_EQ(timerB.text, "00:05");

    // Ten seconds in all pass the end by 0.3 s. Both countdowns end at the same moment, but the
    // first to do so moves the interval start, so the stock goes from 3 to 4 and not to 5.
    RunSeconds(5.0);
    EXPECT_EQ(Lives(), 4.0) << "one interval, granted by the first countdown to end";
    EXPECT_EQ(refreshesA, 1);
    EXPECT_EQ(refreshesB, 0) << "B goes on with the interval A started";
    EXPECT_EQ(timerB.text, "30:00");
    EXPECT_NEAR(SecondsSinceIntervalStart(), 0.3, 0.02) << "the next interval starts at the end";
    EXPECT_EQ(timerA.text, "30:00") << "A counts down the next interval";

    // Ten hours later A's running countdown finds its interval long over: it fills the stock to
    // the cap, not by twenty, and its refresh reads MAX.
    hostB.SetEnabled(false);
    // Ten hours hold twenty intervals, but a stock of 1 has room for only 4 more under the cap of
    // 5.
    SetLives(1);
    engine::WallClock::Advance(10 * 3600);
    RunFrames(1);
    EXPECT_EQ(Lives(), 5.0);
    EXPECT_EQ(count.text, "5");
    EXPECT_EQ(timerA.text, "MAX");
    // A countdown still running would have written a time over MAX within these two seconds.
    RunSeconds(2.0);
    EXPECT_EQ(timerA.text, "MAX") << "no countdown is left running";
}

}  // namespace
