#pragma once
// A timed coin reward: one per free-coins item and one per ad coin multiplier button. A claim
// grants the item's coins through the coin displays' count-up (the giver adds them unless a
// display that grants them itself answers) and stores the claim time, so that the interval runs on
// while the game is closed. Each controller loads only the claim time of its own kind.

#include "casual/market/ITimeBasedCoins.h"
#include "engine/platform/DateTime.h"
#include "kit/configurations/GameConfig.h"

namespace Vesk::Casual::Market {

class TimeBasedCoinsController final : public ITimeBasedCoins {
public:
    enum class Kind { FreeCoins, AdCoinsMultiplier };

    TimeBasedCoinsController(Kind kind, VeskKit::Configurations::MarketItemData data);

    engine::DateTime FreeCoinsLastClaimTime;
    engine::DateTime AdCoinsMultiplierLastClaimTime;

    bool IsAvailable() const override { return RemainingTime() <= 0.0f; }
    float RemainingTime() const override;
    bool AdCoinMultIsAvailable() const override { return AdCoinMultRemainingTime() <= 0.0f; }
    float AdCoinMultRemainingTime() const override;
    void FreeCoinsClaimReward() override;
    void AdCoinsMultiplierClaimReward(int mult) override;

    const VeskKit::Configurations::MarketItemData& data() const { return data_; }
    // Takes the free-coins claim time from the store again: another item of the same reward (the
    // market's and the coin pop-up's) may have claimed it since this one last looked.
    void ReloadFreeCoinsClaimTime();

private:
    int _rewardInterval = 0;
    int _adCoinMultRewardInterval = 0;
    VeskKit::Configurations::MarketItemData data_;
};

// Grants `coins` with the count-up of the coin displays: added at once unless a display that
// grants them itself answers that it will.
void GrantCoinsWithCountUp(double coins);

}  // namespace Vesk::Casual::Market
