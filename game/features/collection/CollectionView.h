#pragma once
// The collection screen (Views Collection): every skin of the catalogue as a card in one of three
// tabs. Tapping a card shows it in the preview and applies it at once when it is unlocked; a
// locked regular skin is bought with coins through the purchase button and applied on purchase;
// a locked rewarded skin is only previewed (its offer unlocks it). Cards reach the screen only
// through the event bus.
//
// The screen works on the view stack (opened with OnShowView Collection, closed by its close
// button) and as a page of a host view: a host makes it from its template inside a page slot and
// calls Show and Hide with its own (the game menu's Menus and Rects), leaving the close button
// out; OnScrollSnapIndex with the authored scrollSnapIndex replays its intro.

#include <string>

#include "engine/tween/Tween.h"
#include "game/features/collection/CollectionType.h"
#include "game/features/collection/CollectionViewRefs.h"
#include "kit/configurations/CollectionConfig.h"
#include "kit/uiview/BaseUIViewController.h"
#include "kit/uiview/ButtonListeners.h"

class CollectionView final : public VeskKit::UIView::BaseUIViewController<CollectionViewRefs> {
public:
    const VeskKit::Configurations::CollectionConfig* _collectionConfig = nullptr;
    CollectionType _currentSelectedShopType = CollectionType::Ropes;
    VeskKit::Configurations::ShopItemUnlockType _currentSelectedItemType =
        VeskKit::Configurations::ShopItemUnlockType::Currency;
    int _currentSelectedIndex = 0;
    int _currentSelectedPrice = 0;
    std::string _currentSelectedPrefKey;
    engine::Ease ease = engine::Ease::InQuad;
    int currentScrollIndex = -10;

    void Awake() override;
    void Initialize() override;
    void Show(const std::any& model) override;
    void Hide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;
    void InitializeTexts() override {}
    void InitializeButtons() override {}

    void OnCardTapped(CollectionType kind, VeskKit::Configurations::ShopItemUnlockType group,
                      int index);
    void PurchaseSelected();
    void OpenTab(CollectionType kind);
    void ChangeRopes();
    void OnScrollSnapIndex(int index);

private:
    CollectionTabUI* TabOf(CollectionType kind) const;
    void UnlockAndApplySelected();
    void ShowPurchaseButton(bool shown);

    VeskKit::UIView::ButtonListeners buttons_;
};
