#include "casual/sounds/SoundsController.h"

#include "kit/database/SettingsDatabase.h"

namespace {
std::vector<SoundType>& journal() {
    static std::vector<SoundType> played;
    return played;
}
}  // namespace

void SoundsController::PlaySound(SoundType sound) {
    if (!VeskKit::Database::SettingsDatabase::Sound()) return;
    journal().push_back(sound);
}

const std::vector<SoundType>& SoundsController::Played() { return journal(); }

void SoundsController::ClearPlayed() { journal().clear(); }
