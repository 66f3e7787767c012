// What the store holds of a player's progress, read from the store itself rather than from the
// controllers that show it ("progress"): what a restart after a kill must find again, and
// whether all of it has reached the disk yet.

#include <nlohmann/json.hpp>

#include "casual/market/MarketState.h"
#include "engine/automation/StateDump.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameMode.h"
#include "game/core/LevelProgression.h"
#include "game/features/challengemode/LevelState.h"
#include "kit/configurations/Constants.h"
#include "kit/currency/Currency.h"
#include "kit/database/DatabaseManager.h"

namespace {

using json = nlohmann::json;
using VeskKit::Currency::Currency;
using VeskKit::Currency::CurrencyName;
using VeskKit::Database::DatabaseManager;

// The challenge levels a store can hold progress for (numbered from 0).
constexpr int kChallengeLevels = 2;

double SecondsSinceEpoch(engine::DateTime time) {
    return time.SecondsSince(engine::DateTime::FromUtcTicks(engine::DateTime::UnixEpochTicks));
}

// A stored time in seconds since 1970, or null when none is stored.
json StoredTime(std::string_view key) {
    const engine::DateTime none = engine::DateTime::FromUtcTicks(0);
    const engine::DateTime stored = DatabaseManager::GetTime(key, none);
    return stored.UtcTicks() == none.UtcTicks() ? json() : json(SecondsSinceEpoch(stored));
}

const bool progressState = [] {
    engine::StateDump::AddSection("progress", [](json& state) {
        using Vesk::Casual::Market::MarketState;
        using VeskKit::Configurations::Constants;
        json challenges = json::array();
        for (int level = 0; level < kChallengeLevels; ++level)
            challenges.push_back(static_cast<int>(StoredLevelState(level)));
        const engine::Preferences& store = engine::Preferences::Current();
        state["progress"] = {
            {"coins", DatabaseManager::GetDouble(CurrencyName(Currency::Coins), -1.0)},
            {"lives", DatabaseManager::GetDouble(CurrencyName(Currency::Lives), -1.0)},
            {"levels",
             {{"Normal", DatabaseManager::GetInt(LevelKey(GameMode::Normal), 0)},
              {"Boss", DatabaseManager::GetInt(LevelKey(GameMode::Boss), 0)},
              {"Challenge", DatabaseManager::GetInt(LevelKey(GameMode::Challenge), 0)}}},
            {"challenges", challenges},
            {"timers",
             {{"freeLives", StoredTime(Constants::FREE_LIVES_TIME_KEY)},
              {"freeCoins", StoredTime(MarketState::FREE_COINS_CLAIM_TIME)},
              {"adMultiplier", StoredTime(MarketState::AD_COINS_MULTIPLIER_CLAIM_TIME)}}},
            {"now", SecondsSinceEpoch(engine::WallClock::Now())},
            {"saved", !store.HasUnsavedChanges()},
            {"saves", store.SaveCount()}};
    });
    return true;
}();

}  // namespace
