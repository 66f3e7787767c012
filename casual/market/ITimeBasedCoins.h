#pragma once
// The two timed coin rewards of the market: the free coins, claimable once per reward interval,
// and the ad coin multiplier, claimable once per its own interval.

namespace Vesk::Casual::Market {

class ITimeBasedCoins {
public:
    virtual ~ITimeBasedCoins() = default;
    virtual bool IsAvailable() const = 0;
    virtual float RemainingTime() const = 0;
    virtual bool AdCoinMultIsAvailable() const = 0;
    virtual float AdCoinMultRemainingTime() const = 0;
    virtual void FreeCoinsClaimReward() = 0;
    virtual void AdCoinsMultiplierClaimReward(int mult) = 0;
};

}  // namespace Vesk::Casual::Market
