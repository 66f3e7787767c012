#pragma once
// The watch-advertisement item: "Watch Ad", and its coins for a rewarded advertisement watched to
// the end.

#include <memory>

#include "casual/market/AdsBasedCoinsController.h"
#include "casual/market/BaseInAppItemView.h"

namespace Vesk::Casual::Market {

class WatchAdCoinsInAppItemView final : public BaseMarketItemView {
public:
    void PreInitialize() override;
    void UpdateData() override;
    void BuyItem() override;

private:
    std::unique_ptr<AdsBasedCoinsController> _adsBasedCoins;
};

}  // namespace Vesk::Casual::Market
