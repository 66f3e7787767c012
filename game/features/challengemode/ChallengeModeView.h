#pragma once
// The challenge screen: the card list of the challenge levels with the coins and lives beside
// it. It serves two hosts:
//   - over a level in play (the HUD's challenge button, the challenge offer): a view of the
//     registry; it shows its own coins, lives and close button, and closing it goes back to the
//     HUD of the level, which stayed loaded under it;
//   - as a page of the game menu: the menu makes it from this template inside a page slot and
//     calls Show and Hide with its own; the menu shows coins and lives itself, so the screen
//     hides its own and its close button.
// It tells the two apart by whether a level is loaded (more than the menu scene).

#include "game/features/challengemode/ChallengeModeViewRefs.h"
#include "game/features/lives/FreeLivesCountdown.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class ChallengeModeView final
    : public VeskKit::UIView::BaseUIViewController<ChallengeModeViewRefs> {
public:
    void Show(const std::any& model) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void Close();
    void AddLivesOffer();
    void UpdateCurrency(VeskKit::Currency::Currency currency);

private:
    void UpdateLives();

    VeskKit::UIView::ButtonListeners buttons_;
    LivesDisplay lives_;
};
