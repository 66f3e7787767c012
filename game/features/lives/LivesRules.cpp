#include "game/features/lives/LivesRules.h"

#include <algorithm>
#include <cmath>

#include "kit/configurations/Configs.h"

using VeskKit::Configurations::Configs;

namespace lives {

double InitialLives() {
    return Configs::GameConfigs ? Configs::GameConfigs->InitialLives : 0.0;
}

int MaxLives() {
    return Configs::knotfallConfig ? Configs::knotfallConfig->MaxLives : 5;
}

float FreeLivesTimerDelay() {
    return Configs::knotfallConfig ? Configs::knotfallConfig->FreeLivesTimerDelay : 1800.0f;
}

int EarnedLives(double elapsedSeconds, float intervalSeconds, int current, int maxLives) {
    // An interval of no length would grant without end; it is a broken asset, not a rule.
    if (!(intervalSeconds > 0.0f) || !(elapsedSeconds > 0.0))
        return 0;
    const double intervals = std::floor(elapsedSeconds / intervalSeconds);
    const double room = std::max(0, maxLives - current);
    return static_cast<int>(std::min(intervals, room));
}

}  // namespace lives
