#pragma once
// The watch-advertisement item's reward: its coins after a rewarded advertisement watched to the
// end (placement "rv_market_watch_ad"), through the coin displays' count-up; nothing after an
// advertisement closed early or not shown.

#include <functional>

#include "kit/configurations/GameConfig.h"

namespace Vesk::Casual::Market {

class IAdsBasedCoins {
public:
    virtual ~IAdsBasedCoins() = default;
    virtual bool IsAvailable() const = 0;
    virtual int Count() const = 0;
    virtual void WatchAd() = 0;
};

class AdsBasedCoinsController final : public IAdsBasedCoins {
public:
    static constexpr const char* kPlacement = "rv_market_watch_ad";

    explicit AdsBasedCoinsController(VeskKit::Configurations::MarketItemData data) : data_(data) {}

    // Kept for a daily limit the market does not have: no limited offer, no count of views.
    bool IsAvailable() const override { return false; }
    int Count() const override { return 0; }
    void WatchAd() override;

private:
    VeskKit::Configurations::MarketItemData data_;
};

}  // namespace Vesk::Casual::Market
