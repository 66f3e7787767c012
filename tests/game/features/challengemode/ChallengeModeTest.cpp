/*
 * Checks when challenge levels open, how many are announced as playable, and when an offer for
 * them is shown. The tests set the normal mode's level and the stored level states, call the
 * controller's static checks, and then read the outcome from the event journal and the
 * preferences. Both outlive a single call, so what one step stores is the starting point of the
 * next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Preferences.h"
#include "game/features/challengemode/ChallengeModeController.h"
#include "game/features/challengemode/ChallengeModeEvents.h"
#include "game/features/challengemode/LevelState.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/events/EventJournal.h"
#include "kit/uiview/ViewEvents.h"
#include "support/EngineFixture.h"

namespace {

using Orvane::Tools::GlobalPrefs;
using VeskKit::Database::DatabaseManager;

// The rules on the shipped table (two levels) and the default thresholds.
class ChallengeModeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        engine::GameObject::Create("Challenge").AddComponent<ChallengeModeController>();
        // Events journalled while the scene was set up must not be taken for a test's own.
        VeskKit::Events::EventJournal::Clear();
    }
    void TearDown() override { engine::Preferences::SetCurrent(nullptr); }
    static std::string LastEvent() {
        const std::vector<std::string> recent = VeskKit::Events::EventJournal::Recent();
        // An empty journal gives an empty string, which the offer test uses to show that nothing
        // was fired.
        return recent.empty() ? "" : recent.back();
    }
    engine::Preferences prefs;  // in memory
};

TEST_F(ChallengeModeTest, LevelsOpenAtTheirDisplayLevelAndAreCountedWhilePlayable) {
    struct Case {
        int normalIndex;
        int count;
        LevelState first, second;
    };
    // normalIndex counts from 0, so index 9 is display level 10. The rows share one store and run
    // in rising order: a level opened by one row is still stored as Purchasable in the next.
    const Case cases[] = {
        {8, 0, LevelState::Locked, LevelState::Locked},
        {9, 1, LevelState::Purchasable, LevelState::Locked},  // display level 10
        {13, 1, LevelState::Purchasable, LevelState::Locked},
        {14, 2, LevelState::Purchasable, LevelState::Purchasable},  // display level 15
    };
    for (const Case& c : cases) {
        GlobalPrefs::SetNormalModeCurrentLevel(c.normalIndex);
        ChallengeModeController::CheckAvailableLevels();
        EXPECT_EQ(LastEvent(), "OnCheckChallengeLevel(" + std::to_string(c.count) + ")")
            << c.normalIndex;
        EXPECT_EQ(StoredLevelState(0), c.first) << c.normalIndex;
        EXPECT_EQ(StoredLevelState(1), c.second) << c.normalIndex;
    }
    // Completed and failed levels are not playable now; a damaged state reads as locked and
    // opens again.
    StoreLevelState(0, LevelState::Completed);
    // The normal index is still 14 from the last row, high enough for both levels, so the count of
    // 0 below comes from their states alone.
    StoreLevelState(1, LevelState::Failed);
    ChallengeModeController::CheckAvailableLevels();
    EXPECT_EQ(LastEvent(), "OnCheckChallengeLevel(0)");
    // 99 is no LevelState. Read as Locked, it lets the level open again because index 14 reaches
    // its display level 15.
    DatabaseManager::SetInt(ChallengeStateKey(1), 99);
    ChallengeModeController::CheckAvailableLevels();
    EXPECT_EQ(StoredLevelState(1), LevelState::Purchasable);
    // The threshold is computed beyond the two levels of the table too: 10 for the first, 15 for
    // the second, 25 for index 3.
    EXPECT_EQ(ChallengeModeController::LevelUnlockAt(3), 25);
}

TEST_F(ChallengeModeTest, ADueOfferWaitsUncountedUntilSomeLevelIsPlayable) {
    GlobalPrefs::SetNormalModeCurrentLevel(12);
    StoreLevelState(0, LevelState::Completed);
    StoreLevelState(1, LevelState::Completed);
    ChallengeModeController::CheckAvailableLevels();
    ChallengeModeController::CheckLevelOffer();
    // The counter stays unset, so the due offer is not used up and can still appear below.
    EXPECT_EQ(DatabaseManager::GetInt("Challenge_Offer_Show_Level", -1), -1) << "nothing to offer";

    // Stored by hand, as index 12 is display level 13 and would not open the second level, due at
    // 15.
    StoreLevelState(1, LevelState::Purchasable);
    ChallengeModeController::CheckAvailableLevels();
    ChallengeModeController::CheckLevelOffer();
    EXPECT_EQ(LastEvent(), "OnShowView(ChallengeOffer)");
    EXPECT_EQ(DatabaseManager::GetInt("Challenge_Offer_Show_Level", -1), 1);
    // The next is due at index 17.
    VeskKit::Events::EventJournal::Clear();
    // The normal index is still 12, so a second check straight after the first shows nothing.
    ChallengeModeController::CheckLevelOffer();
    EXPECT_EQ(LastEvent(), "");
}

}  // namespace
