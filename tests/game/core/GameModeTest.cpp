#include "game/core/GameMode.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Preferences.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"
#include "kit/database/GlobalPrefs.h"

namespace {

// The kit reads the normal mode's level under a key it spells itself; it must stay the key the
// play controller composes from the mode's name.
TEST(GameModeTest, NormalLevelKeyIsTheModeNameAndCurrentLevel) {
    engine::Preferences prefs;
    engine::Preferences::SetCurrent(&prefs);
    Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(5);
    const std::string key = std::string(GameModeName(GameMode::Normal)) +
                            std::string(VeskKit::Configurations::Constants::CURRENT_LEVEL);
    EXPECT_EQ(VeskKit::Database::DatabaseManager::GetInt(key, 0), 5);
    engine::Preferences::SetCurrent(nullptr);
}

}  // namespace
