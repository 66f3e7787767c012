#pragma once
// One challenge level's card in the challenge screen's list: its number, the level at which it
// opens, its price, reward and best result, and one look per LevelState (exactly one shown).
// Which state's look carries a buy or a play button is authored; the buttons listed in
// buyButtons call BuyLevel, those in playButtons PlayLevel, while the card is enabled.
//
// Buying needs strictly more coins than the price. Playing spends a life (answered by the
// lives controller); with none left it opens the add-life popup instead and changes nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/features/challengemode/LevelState.h"
#include "kit/uiview/ButtonListeners.h"

class ChallengeModeUI;

class ChallengeModeLevelItem final : public engine::Component {
public:
    engine::Handle<engine::ui::Label> txtLevelNo;
    engine::Handle<engine::ui::Label> txtLevelToReach;
    engine::Handle<engine::ui::Label> txtAmountToUnlock;
    engine::Handle<engine::ui::Label> txtCompleteReward;
    engine::Handle<engine::ui::Label> txtFailedReward;
    engine::Handle<engine::ui::Label> txtBestMoves;
    LevelState levelState = LevelState::Locked;              // the look authored in the template
    std::vector<engine::Handle<engine::GameObject>> states;  // one per LevelState, in order
    int levelNumber = 0;
    int levelUnlocksAt = 10;  // display level number at which it opens
    int levelPrice = 0;
    int levelReward = 0;
    int bestMoves = 0;
    engine::Handle<ChallengeModeUI> challengeModeController;  // the list it belongs to

    std::vector<engine::Handle<engine::ui::Button>> buyButtons;
    std::vector<engine::Handle<engine::ui::Button>> playButtons;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void BuyLevel();
    void PlayLevel();
    void UpdateCard(LevelState state);
    void InitializeLevel(int number, int levelUnlockStart, int nextUnlockThreshold, int price,
                         int reward);
    int LevelUnlockAt() const { return levelUnlocksAt; }

private:
    void UpdateTexts();

    VeskKit::UIView::ButtonListeners buttons_;
};
