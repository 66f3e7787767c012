#pragma once
// The boss level offer, shown over the HUD of the level just loaded: the boss level's reward, a
// play button, and a no-thanks button that appears only after a few seconds of real time (the
// game's time scale does not shorten it). Playing stores the boss mode and asks play to load the
// stored boss level; declining requests an interstitial and leaves the level in play.

#include "game/features/bossmode/BossOfferViewRefs.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"
#include "kit/uiview/DelayedReveal.h"

class BossOfferView final : public VeskKit::UIView::BaseUIViewController<BossOfferViewRefs> {
public:
    static constexpr float kNoThanksDelay = 2.5f;  // seconds of real time

    void Show(const std::any& model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void OnPlayButtonClick();
    void OnNoThanksClick();
    void UpdateCurrency(VeskKit::Currency::Currency currency);

private:
    VeskKit::UIView::ButtonListeners buttons_;
    VeskKit::UIView::DelayedReveal noThanks_;
};
