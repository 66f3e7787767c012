/*
 * Drives the level fail screen the way play and a finger do: events raise the view and give it a
 * fail type, and taps press its buttons. The results are read back from which objects are shown,
 * which views are on the stack, and what the event journal and the ad manager have recorded. The
 * fixture clears those records before each test, so a count of one belongs to the tap just made.
 * Where an ad stands between the tap and its reward, time has to run before the outcome can be
 * checked.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/core/CoreEvents.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

namespace {

namespace EM = screens_testing::EM;
using screens_testing::Views;

class LevelFailTest : public screens_testing::ScreensFixture {
protected:
    // The show event goes first, so the type reaches a view that is already up. One frame then
    // runs before the test looks or taps.
    void Fail(FailType type) {
        EM::DoFireShowViewEvent({Views::LevelFail});
        EM::DOFireLevelFailType(type);
        RunFrames(1);
    }
};

TEST_F(LevelFailTest, TheFailTypeChoosesTheCaptionAndTheOffers) {
    Fail(FailType::Timer);
    for (const char* name : {"outOfTime", "btnMoreTime", "btnLevelReload", "btnTapToContinue"})
        EXPECT_TRUE(Shown("LevelFail", name)) << name;
    for (const char* name : {"outOfMoves", "btnMoreMovesAd"})
        EXPECT_FALSE(Shown("LevelFail", name)) << name;
    // The type changes while the screen is still up and no frame runs before the checks, so the
    // event itself must swap the caption and take the Timer offers away again.
    EM::DOFireLevelFailType(FailType::Moves);
    for (const char* name : {"outOfMoves", "btnMoreMovesAd", "btnTapToContinue"})
        EXPECT_TRUE(Shown("LevelFail", name)) << name;
    for (const char* name : {"outOfTime", "btnMoreTime", "btnLevelReload"})
        EXPECT_FALSE(Shown("LevelFail", name)) << name;
}

TEST_F(LevelFailTest, MoreMovesAfterAWatchedAdClosesTheScreenAndAddsFour) {
    Fail(FailType::Moves);
    Tap("LevelFail/btnMoreMovesAd");
    // Tap has run a single frame, too short for the ad to finish. The journal text is matched
    // whole, so the amount 4 is checked too.
    EXPECT_EQ(Count("OnAddMoreMoves(4)"), 0) << "not before the ad has run";
    RunSeconds(0.4);
    EXPECT_EQ(Count("OnAddMoreMoves(4)"), 1);
    EXPECT_TRUE(Stack().empty()) << "play shows the HUD again itself";
    EXPECT_EQ(AdsManager::Instance().RewardedRequests(),
              std::vector<std::string>{"rv_level_fail_more_moves_normal"});
}

TEST_F(LevelFailTest, AnAdThatIsNotWatchedLeavesTheScreenAsItWas) {
    struct Case {
        AdSimulation simulation;
        bool adShown;
        const char* what;
    };
    for (const Case& c :
         {Case{{false, true}, false, "no ad to show"}, Case{{true, false}, true, "closed early"}}) {
        AdsManager::Instance().Network().Simulate(c.simulation);
        RunSeconds(1.1);  // time to load, when there is anything to load
        Fail(FailType::Moves);
        Tap("LevelFail/btnMoreMovesAd");
        // An ad that can run is already up one frame after the tap, which tells the two cases
        // apart. The second that follows gives it time to close early.
        EXPECT_EQ(AdsManager::Instance().Network().IsShowing(), c.adShown) << c.what;
        RunSeconds(1.0);
        EXPECT_EQ(Count("OnAddMoreMoves(4)"), 0) << c.what;
        EXPECT_EQ(Stack(), std::vector<Views>{Views::LevelFail}) << c.what;
        EXPECT_TRUE(ButtonAt("LevelFail/btnTapToContinue").IsInteractable()) << c.what;
        // Empties the stack, so the next round again expects exactly one LevelFail on it.
        EM::DoFireHideAllViewsEvent();
    }
}

TEST_F(LevelFailTest, TheMoreMovesPlacementNamesTheModeInPlay) {
    // The mode is process-wide. The fixture's TearDown sets it back to Normal, which the tests
    // expecting the "_normal" placement rely on.
    KnotfallController::CurrentMode = GameMode::Challenge;
    Fail(FailType::Moves);
    Tap("LevelFail/btnMoreMovesAd");
    EXPECT_EQ(AdsManager::Instance().RewardedRequests(),
              std::vector<std::string>{"rv_level_fail_more_moves_challenge"});
}

TEST_F(LevelFailTest, MoreTimeShowsTheHudAgainWithThirtySeconds) {
    Fail(FailType::Timer);
    Tap("LevelFail/btnMoreTime");
    RunSeconds(0.4);
    // Here the screen's own handling brings the HUD back, whereas after more moves the stack is
    // left empty.
    EXPECT_EQ(Stack(), std::vector<Views>{Views::GameplayHud});
    EXPECT_EQ(Count("OnAddMoreTime(30)"), 1);
}

TEST_F(LevelFailTest, GivingUpClosesTheScreenAndTellsPlay) {
    Fail(FailType::Moves);
    Tap("LevelFail/btnTapToContinue");
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Count("OnFailTapToContinue"), 1);
}

}  // namespace

namespace {

// Every button the fail screen shows, edges and pressed-down base included, lies inside its card,
// for both fail types, on a tall phone, a 9:16 one and a tablet.
TEST_F(LevelFailTest, EveryButtonLiesInsideTheCardAtEveryAspectRatio) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 1170}, Size{540, 960}, Size{768, 1024}}) {
        engine::Screen::SetSize(size.width, size.height);
        for (const FailType type : {FailType::Timer, FailType::Moves}) {
            Fail(type);
            // Together with the frame in Fail, two frames run at this size and type before any
            // corner is read.
            RunFrames(1);
            const auto card = ObjectAt("LevelFail", "Panel")
                                  .GetComponent<engine::ui::RectTransform>()
                                  ->ScreenCorners();
            for (const char* name :
                 {"btnMoreMovesAd", "btnMoreTime", "btnLevelReload", "btnTapToContinue"}) {
                // Only the offers of the current type are measured: three buttons for Timer, two
                // for Moves.
                if (!Shown("LevelFail", name))
                    continue;
                auto* base = ObjectAt("LevelFail", std::string(name) + "/Base")
                                 .GetComponent<engine::ui::RectTransform>();
                for (const glm::vec2& corner : base->ScreenCorners()) {
                    // Corner 0 serves as the lower bound on both axes and corner 2 as the upper
                    // one, so these two opposite corners describe the whole card.
                    EXPECT_GE(corner.y, card[0].y)
                        << name << " at " << size.width << "x" << size.height;
                    EXPECT_LE(corner.y, card[2].y)
                        << name << " at " << size.width << "x" << size.height;
                    EXPECT_GE(corner.x, card[0].x) << name;
                    EXPECT_LE(corner.x, card[2].x) << name;
                }
            }
            EM::DoFireHideAllViewsEvent();
            RunFrames(1);
        }
    }
    // ScreensFixture's TearDown does not touch the screen size, so the test puts the default back
    // itself.
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

}  // namespace
