#pragma once
// The home screen: the coin and lives balances around the menu's pages. Each page is a view the
// menu makes itself from its template, inside its page slot, at the first show; pages never enter
// the view registry, and they are shown and hidden with the menu.
//
// This menu holds the play page; the market, collection and challenge pages, the tab bar and the
// swipe paging between them join it with their screens.

#include <vector>

#include "game/features/lives/FreeLivesCountdown.h"
#include "game/features/mainmenu/GameMenuViewRefs.h"
#include "kit/currency/Currency.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class GameMenuView final : public VeskKit::UIView::BaseUIViewController<GameMenuViewRefs> {
public:
    std::vector<engine::Handle<VeskKit::UIView::BaseUIViewController<>>> _views;

    void Initialize() override;
    void Show(const std::any& model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void AddLivesOffer();
    void UpdateShopNotifDot(bool shown);
    void AvailableLevels(int count);
    void OnUpdateCurrency(VeskKit::Currency::Currency currency);

private:
    void LoadViews();

    VeskKit::UIView::ButtonListeners buttons_;
    LivesDisplay lives_;  // the lives count, and "MAX" or the refill countdown
};
