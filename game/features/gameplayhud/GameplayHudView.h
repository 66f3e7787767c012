#pragma once
// The view over the board while a level is played: level number, coins, moves left and, in boss
// levels, the countdown, with the buttons that leave or restart the level for the mode.
//
// The layout follows OnUpdateMode, which play fires after each level load; a HUD shown again
// (after more moves or more time) keeps the layout of the level. A boss level's clock starts on
// the first move; it lives in the HUD, so it stands still while the HUD is hidden. When it runs
// out the HUD closes and opens the fail screen with the Timer fail type.

#include "game/core/GameMode.h"
#include "game/features/gameplayhud/GameplayHudViewRefs.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"
#include "kit/utils/Timer.h"

class GameplayHudView final : public VeskKit::UIView::BaseUIViewController<GameplayHudViewRefs> {
public:
    // Taken from the refs' timer object at the first boss set-up.
    engine::Handle<Orvane::Tools::Timer> timer;
    bool isTimeRunning = false;

    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    // Buttons.
    void Settings();
    void ReloadLevel();
    void ShowChallengeMode();
    void QuitChallenge();
    void QuitBossLevel();
    void ReloadLevelOnRewardAd();
    void ReloadLevelOnRewardBoss();

    // Events.
    void ModeUpdated(GameMode mode);
    void LevelLoaded(int level);
    void UpdateCurrency(VeskKit::Currency::Currency currency);
    void UpdateMoves(int moves);
    void AddMoreTime(float seconds);
    void MoveUsed();
    void AvailableLevels(int count);

private:
    void BossLevelTimer();
    void TimerComplete();

    VeskKit::UIView::ButtonListeners buttons_;
};
