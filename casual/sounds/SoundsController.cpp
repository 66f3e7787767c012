#include "casual/sounds/SoundsController.h"

#include "engine/core/RecentWindow.h"
#include "kit/database/SettingsDatabase.h"

namespace {
engine::RecentWindow<SoundType>& journal() {
    static engine::RecentWindow<SoundType> played(SoundsController::kPlayedCapacity);
    return played;
}
}  // namespace

void SoundsController::PlaySound(SoundType sound) {
    if (!VeskKit::Database::SettingsDatabase::Sound())
        return;
    journal().Add(sound);
}

std::vector<SoundType> SoundsController::Played() {
    return journal().ToVector();
}

void SoundsController::ClearPlayed() {
    journal().Clear();
}
