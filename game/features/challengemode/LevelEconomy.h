#pragma once
// The challenge levels' prices and rewards: the configuration asset "Assets/ChallengeLevels",
// one entry per challenge level in play order (the number of challenge levels is its length).
// The rules and the card list both read it, so the two never disagree; a test holds it to the
// challenge level list.

#include <memory>
#include <vector>

namespace engine {
class FieldReader;
}

struct LevelEconomy {
    int price = 0;   // coins to buy the level
    int reward = 0;  // coins for winning it
};

struct ChallengeLevelTable {
    static constexpr const char* kAsset = "Assets/ChallengeLevels";
    std::vector<LevelEconomy> levelsEconomy;

    static std::unique_ptr<ChallengeLevelTable> Read(const engine::FieldReader& fields);
};

// The shipped table; empty (reported) when the asset is missing or malformed.
std::vector<LevelEconomy> LoadLevelEconomy();
