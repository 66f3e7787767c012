#pragma once
// The numbering rules of normal levels: how finishing one moves the player on, and what number a
// level shows. Plain functions, so the rules can be checked without a scene.
//
// After the first pass through all L normal levels the player cycles through the last ten for
// ever, while the repeat counter R ("RepeatLevels") keeps counting and is shown instead of the
// index.

#include <string>

#include "game/core/GameMode.h"

struct NormalProgress {
    int levelNo = 0;       // index in the normal level list
    int repeatLevels = 0;  // 0 until the last level is first finished
};

// How many levels from the end the repeat range starts.
inline constexpr int kRepeatRange = 10;

// The level after finishing `current`, with `levelCount` normal levels.
NormalProgress AdvanceNormalLevel(NormalProgress current, int levelCount);

// The index shown and reported for a normal level (add 1 for display): the repeat counter once
// it runs, else the level index.
int NormalDisplayIndex(NormalProgress progress);

// A stored level index that lies outside its mode's list (a save from a build with more levels,
// or a damaged one) is moved to a level that exists: for normal levels past the end, the first
// level of the repeat range; otherwise the first level. Returns `stored` when it is valid.
int ValidLevelIndex(GameMode mode, int stored, int levelCount);

// The store key of the level index to play next in `mode` ("Normal_CurrentLevel").
std::string LevelKey(GameMode mode);
