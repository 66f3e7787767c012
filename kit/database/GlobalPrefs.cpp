#include "kit/database/GlobalPrefs.h"

#include <string>

#include "engine/platform/Preferences.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

namespace Orvane::Tools {
namespace {

constexpr const char* kRepeatLevelsKey = "RepeatLevels";

// "Normal" is the name of the normal play mode, which the game layer owns (GameModeName).
std::string NormalLevelKey() {
    return "Normal" + std::string(VeskKit::Configurations::Constants::CURRENT_LEVEL);
}

}  // namespace

int GlobalPrefs::RepeatLevels() {
    return engine::Preferences::Current().GetInt(kRepeatLevelsKey, 0);
}
void GlobalPrefs::SetRepeatLevels(int value) {
    engine::Preferences::Current().SetInt(kRepeatLevelsKey, value);
}

int GlobalPrefs::NormalModeCurrentLevel() {
    return VeskKit::Database::DatabaseManager::GetInt(NormalLevelKey(), 0);
}
void GlobalPrefs::SetNormalModeCurrentLevel(int value) {
    VeskKit::Database::DatabaseManager::SetInt(NormalLevelKey(), value);
}

}  // namespace Orvane::Tools
