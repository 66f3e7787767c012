#pragma once
// The challenge levels' rules: each level opens (Locked to Purchasable) once the normal level
// index reaches its unlock number, the count of levels playable now goes out on
// OnCheckChallengeLevel, and the challenge offer comes every few normal levels while some level
// is playable. One instance in the menu scene, reached through the static calls (the menu, the
// HUD and play call them after each show or load).
//
// With the defaults, challenge level n opens at display level 10 + 5n (index 9 + 5n), and the
// offer comes at normal level indices 12, 17, 22, ... A due offer waits, uncounted, until some
// level can be played.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/features/challengemode/LevelEconomy.h"

class ChallengeModeController final : public engine::Component {
public:
    static constexpr int kLevelUnlockingStart = 10;
    static constexpr int kLevelUnlockThreshold = 5;

    std::vector<LevelEconomy> levelsEconomy;           // from its asset
    int firstOfferShowLevel = 12;                      // normal level index of the first offer
    int levelUnlockingStart = kLevelUnlockingStart;    // display level at which level 0 opens
    int levelUnlockThreshold = kLevelUnlockThreshold;  // normal levels between openings, offers
    int _levelState = 0;
    int _availableLevels = 0;
    int _currentNormalModeLevel = 0;
    int _offerShowLevel = 0;

    // Opens the levels due, counts those available and fires OnCheckChallengeLevel(count).
    static void CheckAvailableLevels();
    // Shows the challenge offer when it is due and some level is available (by the last count).
    static void CheckLevelOffer();
    // The display level number at which challenge level `levelNumber` opens (the card list
    // reads it too, so list and rules agree).
    static int LevelUnlockAt(int levelNumber);

    // The reward of challenge level `levelNumber` in the table; none outside it or without a
    // controller.
    static std::optional<int> LevelReward(int levelNumber);

    // Takes the table from its asset.
    void Awake() override;
    void OnDestroy() override;

private:
    static ChallengeModeController* Find();
    int AvailableLevels();
    void CheckOffer();
};
