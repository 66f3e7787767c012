/*
 * Maps two on/off switches to bool entries of the store; nothing is cached here, so each read asks
 * DatabaseManager again.
 */
#include "kit/database/SettingsDatabase.h"

#include "kit/database/DatabaseManager.h"

namespace VeskKit::Database {
namespace {

constexpr const char* kSoundKey = "SoundStatus";
constexpr const char* kVibrationKey = "VibrationStatus";

}  // namespace

bool SettingsDatabase::Sound() {
    // A missing or unparsable entry reads as on.
    return DatabaseManager::GetBool(kSoundKey, true);
}
void SettingsDatabase::SetSound(bool on) {
    DatabaseManager::SetBool(kSoundKey, on);
}
bool SettingsDatabase::Vibration() {
    return DatabaseManager::GetBool(kVibrationKey, true);
}
void SettingsDatabase::SetVibration(bool on) {
    DatabaseManager::SetBool(kVibrationKey, on);
}

}  // namespace VeskKit::Database
