/*
 * Asks for a rewarded advertisement and grants the item's coins from its callback.
 */
#include "casual/market/AdsBasedCoinsController.h"

#include "casual/market/MarketAdServices.h"
#include "casual/market/TimeBasedCoinsController.h"

namespace Vesk::Casual::Market {

void AdsBasedCoinsController::WatchAd() {
    // Copied, so the callback does not need this controller to outlive the advertisement.
    const double coins = data_.Coins;
    MarketAdServices::ShowRewardedAd(kPlacement, [coins](bool watched) {
        if (watched)
            GrantCoinsWithCountUp(coins);
    });
}

}  // namespace Vesk::Casual::Market
