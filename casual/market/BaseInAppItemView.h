#pragma once
// A market item: a buy button and a price label. The market shows an item through OnItemShown
// (PreInitialize, then UpdateData); the buy button reaches BuyItem while the item is enabled. The
// press's sound and tap come from the button's own PlaySfxOnClick, as on every button.
// BaseMarketItemView adds the coins the item gives (its record in the game configuration's
// MarketItemsData, chosen by `productIndex`) and their label.

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/configurations/GameConfig.h"

namespace Vesk::Casual::Market {

class BaseInAppItemView : public engine::Component {
public:
    engine::Handle<engine::ui::Button> BuyButton;
    engine::Handle<engine::ui::Label> PriceText;

    virtual void OnItemShown() {
        PreInitialize();
        UpdateData();
    }
    virtual void PreInitialize() {}
    virtual void Initialize() {}
    virtual void BuyItem() {}
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateData() {}

private:
    int buyToken_ = 0;
};

class BaseMarketItemView : public BaseInAppItemView {
public:
    VeskKit::Configurations::MarketItemData ProductData;
    int productIndex = 0;  // the item's record in the game configuration's MarketItemsData
    engine::Handle<engine::ui::Label> CoinsText;

    void PreInitialize() override;

protected:
    // "x {0}" with the item's coins.
    void ShowCoins();
};

// The authored fields every coin item has: "BuyButton", "PriceText", "productIndex", "CoinsText".
void ReadMarketItemFields(BaseMarketItemView& item, const engine::FieldReader& fields);

}  // namespace Vesk::Casual::Market
