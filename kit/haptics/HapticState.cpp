/*
 * Combines two stored switches, both read afresh on each query. Setting the toolkit's switch
 * leaves the player's setting alone, so the result can stay false.
 */
#include "kit/haptics/HapticState.h"

#include "kit/database/DatabaseManager.h"
#include "kit/database/SettingsDatabase.h"

namespace {
constexpr const char* kToolkitKey = "Vibration";
}  // namespace

bool HapticState::GetHapticState() {
    return VeskKit::Database::DatabaseManager::GetBool(kToolkitKey, true) &&
           VeskKit::Database::SettingsDatabase::Vibration();
}

void HapticState::SetHapticState(bool value) {
    VeskKit::Database::DatabaseManager::SetBool(kToolkitKey, value);
}
