#pragma once
// Two level counters that several features read.

namespace Orvane::Tools {

class GlobalPrefs {
public:
    // Stays 0 until the player first finishes the last normal level, then counts every normal
    // level finished and stands in for the level index in displays and reports. A plain
    // (unscrambled) preference under "RepeatLevels".
    static int RepeatLevels();
    static void SetRepeatLevels(int value);
    // The normal mode's level index: the scrambled int under "Normal_CurrentLevel", default 0.
    static int NormalModeCurrentLevel();
    static void SetNormalModeCurrentLevel(int value);
};

}  // namespace Orvane::Tools
