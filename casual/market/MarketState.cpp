/*
 * Keeps the two claim times in the database, each under its own key, with both reads sharing one
 * helper that supplies the default for a time never stored.
 */
#include "casual/market/MarketState.h"

#include "engine/platform/WallClock.h"
#include "kit/database/DatabaseManager.h"

namespace Vesk::Casual::Market {

using VeskKit::Database::DatabaseManager;

namespace {

// With an interval of 3600 seconds and nothing stored, the default is one hour before now, so the
// remaining time worked out from it is already about zero.
engine::DateTime ClaimTime(const char* key, int rewardIntervalSeconds) {
    const engine::DateTime now = engine::WallClock::Now();
    return DatabaseManager::GetTime(key,
                                    now.AddSeconds(-static_cast<double>(rewardIntervalSeconds)));
}

}  // namespace

engine::DateTime MarketState::FreeCoinsClaimTime(int rewardIntervalSeconds) {
    return ClaimTime(FREE_COINS_CLAIM_TIME, rewardIntervalSeconds);
}

void MarketState::SetFreeCoinsClaimTime(engine::DateTime time) {
    DatabaseManager::SetTime(FREE_COINS_CLAIM_TIME, time);
}

engine::DateTime MarketState::AdCoinsMultiplierClaimTime(int rewardIntervalSeconds) {
    return ClaimTime(AD_COINS_MULTIPLIER_CLAIM_TIME, rewardIntervalSeconds);
}

void MarketState::SetAdCoinsMultiplierClaimTime(engine::DateTime time) {
    DatabaseManager::SetTime(AD_COINS_MULTIPLIER_CLAIM_TIME, time);
}

}  // namespace Vesk::Casual::Market
