/*
 * Opens the level complete screen over a stored level, reward and mode, and follows the two ways
 * of leaving it: collecting the base reward, or stopping a swinging needle and watching an ad for
 * a multiple of it. The two ways fire different events, and the tests check that just one of them
 * is sent, since the base reward is left to play while the multiplied one is paid here. The needle
 * moves with time, so how long a test waits decides which multiplier is on offer. The last test
 * checks by geometry that the needle points at the cell being paid.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/core/CoreEvents.h"
#include "game/features/levelcomplete/LevelCompleteView.h"
#include "game/features/levelcomplete/RewardMultiplier.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/CurrencyManager.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "monetization/remoteconfig/RemoteConfig.h"

namespace {

namespace EM = screens_testing::EM;
using screens_testing::Views;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyManager;
using VeskKit::Database::DatabaseManager;
using Constants = VeskKit::Configurations::Constants;

class LevelCompleteTest : public screens_testing::ScreensFixture {
protected:
    // The level, reward and mode are stored before the show event because the screen has its texts
    // ready as soon as it opens. The frame run afterwards also moves the needle on, so a test of
    // the very first state can't use this helper.
    void Win(int levelIndex, int reward, GameMode mode = GameMode::Normal) {
        Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(levelIndex);
        DatabaseManager::SetInt(Constants::LEVEL_COMPLETE_REWARD, reward);
        KnotfallController::CurrentMode = mode;
        EM::DoFireShowViewEvent({Views::LevelComplete});
        RunFrames(1);
    }
    float NeedleAngle() {
        return ObjectAt("LevelComplete", "rewardMultiX").transform().LocalEulerAngles().z;
    }
    // The stored balance, which can differ from the amount the screen's counter shows.
    double Coins() const { return CurrencyManager::GetCurrency(Currency::Coins); }
};

TEST_F(LevelCompleteTest, TheMultiplierIsOfferedInNormalLevelsFromItsStartLevelOn) {
    const int start = RemoteConfig::multiplier_start_level;
    struct Case {
        int level;
        GameMode mode;
        bool multiplier;
    };
    // The boss and challenge rows lie well past the start level, so only their mode can be what
    // turns the multiplier off.
    const Case cases[] = {{start - 1, GameMode::Normal, false},
                          {start, GameMode::Normal, true},
                          {start + 5, GameMode::Boss, false},
                          {start + 5, GameMode::Challenge, false}};
    for (const Case& c : cases) {
        Win(c.level, 50, c.mode);
        EXPECT_EQ(Shown("LevelComplete", "multplrComplete"), c.multiplier) << c.level;
        EXPECT_EQ(Shown("LevelComplete", "emojiComplete"), !c.multiplier) << c.level;
        EXPECT_EQ(TextOf("LevelComplete", "txtLevelReward"), "50 <sprite=0>");
        EM::DoFireHideAllViewsEvent();
    }
}

TEST_F(LevelCompleteTest, CollectingCountsTheRewardInAndLeavesTheGrantToPlay) {
    CurrencyManager::AddCurrency(Currency::Coins, 120, false);
    Win(3, 50);
    Tap("LevelComplete/btnConinue");
    EXPECT_FALSE(ButtonAt("LevelComplete/btnConinue").IsInteractable()) << "one collect only";
    RunSeconds(1.0);
    EXPECT_EQ(Count("OnContinueButtonClicked"), 0) << "the count is still running";
    RunSeconds(1.0);
    // The counter shows 120 + 50 = 170 while the balance stays at 120; granting the reward here as
    // well would pay it twice once play adds it.
    EXPECT_EQ(TextOf("LevelComplete", "txtCoins"), "170");
    EXPECT_EQ(Count("OnContinueButtonClicked"), 1);
    EXPECT_EQ(Coins(), 120) << "play adds the base reward";
    EXPECT_EQ(ObjectAt("LevelComplete", "Coins/Icon").transform().LocalScale(), glm::vec3(1.0f))
        << "the counter pulsed once per coin and is back at rest";
    EXPECT_TRUE(Stack().empty());
}

TEST_F(LevelCompleteTest, TheNeedleStoppedMidSwingWithAWatchedAdPaysFiveTimesOnce) {
    Win(RemoteConfig::multiplier_start_level, 50);
    // Half a swing: the needle is at 20 degrees, in the middle cell.
    RunSeconds(LevelCompleteView::kNeedleSwingSeconds / 2);
    EXPECT_NEAR(NeedleAngle(), 20.0f, 1.0f);
    // The middle cell pays five times: 5 * 50 = 250.
    EXPECT_EQ(TextOf("LevelComplete", "txtMultiplierRewardAd"), "250  <sprite=0>");
    Tap("LevelComplete/btnGetRewardAd");
    RunSeconds(3.0);
    // The multiplied amount already contains the base reward, so the total is 250 and not 300.
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(Count("OnContinueRewardButton"), 1);
    EXPECT_EQ(Count("OnContinueButtonClicked"), 0) << "play must not add the base reward too";
    EXPECT_EQ(AdsManager::Instance().RewardedRequests(),
              std::vector<std::string>{"rv_reward_multiplier"});
    EXPECT_TRUE(Stack().empty());
}

TEST_F(LevelCompleteTest, AFailedAdLeavesTheNeedleFrozenAndBothButtonsUsable) {
    Win(RemoteConfig::multiplier_start_level, 50);
    RunSeconds(0.3);
    // With the first flag false the ad fails, whatever the second one says.
    AdsManager::Instance().Network().Simulate({false, true});
    Tap("LevelComplete/btnGetRewardAd");
    // Read after the tap, which is what stops the needle; the second that follows must change
    // neither the angle nor the offer.
    const float stopped = NeedleAngle();
    const std::string offer = TextOf("LevelComplete", "txtMultiplierRewardAd");
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(NeedleAngle(), stopped);
    EXPECT_EQ(TextOf("LevelComplete", "txtMultiplierRewardAd"), offer);
    EXPECT_TRUE(ButtonAt("LevelComplete/btnGetRewardAd").IsInteractable());
    EXPECT_TRUE(ButtonAt("LevelComplete/btnContinueMultiplier").IsInteractable());
    EXPECT_EQ(Coins(), 0);

    // The base reward can still be collected: play adds it.
    Tap("LevelComplete/btnContinueMultiplier");
    RunSeconds(2.0);
    EXPECT_EQ(Count("OnContinueButtonClicked"), 1);
    EXPECT_EQ(Count("OnContinueRewardButton"), 0);
}

TEST_F(LevelCompleteTest, CellsPayTwoThreeFiveThreeTwoAndAnythingElseFive) {
    struct Case {
        int cell;
        int multiplier;
    };
    // The cells run from 0 to 4; -1 and 5 stand for a position off either end, which pays the same
    // as the middle cell.
    for (const Case& c :
         {Case{-1, 5}, Case{0, 2}, Case{1, 3}, Case{2, 5}, Case{3, 3}, Case{4, 2}, Case{5, 5}})
        EXPECT_EQ(RewardMultiplier::MultiplierOfCell(c.cell), c.multiplier) << c.cell;
}

TEST_F(LevelCompleteTest, FromItsFirstFrameTheAdButtonOffersTheCellTheNeedleStartsOver) {
    const int start = RemoteConfig::multiplier_start_level;
    // A first show, and a show after a level paid at the middle cell.
    for (int reward : {50, 30}) {
        Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(start);
        DatabaseManager::SetInt(Constants::LEVEL_COMPLETE_REWARD, reward);
        // No frame runs before the next check, so the offer must be right from the show event
        // itself. In the second round the dial was last over the middle cell, and a leftover cell
        // would offer 150 instead of 60.
        EM::DoFireShowViewEvent({Views::LevelComplete});
        EXPECT_EQ(TextOf("LevelComplete", "txtMultiplierRewardAd"),
                  std::to_string(reward * 2) + "  <sprite=0>");
        RunSeconds(0.65);  // mid-swing
        EXPECT_EQ(TextOf("LevelComplete", "txtMultiplierRewardAd"),
                  std::to_string(reward * 5) + "  <sprite=0>");
        EM::DoFireHideAllViewsEvent();
    }
}

}  // namespace

namespace {

// The mean of the four corners is the middle of a rectangle however it is turned, which a swinging
// needle needs.
glm::vec2 Centre(const std::array<glm::vec2, 4>& corners) {
    return (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
}

// All through its swing the needle points at the cell it pays, as a needle on a dial does: the line
// it points along passes through that cell (on its edge as the needle crosses into the next).
TEST_F(LevelCompleteTest, TheNeedlePointsAtTheCellItPaysAllThroughItsSwing) {
    Win(RemoteConfig::multiplier_start_level, 50);
    auto* needle = ObjectAt("LevelComplete", "Arrow").GetComponent<engine::ui::RectTransform>();
    auto* dial = ObjectAt("LevelComplete", "Gauge").GetComponent<RewardMultiplier>();
    ASSERT_NE(dial, nullptr);
    // At 60 frames a second this is about 1.33 s, roughly twice the 0.65 s taken as mid-swing
    // above, so about a whole swing is covered.
    for (int frame = 0; frame < 80; ++frame) {
        RunFrames(1);
        const auto tip = needle->ScreenCorners();  // top-left, top-right, bottom-right, -left
        const glm::vec2 from = Centre(tip);
        // Top corners minus bottom corners gives twice the vector from the needle's base edge to
        // its tip edge; normalizing drops the factor and keeps the direction.
        const glm::vec2 pointing = glm::normalize((tip[0] + tip[1]) - (tip[2] + tip[3]));
        // The current cell may lie off the dial's ends, so it is clamped before it is used as an
        // index: -1 becomes 0. The dial needs at least one cell for this to hold.
        const int cell = std::clamp(dial->currentCell, 0, int(dial->multiples.size()) - 1);
        const auto box = dial->multiples[size_t(cell)]->ScreenCorners();
        const glm::vec2 toCell = Centre(box) - from;
        // Splits the way to the cell into a part along the needle and a part across it. With
        // toCell (3, 4) and pointing (0, 1), along is 4 and aside is 3.
        const float along = glm::dot(toCell, pointing);
        const float aside = glm::length(toCell - along * pointing);
        // The line also runs backwards through the needle, so without this a needle pointing
        // directly away from its cell would pass.
        EXPECT_GT(along, 0.0f) << "frame " << frame;
        // The first two corners span the cell's width. Half of it reaches the edge and the extra
        // 0.05 allows for the crossing into the next cell: a cell 100 wide accepts less than 55.
        EXPECT_LT(aside, glm::distance(box[0], box[1]) * 0.55f)
            << "frame " << frame << ", cell " << cell;
    }
}

}  // namespace
