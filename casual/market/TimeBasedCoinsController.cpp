/*
 * Works out when a timed coin reward is due and pays it. The constructor takes the intervals from
 * the game config and then loads the claim time of its own kind; the remaining time is computed
 * from the clock on each request, so no timer has to be ticked. A claim pays first, then moves the
 * claim time to now in memory and in the store.
 */
#include "casual/market/TimeBasedCoinsController.h"

#include "casual/market/MarketState.h"
#include "casual/ui/cash/CashEvents.h"
#include "engine/platform/WallClock.h"
#include "kit/configurations/Configs.h"
#include "kit/currency/CurrencyManager.h"

namespace Vesk::Casual::Market {

namespace EM = VeskKit::Events::EventManager;
using VeskKit::Configurations::Configs;

TimeBasedCoinsController::TimeBasedCoinsController(Kind kind,
                                                   VeskKit::Configurations::MarketItemData data)
    : data_(data) {
    if (const auto* config = Configs::GameConfigs.get()) {
        _rewardInterval = config->MarketFreeCoinsRewardTime;
        _adCoinMultRewardInterval = config->AdCoinMultiplierRewardTime;
    }
    // The intervals must be set by this point, because the interval also decides the default for a
    // claim time never stored.
    if (kind == Kind::FreeCoins)
        ReloadFreeCoinsClaimTime();
    else
        AdCoinsMultiplierLastClaimTime =
            MarketState::AdCoinsMultiplierClaimTime(_adCoinMultRewardInterval);
}

void TimeBasedCoinsController::ReloadFreeCoinsClaimTime() {
    FreeCoinsLastClaimTime = MarketState::FreeCoinsClaimTime(_rewardInterval);
}

// With an interval of 600 seconds and a claim 450 seconds ago this gives 150; after 700 seconds it
// gives -100, which still counts as available.
float TimeBasedCoinsController::RemainingTime() const {
    return static_cast<float>(_rewardInterval -
                              engine::WallClock::Now().SecondsSince(FreeCoinsLastClaimTime));
}

float TimeBasedCoinsController::AdCoinMultRemainingTime() const {
    return static_cast<float>(_adCoinMultRewardInterval - engine::WallClock::Now().SecondsSince(
                                                              AdCoinsMultiplierLastClaimTime));
}

void GrantCoinsWithCountUp(double coins) {
    // The event goes out before the coins are added, so that a display can count up from the old
    // balance.
    const bool displayGrants =
        EM::DoFireAnimateCashEvent(Vesk::Casual::Cash::AnimateCashModel(coins, 0.0f));
    if (!displayGrants)
        VeskKit::Currency::CurrencyManager::AddCurrency(VeskKit::Currency::Currency::Coins, coins,
                                                        false);
}

void TimeBasedCoinsController::FreeCoinsClaimReward() {
    GrantCoinsWithCountUp(data_.Coins);
    FreeCoinsLastClaimTime = engine::WallClock::Now();
    MarketState::SetFreeCoinsClaimTime(FreeCoinsLastClaimTime);
}

void TimeBasedCoinsController::AdCoinsMultiplierClaimReward(int mult) {
    // The product is taken in double: 50 coins with a multiplier of 3 grant 150.
    GrantCoinsWithCountUp(static_cast<double>(data_.Coins) * mult);
    AdCoinsMultiplierLastClaimTime = engine::WallClock::Now();
    MarketState::SetAdCoinsMultiplierClaimTime(AdCoinsMultiplierLastClaimTime);
}

}  // namespace Vesk::Casual::Market
