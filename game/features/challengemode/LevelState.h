#pragma once
// The stored progress of one challenge level, under "ChallengeMode_Level_" + its number, and
// its best result (the most moves left at a win) under that key + "Best_Moves".

#include <cstdint>
#include <string>

enum class LevelState : int32_t {
    Locked = 0,
    Purchasable = 1,
    Play = 2,
    Completed = 3,
    Failed = 4,
};

// A level that can be played now: bought or waiting to be bought.
constexpr bool IsAvailable(LevelState state) {
    return state == LevelState::Purchasable || state == LevelState::Play;
}

std::string ChallengeStateKey(int levelNumber);
std::string ChallengeBestMovesKey(int levelNumber);

// The stored state; a value outside the enumeration (a damaged store) reads as Locked.
LevelState StoredLevelState(int levelNumber);
void StoreLevelState(int levelNumber, LevelState state);
