#pragma once
// The screen of a lost level: out of moves, or (boss levels) out of time. It offers more moves,
// more time or a fresh start of the boss level, each for a rewarded ad, or giving up. Its layout
// is whatever the last LevelFailType event set; whoever shows it fires that right after.

#include "game/core/FailType.h"
#include "game/features/levelfail/LevelFailRefs.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class LevelFailView final : public VeskKit::UIView::BaseUIViewController<LevelFailRefs> {
public:
    static constexpr int kMoreMoves = 4;
    static constexpr float kMoreSeconds = 30.0f;

    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void SetLevelFailType(FailType type);
    void FailContinue();
    void WatchAdForMoreMoves();
    void WatchAdForMoreTime();
    void ReloadBossLevel();

private:
    VeskKit::UIView::ButtonListeners buttons_;
};
