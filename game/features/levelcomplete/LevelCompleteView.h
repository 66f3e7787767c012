#pragma once
// The screen of a won level: the level's coin reward and a button to collect it. From the remote
// multiplier_start_level on, in normal levels only, it offers the multiplier instead: a needle
// swings over a row of cells (RewardMultiplier.h); stopping it and watching a rewarded ad pays
// the reward times the cell under the needle. Collecting flies coins into the counter while it
// counts up, then hands back to play: the base reward is added by play after the screen closes,
// the multiplied one by the screen itself, so each reward is granted exactly once.

#include <functional>
#include <random>

#include "engine/tween/Tween.h"
#include "game/features/levelcomplete/LevelCompleteViewRefs.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class LevelCompleteView final
    : public VeskKit::UIView::BaseUIViewController<LevelCompleteViewRefs> {
public:
    static constexpr float kNeedleSwingDegrees = 40.0f;
    static constexpr float kNeedleSwingSeconds = 1.3f;

    int reward = 0;
    int rewardMultiple = 0;

    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}
    void OnDisable() override;

    // Called by the needle whenever it enters another cell.
    void SetRewardMultiX(int multiX);
    // Whether this show offers the multiplier.
    bool MultiplierLayout() const { return multiplierLayout_; }

    void Continue();
    void ContinueMultiplier();
    void GetRewardMultiplierAd();
    void UpdateCurrency(VeskKit::Currency::Currency currency);

private:
    void SwingNeedle();
    void RewardEarned();
    // Flies coins from `spawnPoint` and counts the coin label up by `amount`; `done` runs once
    // the count has finished.
    void AnimateCoins(engine::ui::Button& spawnPoint, int amount, std::function<void()> done);

    VeskKit::UIView::ButtonListeners buttons_;
    engine::Tween needle_;
    bool multiplierLayout_ = false;
    std::mt19937 random_{2024};
};
