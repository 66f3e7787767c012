#include "game/features/challengemode/LevelState.h"

#include "kit/configurations/Constants.h"
#include "kit/database/DatabaseManager.h"

using VeskKit::Configurations::Constants;
using VeskKit::Database::DatabaseManager;

std::string ChallengeStateKey(int levelNumber) {
    return std::string(Constants::CHALLENGE_MODE_LEVEL_STATE) + std::to_string(levelNumber);
}

std::string ChallengeBestMovesKey(int levelNumber) {
    return ChallengeStateKey(levelNumber) + std::string(Constants::CHALLENGE_MODE_LEVEL_BEST_MOVES);
}

LevelState StoredLevelState(int levelNumber) {
    const int stored = DatabaseManager::GetInt(ChallengeStateKey(levelNumber), 0);
    if (stored < static_cast<int>(LevelState::Locked) ||
        stored > static_cast<int>(LevelState::Failed))
        return LevelState::Locked;
    return static_cast<LevelState>(stored);
}

void StoreLevelState(int levelNumber, LevelState state) {
    DatabaseManager::SetInt(ChallengeStateKey(levelNumber), static_cast<int>(state));
}
