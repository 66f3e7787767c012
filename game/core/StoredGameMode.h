#pragma once
// The mode of the level being played, as the screens over it read it: play stores the mode under
// "GameMode" before a level loads and puts it back to Normal only after the level's end screens,
// so while a level or its end screen is up the stored mode is the mode in play.

#include "game/core/GameMode.h"
#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

inline GameMode StoredGameMode() {
    const int stored = VeskKit::Database::DatabaseManager::GetInt(
        VeskKit::Configurations::Constants::GAME_MODE, static_cast<int>(GameMode::Normal));
    return stored == static_cast<int>(GameMode::Boss) ||
                   stored == static_cast<int>(GameMode::Challenge)
               ? static_cast<GameMode>(stored)
               : GameMode::Normal;
}
