#pragma once
// The list of challenge level cards inside the challenge screen. The cards are made from the
// card template when the list starts, one per entry of the challenge table, each in its stored
// state; whenever the list is enabled again it opens the levels the player has reached and shows
// every card's stored state.
//
// The unlock numbers come from the challenge rules (ChallengeModeController::LevelUnlockAt),
// so the cards and the rules never disagree about when a level opens.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/features/challengemode/LevelEconomy.h"

class ChallengeModeLevelItem;

class ChallengeModeUI final : public engine::Component {
public:
    std::vector<LevelEconomy> levelsEconomy;  // the challenge table, from its asset
    int levelUnlockingStart = 10;
    int levelUnlockThreshold = 5;
    std::string levelItemTemplate = "ui/ChallengeLevelItem";
    engine::Handle<engine::GameObject> levelsContainer;  // the cards' parent
    std::vector<engine::Handle<ChallengeModeLevelItem>> levels;
    engine::Handle<ChallengeModeLevelItem> levelItem;  // the card made last
    int levelState = 0;                                // the state read last
    int normalModeLevelReached = 23;

    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void GenerateLevels();
    void UpdateLevels();
    void ClearLevels();
    // Moves the player one normal level on and refreshes the list (for trying the list by hand).
    void NormalLevelComplete();
};
