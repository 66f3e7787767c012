#pragma once
// The boss levels: their table (reward and countdown per level), when the next boss level is
// offered, and the advance after a win. One instance in the play scene, reached through the
// static calls; BossOfferView is the offer.
//
// The table is the configuration asset "Assets/BossLevels", one entry per boss level in play
// order; its rewards and times are the levels' own (a test holds the two together).

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class FieldReader;
}

struct BossLevel {
    int reward = 0;
    float time = 0.0f;  // countdown, seconds
};

struct BossLevelTable {
    static constexpr const char* kAsset = "Assets/BossLevels";
    std::vector<BossLevel> bossLevels;

    static std::unique_ptr<BossLevelTable> Read(const engine::FieldReader& fields);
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

    // Takes the table from its asset.
    void Awake() override;
    void OnDestroy() override;

private:
    static BossModeController* Find();
    // The stored boss index; one past the table's end (a table that shrank between versions)
    // reads as 0, and 0 is stored.
    int StoredLevel();
};
