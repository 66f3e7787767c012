/*
 * Drives the gameplay HUD by firing events and tapping its buttons, then reads back what is shown,
 * what the labels say and which events and ad requests were recorded. The fixture opens the HUD
 * before each test, so a test starts by choosing a mode or sending a count. Recorded events and
 * requests add up until cleared, and stored values last from one loop round to the next, so a test
 * that repeats a scenario has to reset them itself. Clock and animation checks advance time by
 * running frames, which makes the order of waits and events part of what is tested.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/UiShine.h"
#include "game/core/CoreEvents.h"
#include "game/features/bossmode/BossModeController.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/coins/ShineUi.h"
#include "game/features/pin/PinEvents.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"

namespace {

using screens_testing::EM::DoFireShowViewEvent;
using VeskKit::Currency::Currency;
namespace EM = screens_testing::EM;

class GameplayHudTest : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        DoFireShowViewEvent({screens_testing::Views::GameplayHud});
        RunFrames(1);
    }
    // Gives the boss controller a table of one entry, whose second value is the clock's full time
    // in seconds: 90 reads as 01:30. It is called before the Boss mode event, since the clock is
    // expected to show that time right after it.
    void MakeBossTable(float seconds) {
        engine::GameObject& boss = engine::GameObject::Create("Boss");
        boss.AddComponent<BossModeController>().bossLevels = {{100, seconds}};
    }
};

TEST_F(GameplayHudTest, EachModeShowsItsPanelsAndButtons) {
    struct Case {
        GameMode mode;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    };
    // Each row sorts the same eleven objects into shown and hidden, so an object added to one row
    // belongs in the other two as well.
    const Case cases[] = {
        {GameMode::Normal,
         {"btnChallengeMode", "btnReload", "LevelStrip"},
         {"movesPanel", "modeHard", "modeBoss", "timer", "btnCloseChallenge", "btnQuitBoss",
          "btnReloadAd", "btnRloadAdBoss"}},
        {GameMode::Boss,
         {"movesPanel", "modeBoss", "timer", "btnQuitBoss", "btnRloadAdBoss"},
         {"modeHard", "btnChallengeMode", "btnReload", "btnCloseChallenge", "btnReloadAd",
          "LevelStrip"}},
        {GameMode::Challenge,
         {"movesPanel", "modeHard", "btnCloseChallenge", "btnReloadAd"},
         {"modeBoss", "timer", "btnChallengeMode", "btnReload", "btnQuitBoss", "btnRloadAdBoss",
          "LevelStrip"}},
    };
    // The modes follow one another on the same open HUD, so each has to undo what the one before
    // it showed.
    for (const Case& c : cases) {
        EM::DoFireUpdateMode(c.mode);
        for (const std::string& name : c.shown)
            EXPECT_TRUE(Shown("GameplayHud", name)) << GameModeName(c.mode) << ": " << name;
        for (const std::string& name : c.hidden)
            EXPECT_FALSE(Shown("GameplayHud", name)) << GameModeName(c.mode) << ": " << name;
    }
}

TEST_F(GameplayHudTest, CountsAreWrittenInTheirPatternsAndOnlyWhileShown) {
    struct Case {
        int moves;
        const char* shown;
    };
    // Two digits are a minimum, not a limit: 5 is padded to 05 while 123 stays whole. The zero
    // comes last on purpose of the check further down, which expects its "00" to be still there.
    for (const Case& c : {Case{5, "05"}, Case{12, "12"}, Case{123, "123"}, Case{0, "00"}}) {
        EM::DoFireUpdateMoves(c.moves);
        EXPECT_EQ(TextOf("GameplayHud", "txtMoves"), c.shown);
    }
    // The event carries an index from zero and the label counts from one, so 41 reads as Lv 42.
    EM::DoFireLoadLevel(0);
    EXPECT_EQ(TextOf("GameplayHud", "txtLevel"), "Lv 1");
    EM::DoFireLoadLevel(41);
    EXPECT_EQ(TextOf("GameplayHud", "txtLevel"), "Lv 42");
    VeskKit::Currency::CurrencyManager::AddCurrency(Currency::Coins, 1000000, true);
    EXPECT_EQ(TextOf("GameplayHud", "txtCoins"), "1000000");

    // Had the hidden HUD listened, the labels would now read 09 and Lv 8.
    EM::DoFireHideViewEvent();
    EM::DoFireUpdateMoves(9);
    EM::DoFireLoadLevel(7);
    EXPECT_EQ(TextOf("GameplayHud", "txtMoves"), "00") << "a hidden HUD hears nothing";
    EXPECT_EQ(TextOf("GameplayHud", "txtLevel"), "Lv 42");
}

TEST_F(GameplayHudTest, TheBossClockWaitsForTheFirstMoveAndOpensTheFailScreenOnceWhenItRunsOut) {
    MakeBossTable(90.0f);
    EM::DoFireUpdateMode(GameMode::Boss);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "01:30");
    RunSeconds(2.0);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "01:30") << "no move yet";

    EM::DoFireMoveUsed();
    // 90 - 1.6 leaves 88.4 s, shown as 01:28, and 29.98 s further down shows as 00:30. Together
    // they pin rounding to the nearest second: rounding up would fail the first, rounding down the
    // second.
    RunSeconds(1.6);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "01:28");
    // Adding to the 88.4 s left would show about 01:58 instead.
    EM::DoFireAddMoreTime(30.0f);  // replaces what is left
    RunFrames(1);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "00:30");  // running: 29.98 s left

    // Set up again (a restarted boss level): stopped at its full time until the next move.
    EM::DoFireUpdateMode(GameMode::Boss);
    RunSeconds(1.0);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "01:30");
    EM::DoFireMoveUsed();
    // Runs a second past the full 90 s, so a fail screen opened again on a later frame would raise
    // the counts below above one.
    RunSeconds(91.0);
    EXPECT_EQ(Stack(), std::vector<screens_testing::Views>{screens_testing::Views::LevelFail});
    EXPECT_EQ(Count("OnShowView(LevelFail)"), 1);
    EXPECT_EQ(Count("LevelFailType(Timer)"), 1);
    EXPECT_TRUE(Shown("LevelFail", "btnMoreTime"));
}

TEST_F(GameplayHudTest, ARewardedRestartReloadsOnlyWhenTheAdWasWatched) {
    EM::DoFireUpdateMode(GameMode::Challenge);
    // The second flag tells whether the ad was watched to its end; here it opens but gives no
    // reward.
    AdsManager::Instance().Network().Simulate({true, false});
    Tap("GameplayHud/btnReloadAd");
    RunSeconds(1.0);
    EXPECT_EQ(Count("OnReloadLevel"), 0) << "closed early: no reward";

    AdsManager::Instance().Network().Simulate({true, true});
    Tap("GameplayHud/btnReloadAd");
    RunSeconds(0.5);
    EXPECT_EQ(Count("OnReloadLevel"), 1);
    // The request closed early is listed too, because requests are recorded whatever their
    // outcome.
    EXPECT_EQ(AdsManager::Instance().RewardedRequests(),
              (std::vector<std::string>{"rv_reload_challenge_level", "rv_reload_challenge_level"}));
}

TEST_F(GameplayHudTest, TheChallengeButtonGlintsOverAndOverOnlyWhileChallengeLevelsArePlayable) {
    EM::DoFireUpdateMode(GameMode::Normal);
    engine::GameObject& face = ObjectAt("GameplayHud", "btnChallengeMode/Face");
    const auto* shine = face.GetComponent<engine::ui::UiShine>();
    const auto* loop = face.GetComponent<ShineUi>();
    ASSERT_NE(shine, nullptr);
    ASSERT_NE(loop, nullptr);
    // The refresh comes first so that the list counted matches the current state of the interface,
    // not an earlier one.
    const auto drawnQuads = [] {
        engine::ui::UiSystem::Instance().Refresh();
        return engine::ui::UiSystem::Instance().drawList().size();
    };
    EXPECT_FALSE(loop->isActiveAndEnabled()) << "at rest until levels are counted";
    RunSeconds(2.0);
    EXPECT_EQ(shine->location, 0.0f);

    EM::DoFireCheckChallengeLevel(2);
    const size_t resting = drawnQuads();  // the badge with the count included
    // One pass is a wait of moveDelay followed by a sweep of moveDur, so this stops in the middle
    // of the first sweep. The wide bounds leave the easing and the exact frame free.
    RunSeconds(loop->moveDelay + loop->moveDur / 2);
    EXPECT_GT(shine->location, 0.3f);
    EXPECT_LT(shine->location, 0.9f);
    EXPECT_GT(drawnQuads(), resting) << "the band is drawn over the button";
    // Past the end of the sweep the next pass waits from the start again.
    RunSeconds(loop->moveDur / 2 + loop->moveDelay / 2);
    // Time is now half a delay into the second wait, with the band back at its start and no longer
    // drawn.
    EXPECT_EQ(shine->location, 0.0f);
    EXPECT_EQ(drawnQuads(), resting);
    RunSeconds(loop->moveDelay / 2 + loop->moveDur / 2);
    EXPECT_GT(shine->location, 0.3f) << "and sweeps again";

    EM::DoFireCheckChallengeLevel(0);
    EXPECT_FALSE(loop->isActiveAndEnabled());
    EXPECT_EQ(shine->location, 0.0f) << "wound back mid-sweep";
    // Long enough to reach mid-sweep if the loop were still running, so a location of zero shows
    // that it stopped.
    RunSeconds(loop->moveDelay + loop->moveDur / 2);
    EXPECT_EQ(shine->location, 0.0f);
}

TEST_F(GameplayHudTest, ShowingTheHudPutsTheBannerBackUnderIt) {
    AdsManager::Instance().ShowBanner();
    EM::DoFireHideViewEvent();
    DoFireShowViewEvent({screens_testing::Views::GameplayHud});
    // Checked before a frame has run: the banner is still off right after the show event and
    // returns with the next frame.
    EXPECT_FALSE(AdsManager::Instance().Network().IsBannerShown());
    RunFrames(1);
    EXPECT_TRUE(AdsManager::Instance().Network().IsBannerShown());
}

TEST_F(GameplayHudTest, QuittingAChallengeLevelMarksItFailedOnlyWhileItWasOpenToPlay) {
    using VeskKit::Database::DatabaseManager;
    struct Case {
        int stored;
        int after;
    };
    // Locked 0, Purchasable 1, Play 2, Completed 3, Failed 4.
    const Case cases[] = {{1, 4}, {2, 4}, {3, 3}, {0, 0}, {4, 4}};
    // Set once for all rounds, so the later ones also depend on quitting leaving this index at 6.
    DatabaseManager::SetInt("Challenge_CurrentLevel", 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        DatabaseManager::SetInt("ChallengeMode_Level_6", c.stored);
        // The neighbour holds 2, a state that quitting turns into 4, so marking the wrong level
        // would be noticed.
        DatabaseManager::SetInt("ChallengeMode_Level_5", 2);
        // Without clearing both records the second round would find two ad requests and two quit
        // events where one of each is expected.
        AdsManager::Instance().ClearRequests();
        VeskKit::Events::EventJournal::Clear();
        EM::DoFireHideAllViewsEvent();
        DoFireShowViewEvent({screens_testing::Views::GameplayHud});
        EM::DoFireUpdateMode(GameMode::Challenge);
        RunFrames(1);

        Tap("GameplayHud/btnCloseChallenge");
        // The default of -1 is none of the stored states, so a missing key cannot pass for one.
        EXPECT_EQ(DatabaseManager::GetInt("ChallengeMode_Level_6", -1), c.after);
        EXPECT_EQ(DatabaseManager::GetInt("ChallengeMode_Level_5", -1), 2)
            << "only the one in play";
        EXPECT_EQ(AdsManager::Instance().Requests(),
                  std::vector<std::string>{"int_challenge_mode_level_quit"});
        EXPECT_EQ(Count("OnQuitChallengeLevel"), 1);
    }
}

}  // namespace
