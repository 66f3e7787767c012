#pragma once
// The challenge offer, shown over the HUD of the level just loaded while some challenge level
// can be played: how many, a button to the challenge screen (over the level, which stays
// loaded), and a no-thanks button that appears only after a few seconds of real time and asks
// for an interstitial.

#include "game/features/challengemode/ChallengeOfferViewRefs.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"
#include "kit/uiview/DelayedReveal.h"

class ChallengeOfferView final
    : public VeskKit::UIView::BaseUIViewController<ChallengeOfferViewRefs> {
public:
    static constexpr float kNoThanksDelay = 2.5f;  // seconds of real time

    void Show(const std::any& model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void OnChallengeClick();
    void OnNoThanksClick();
    void AvailableLevels(int count);
    void UpdateCurrency(VeskKit::Currency::Currency currency);

private:
    VeskKit::UIView::ButtonListeners buttons_;
    VeskKit::UIView::DelayedReveal noThanks_;
};
