#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/core/CoreEvents.h"
#include "game/features/bossmode/BossModeController.h"
#include "game/features/pin/PinEvents.h"
#include "kit/currency/CurrencyEvents.h"
#include "kit/currency/CurrencyManager.h"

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
    const Case cases[] = {
        {GameMode::Normal,
         {"btnChallengeMode", "btnReload"},
         {"movesPanel", "modeHard", "modeBoss", "timer", "btnCloseChallenge", "btnQuitBoss",
          "btnReloadAd", "btnRloadAdBoss"}},
        {GameMode::Boss,
         {"movesPanel", "modeBoss", "timer", "btnQuitBoss", "btnRloadAdBoss"},
         {"modeHard", "btnChallengeMode", "btnReload", "btnCloseChallenge", "btnReloadAd"}},
        {GameMode::Challenge,
         {"movesPanel", "modeHard", "btnCloseChallenge", "btnReloadAd"},
         {"modeBoss", "timer", "btnChallengeMode", "btnReload", "btnQuitBoss", "btnRloadAdBoss"}},
    };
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
    for (const Case& c : {Case{5, "05"}, Case{12, "12"}, Case{123, "123"}, Case{0, "00"}}) {
        EM::DoFireUpdateMoves(c.moves);
        EXPECT_EQ(TextOf("GameplayHud", "txtMoves"), c.shown);
    }
    EM::DoFireLoadLevel(0);
    EXPECT_EQ(TextOf("GameplayHud", "txtLevel"), "Lv 1");
    EM::DoFireLoadLevel(41);
    EXPECT_EQ(TextOf("GameplayHud", "txtLevel"), "Lv 42");
    VeskKit::Currency::CurrencyManager::AddCurrency(Currency::Coins, 1000000, true);
    EXPECT_EQ(TextOf("GameplayHud", "txtCoins"), "1000000");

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
    RunSeconds(1.5);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "01:28");
    EM::DoFireAddMoreTime(30.0f);  // replaces what is left
    RunFrames(1);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "00:29");

    // Set up again (a restarted boss level): stopped at its full time until the next move.
    EM::DoFireUpdateMode(GameMode::Boss);
    RunSeconds(1.0);
    EXPECT_EQ(TextOf("GameplayHud", "Time"), "01:30");
    EM::DoFireMoveUsed();
    RunSeconds(91.0);
    EXPECT_EQ(Stack(), std::vector<screens_testing::Views>{screens_testing::Views::LevelFail});
    EXPECT_EQ(Count("OnShowView(LevelFail)"), 1);
    EXPECT_EQ(Count("LevelFailType(Timer)"), 1);
    EXPECT_TRUE(Shown("LevelFail", "btnMoreTime"));
}

TEST_F(GameplayHudTest, ARewardedRestartReloadsOnlyWhenTheAdWasWatched) {
    EM::DoFireUpdateMode(GameMode::Challenge);
    AdsManager::Instance().Network().Simulate({true, false});
    Tap("GameplayHud/btnReloadAd");
    RunSeconds(1.0);
    EXPECT_EQ(Count("OnReloadLevel"), 0) << "closed early: no reward";

    AdsManager::Instance().Network().Simulate({true, true});
    Tap("GameplayHud/btnReloadAd");
    RunSeconds(0.5);
    EXPECT_EQ(Count("OnReloadLevel"), 1);
    EXPECT_EQ(AdsManager::Instance().RewardedRequests(),
              (std::vector<std::string>{"rv_reload_challenge_level", "rv_reload_challenge_level"}));
}

}  // namespace
