#pragma once
// Economy and lives numbers ("Assets/GameConfigs"). Fields without a default are authored: an
// asset that leaves one out is reported and the field reads 0.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class FieldReader;
}

namespace VeskKit::Configurations {

// One coin item of the market.
struct MarketItemData {
    int32_t Coins = 0;
};

struct GameConfig {
    int32_t AdCoinMultiplierRewardTime = 0;  // seconds between ad coin multiplier claims; authored
    int32_t AdCoinsMultiplierDefaultValue = 10;
    std::vector<MarketItemData> MarketItemsData;  // authored
    double InitialLives = 0.0;              // a new player's lives and the full stock; authored
    int32_t MarketFreeCoinsRewardTime = 0;  // seconds between free-coins claims; authored

    static std::unique_ptr<GameConfig> Read(const engine::FieldReader& fields);
};

}  // namespace VeskKit::Configurations
