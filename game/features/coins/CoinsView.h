#pragma once
// The coin pop-up ("Coins"), opened from a coin button during play (CoinsHud): the balance and
// the market's free coins and watched-advertisement coins, so coins can be had without leaving the
// level. Its balance (a CashView) adds what the items give when its count-up ends; no other
// granting display is up while the pop-up is. The close button closes it.

#include "game/features/coins/CoinsViewRefs.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class CoinsView final : public VeskKit::UIView::BaseUIViewController<CoinsViewRefs> {
public:
    void Show(const std::any& model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

private:
    VeskKit::UIView::ButtonListeners buttons_;
};
