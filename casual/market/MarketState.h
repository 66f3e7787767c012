#pragma once
// The stored claim times of the market's two timed coin rewards. A time never stored reads as
// one full interval ago, so both rewards can be claimed at once on a fresh install.

#include "engine/platform/DateTime.h"

namespace Vesk::Casual::Market {

class MarketState {
public:
    static constexpr const char* FREE_COINS_CLAIM_TIME = "FreeCoinsClaimTimeKey";
    static constexpr const char* AD_COINS_MULTIPLIER_CLAIM_TIME = "AdCoinsMultiplierClaimTimeKey";

    static engine::DateTime FreeCoinsClaimTime(int rewardIntervalSeconds);
    static void SetFreeCoinsClaimTime(engine::DateTime time);
    static engine::DateTime AdCoinsMultiplierClaimTime(int rewardIntervalSeconds);
    static void SetAdCoinsMultiplierClaimTime(engine::DateTime time);
};

}  // namespace Vesk::Casual::Market
