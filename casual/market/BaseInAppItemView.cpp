/*
 * Connects the buy button to the virtual BuyItem while the item is enabled, and gives coin items
 * their configuration record. PreInitialize copies the record into ProductData, which ShowCoins
 * later formats, so it has to run before the label is filled.
 */
#include "casual/market/BaseInAppItemView.h"

#include <string>

#include "engine/core/Log.h"
#include "kit/configurations/Configs.h"
#include "kit/format/StringFormat.h"

namespace Vesk::Casual::Market {

void BaseInAppItemView::OnEnable() {
    if (engine::ui::Button* buy = BuyButton.Get())
        buyToken_ = buy->onClick.Add([this] { BuyItem(); });
}

void BaseInAppItemView::OnDisable() {
    // The token names the listener added in OnEnable, so only this item's own listener is taken
    // off.
    if (engine::ui::Button* buy = BuyButton.Get())
        buy->onClick.Remove(buyToken_);
}

void BaseMarketItemView::PreInitialize() {
    const auto* config = VeskKit::Configurations::Configs::GameConfigs.get();
    if (!config)
        return;
    const auto& items = config->MarketItemsData;
    // With 4 records the valid indexes are 0 to 3; for others ProductData keeps its value and an
    // error is logged.
    if (productIndex >= 0 && productIndex < static_cast<int>(items.size())) {
        ProductData = items[static_cast<size_t>(productIndex)];
    } else {
        engine::Log::Error("market item " + gameObject().name() + ": productIndex " +
                           std::to_string(productIndex) + " names no record of MarketItemsData (" +
                           std::to_string(items.size()) + " records)");
    }
}

void BaseMarketItemView::ShowCoins() {
    if (engine::ui::Label* coins = CoinsText.Get())
        coins->text = VeskKit::Format::StringFormat("x {0}", ProductData.Coins);
}

void ReadMarketItemFields(BaseMarketItemView& item, const engine::FieldReader& fields) {
    fields.Link("BuyButton", item.BuyButton);
    fields.Link("PriceText", item.PriceText);
    item.productIndex = fields.Int("productIndex", item.productIndex);
    fields.Link("CoinsText", item.CoinsText);
}

}  // namespace Vesk::Casual::Market
