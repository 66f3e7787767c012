/*
 * Checks how the boss sequence moves through the shipped level table and recovers from a stored
 * index outside it. The progress lives in the preferences under Boss_CurrentLevel, and the static
 * calls of the controller read and advance it, so each test compares their results with the stored
 * number.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Preferences.h"
#include "game/features/bossmode/BossModeController.h"
#include "kit/database/DatabaseManager.h"
#include "support/EngineFixture.h"

namespace {

using VeskKit::Database::DatabaseManager;

class BossModeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
        controller = &engine::GameObject::Create("Boss").AddComponent<BossModeController>();
    }
    // The store is a member of the fixture, so it is detached before it is destroyed.
    void TearDown() override { engine::Preferences::SetCurrent(nullptr); }
    int TableSize() const { return static_cast<int>(controller->bossLevels.size()); }
    engine::Preferences prefs;  // in memory
    BossModeController* controller = nullptr;
};

TEST_F(BossModeTest, TheShippedTableIsReadAndTheSequenceStartsOverAfterItsLastLevel) {
    EXPECT_EQ(BossModeController::CurrentLevelReward(), 50);
    EXPECT_EQ(BossModeController::CurrentLevelTime(), 120.0f);
    BossModeController::Continue();
    EXPECT_EQ(DatabaseManager::GetInt("Boss_CurrentLevel", -1), 1);
    EXPECT_EQ(BossModeController::CurrentLevelReward(), 60);
    ASSERT_GT(TableSize(), 2);
    // The index is 1 here, so TableSize() - 2 more steps bring it to the last level; with 5
    // levels, three calls go from 1 to 4.
    for (int level = 2; level < TableSize(); ++level) BossModeController::Continue();
    EXPECT_EQ(DatabaseManager::GetInt("Boss_CurrentLevel", -1), TableSize() - 1);
    BossModeController::Continue();
    EXPECT_EQ(DatabaseManager::GetInt("Boss_CurrentLevel", -1), 0);
}

// A save from a version with a longer table.
TEST_F(BossModeTest, AStoredIndexPastTheTableReadsAsTheFirstLevelAndIsCorrected) {
    // The first index past the end, one well past it, and a negative one.
    for (int stored : {TableSize(), TableSize() + 5, -1}) {
        DatabaseManager::SetInt("Boss_CurrentLevel", stored);
        // Reading the reward is what writes the corrected 0 checked next.
        EXPECT_EQ(BossModeController::CurrentLevelReward(), 50) << stored;
        EXPECT_EQ(DatabaseManager::GetInt("Boss_CurrentLevel", -1), 0) << stored;
    }
    // Nothing reads the level before Continue, so Continue has to correct the index itself before
    // adding one.
    DatabaseManager::SetInt("Boss_CurrentLevel", TableSize() + 7);
    BossModeController::Continue();
    EXPECT_EQ(DatabaseManager::GetInt("Boss_CurrentLevel", -1), 1)
        << "advanced from the corrected 0";
}

}  // namespace
