/*
 * Checks that the sound and vibration switches and two level counters go through the current
 * preferences. The fixture gives each test its own store, so first reads find no value and fall
 * back to on or 0. After a write, the same key is read by another route, which pins its name too.
 */
#include <gtest/gtest.h>

#include "engine/platform/Preferences.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/database/SettingsDatabase.h"

namespace VeskKit::Database {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the address points at a finished store.
    SettingsTest() { engine::Preferences::SetCurrent(&prefs); }
    engine::Preferences prefs;
};

TEST_F(SettingsTest, SwitchesAreOnUntilSwitchedOff) {
    EXPECT_TRUE(SettingsDatabase::Sound());
    EXPECT_TRUE(SettingsDatabase::Vibration());
    SettingsDatabase::SetSound(false);
    EXPECT_FALSE(SettingsDatabase::Sound());
    EXPECT_TRUE(SettingsDatabase::Vibration());
    // The fallback is true, so false can only come from a value stored under this key.
    EXPECT_FALSE(DatabaseManager::GetBool("SoundStatus", true));
    SettingsDatabase::SetVibration(false);
    EXPECT_FALSE(DatabaseManager::GetBool("VibrationStatus", true));
}

TEST_F(SettingsTest, LevelCountersUseTheirKeys) {
    using Orvane::Tools::GlobalPrefs;
    EXPECT_EQ(GlobalPrefs::RepeatLevels(), 0);
    EXPECT_EQ(GlobalPrefs::NormalModeCurrentLevel(), 0);
    GlobalPrefs::SetRepeatLevels(4);
    GlobalPrefs::SetNormalModeCurrentLevel(17);
    EXPECT_EQ(prefs.GetInt("RepeatLevels", 0), 4);  // plain, not scrambled
    EXPECT_EQ(DatabaseManager::GetInt("Normal_CurrentLevel", 0), 17);
    EXPECT_EQ(GlobalPrefs::RepeatLevels(), 4);
    EXPECT_EQ(GlobalPrefs::NormalModeCurrentLevel(), 17);
}

}  // namespace
}  // namespace VeskKit::Database
