#pragma once
// The home screen: the coin and lives balances around the menu's pages. Each page is a view the
// menu makes itself from its template, inside its page slot; pages never enter the view registry,
// and they are shown and hidden with the menu. At the first show only the page shown is made; the
// others follow one a frame, its neighbours first, so that no frame builds all four (their cards
// are most of a frame each). A swipe or a tab that would bring a page into sight makes every page
// still to be made first, so a player never sees an empty page.
//
// The pages sit side by side on a panel the pager (ScrollRectSnap) slides: a swipe or a tab of
// the bottom bar moves to another page, and the selected tab grows and lights up. The menu opens
// on page 2, the play page; page 0 is the market.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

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

    // Paging (GameMenuPaging.cpp).
    void Update() override;
    void GoToPanel(int index);
    void ShowGameMenuView(int index);
    void StartDrag();
    void EndDrag();
    void SettingsButtonClicked();
    void ShowMarket();
    int selectedPage() const { return _currentSelected; }

private:
    void LoadViews();
    // Makes page `index` from its template in its slot, shown if the menu is.
    void MakePage(size_t index);
    // The pages still to be made, now.
    void MakeEveryPage();
    void LayoutPages();
    void CreatePager();
    void SnapPanel(int index);
    void UpdateActionBarState(int index);
    void RegisterPagingEvents();
    void UnregisterPagingEvents();

    static constexpr int kStartPage = 2;
    std::unique_ptr<ScrollRectSnap> _scroller;
    int _currentSelected = 1;
    engine::Tween _actionButtonSequence;
    float pageWidth_ = 0.0f;  // the canvas width the pages were laid out for
    int dragStartToken_ = 0;
    int dragEndToken_ = 0;
    std::vector<size_t> pagesToMake_;  // in the order they are made, one a frame
    int pageMadeOnFrame_ = -1;

    VeskKit::UIView::ButtonListeners buttons_;
    LivesDisplay lives_;  // the lives count, and "MAX" or the refill countdown
};
