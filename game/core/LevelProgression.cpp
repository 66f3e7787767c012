/*
 * Index arithmetic without side effects: each function works on its arguments and leaves saving
 * the result to its caller.
 */
#include "game/core/LevelProgression.h"

#include <algorithm>

#include "kit/configurations/Constants.h"

NormalProgress AdvanceNormalLevel(NormalProgress current, int levelCount) {
    if (current.levelNo < levelCount - 1) {
        ++current.levelNo;
        if (current.repeatLevels > 0)
            ++current.repeatLevels;
        return current;
    }
    // With 30 levels, finishing index 29 for the first time gives index 20 and counter 30;
    // finishing it again at counter 39 gives 20 and 40.
    current.levelNo = std::max(0, levelCount - kRepeatRange);
    current.repeatLevels = current.repeatLevels <= 0 ? levelCount : current.repeatLevels + 1;
    return current;
}

int NormalDisplayIndex(NormalProgress progress) {
    return progress.repeatLevels > 0 ? progress.repeatLevels : progress.levelNo;
}

int ValidLevelIndex(GameMode mode, int stored, int levelCount) {
    // With no levels there is no valid index, so callers check the count first.
    if (levelCount <= 0 || (stored >= 0 && stored < levelCount))
        return stored;
    if (mode == GameMode::Normal && stored >= levelCount) {
        return std::max(0, levelCount - kRepeatRange);
    }
    return 0;
}

std::string LevelKey(GameMode mode) {
    return std::string(GameModeName(mode)) +
           std::string(VeskKit::Configurations::Constants::CURRENT_LEVEL);
}
