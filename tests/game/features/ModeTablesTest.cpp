// The authored tables of the boss and challenge modes against their level lists: levels are
// added over time, and each table must grow with its list.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

nlohmann::json ReadAsset(const std::string& name) {
    std::ifstream file(std::string(KNOTFALL_ASSETS_DIR) + "/" + name + ".json");
    EXPECT_TRUE(file) << name;
    return nlohmann::json::parse(file, nullptr, false);
}

// The play scene's level list of a mode (0 Normal, 1 Boss, 2 Challenge).
std::vector<std::string> LevelList(int mode) {
    const nlohmann::json scene = ReadAsset("scenes/Knotfall");
    for (const nlohmann::json& child : scene["children"]) {
        for (const nlohmann::json& component : child.value("components", nlohmann::json::array())) {
            if (component["type"] == "KnotfallController")
                return component["modesData"][mode]["levels"].get<std::vector<std::string>>();
        }
    }
    ADD_FAILURE() << "no KnotfallController in the play scene";
    return {};
}

nlohmann::json LevelHandlerOf(const std::string& level) {
    const nlohmann::json root = ReadAsset(level);
    for (const nlohmann::json& component : root["components"]) {
        if (component["type"] == "LevelHandler")
            return component;
    }
    ADD_FAILURE() << level << " has no LevelHandler";
    return {};
}

TEST(ModeTablesTest, TheBossTableHasEachBossLevelsRewardAndTime) {
    const std::vector<std::string> levels = LevelList(1);
    const nlohmann::json table = ReadAsset("Assets/BossLevels")["bossLevels"];
    ASSERT_FALSE(levels.empty());
    ASSERT_EQ(table.size(), levels.size()) << "one entry per boss level, in play order";
    for (size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json handler = LevelHandlerOf(levels[i]);
        // The offer shows the table's reward, the win pays the level's, the HUD counts down the
        // table's time.
        EXPECT_EQ(table[i]["reward"], handler["levelReward"]) << levels[i];
        EXPECT_EQ(table[i]["time"], handler["time"]) << levels[i];
    }
}

TEST(ModeTablesTest, TheChallengeTableHasOneEntryPerChallengeLevelWithRisingPricesAndRewards) {
    const std::vector<std::string> levels = LevelList(2);
    const nlohmann::json table = ReadAsset("Assets/ChallengeLevels")["levelsEconomy"];
    ASSERT_FALSE(levels.empty());
    ASSERT_EQ(table.size(), levels.size()) << "one entry per challenge level, in play order";
    for (size_t i = 0; i < table.size(); ++i) {
        const int price = table[i]["price"];
        const int reward = table[i]["reward"];
        EXPECT_GT(reward, price) << "level " << i + 1
                                 << ": a win must pay more than the level cost";
        if (i > 0) {
            EXPECT_GT(price, table[i - 1]["price"].get<int>()) << "level " << i + 1;
            EXPECT_GT(reward, table[i - 1]["reward"].get<int>()) << "level " << i + 1;
        }
    }
}

}  // namespace
