#pragma once
// The boss levels: their table (reward and countdown per level), when the next boss level is
// offered, and the advance after a win. One instance in the play scene, reached through the
// static calls; the offer popup itself comes with the boss screens.

#include <vector>

#include "engine/core/Component.h"

struct BossLevel {
    int reward = 0;
    float time = 0.0f;  // countdown, seconds
};

class BossModeController final : public engine::Component {
public:
    std::vector<BossLevel> bossLevels;
    int nextOfferThreshold = 5;
    int _currentNormalModeLevel = 0;
    int _currentLevel = 0;
    int _lastBossOfferShowLevel = 0;

    // Shows the boss offer when the normal level reached its threshold.
    static void CheckLevelOffer();
    static int CurrentLevelReward();
    static float CurrentLevelTime();
    // Moves to the next boss level, starting over after the last.
    static void Continue();

    void Awake() override;
    void OnDestroy() override;

private:
    static BossModeController* Find();
    int StoredLevel();
};
