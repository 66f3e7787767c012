/*
 * Shows a coin item whose purchase is a watched advertisement, handing the buy action to a
 * controller built from the item's product data.
 */
#include "casual/market/WatchAdCoinsInAppItemView.h"

#include "engine/core/ComponentRegistry.h"
#include "kit/uiview/ViewControls.h"

namespace Vesk::Casual::Market {

void WatchAdCoinsInAppItemView::PreInitialize() {
    // A repeated call keeps the existing controller and skips the base set-up too; until the first
    // call, BuyItem does nothing.
    if (_adsBasedCoins)
        return;
    BaseMarketItemView::PreInitialize();
    _adsBasedCoins = std::make_unique<AdsBasedCoinsController>(ProductData);
}

void WatchAdCoinsInAppItemView::UpdateData() {
    ShowCoins();
    VeskKit::UIView::SetText(PriceText, "Watch Ad");
}

void WatchAdCoinsInAppItemView::BuyItem() {
    if (_adsBasedCoins)
        _adsBasedCoins->WatchAd();
}

namespace {

const engine::ComponentRegistration<WatchAdCoinsInAppItemView> registration(
    "WatchAdCoinsInAppItemView",
    [](WatchAdCoinsInAppItemView& item, const engine::FieldReader& fields) {
        ReadMarketItemFields(item, fields);
    });

}  // namespace

}  // namespace Vesk::Casual::Market
