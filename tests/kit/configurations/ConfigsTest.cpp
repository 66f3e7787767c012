/*
 * Checks how JSON assets become the four shared config objects, using the shipped files, small
 * texts written for one test, and malformed ones. A test puts its assets under the resource root,
 * calls Load, then reads the objects and the captured log. The configs and the resource root are
 * shared by the whole process, so they are reset around the tests. The last test has the loading
 * set off by a component added to a game object instead of by a direct call.
 */
#include "kit/configurations/Configs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "kit/configurations/ConfigsInjector.h"
#include "support/EngineFixture.h"
#include "support/TemporaryDirectory.h"

namespace VeskKit::Configurations {
namespace {

// The configs are static and outlive a test. Emptying all four first means that a null pointer
// after Load shows that this load did not fill it.
void ResetConfigs() {
    Configs::GameConfigs.reset();
    Configs::ViewConfigs.reset();
    Configs::knotfallConfig.reset();
    Configs::collectionConfig.reset();
}

// Assets written into a temporary root for the length of a test.
class ConfigsTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, and the clear comes after the switch, so
    // nothing held from the earlier root can answer a load in the test.
    ConfigsTest() {
        std::filesystem::create_directories(dir / "Assets");
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(dir.path());
        engine::Resources::Clear();
        ResetConfigs();
    }
    // The body runs before the members are destroyed, so the root has left the temporary directory
    // by the time `dir` goes away. It also undoes a root that the test set for itself.
    ~ConfigsTest() override {
        ResetConfigs();
        engine::Resources::Clear();
        engine::Resources::SetRoot(previousRoot);
    }
    void Write(const std::string& name, const std::string& json) {
        // The stream is a temporary that closes at the end of this statement, so the full text is
        // on disk before Load is called.
        std::ofstream(dir / ("Assets/" + name + ".json")) << json;
    }

    testing_support::TemporaryDirectory dir;
    std::filesystem::path previousRoot;
    engine::LogCapture log;
};

TEST_F(ConfigsTest, TheShippedAssetsLoadCleanly) {
    engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
    Configs::Load();
    // These are assertions because the lines below dereference the pointers.
    ASSERT_TRUE(Configs::GameConfigs);
    ASSERT_TRUE(Configs::ViewConfigs);
    ASSERT_TRUE(Configs::knotfallConfig);
    EXPECT_GT(Configs::GameConfigs->InitialLives, 0.0);
    EXPECT_EQ(Configs::knotfallConfig->MaxLives, 5);
    for (const auto& entry : log.Entries()) {
        // The skin catalogue is authored with the skins; until then only its absence may show.
        EXPECT_NE(entry.message.find("collectionConfig"), std::string::npos) << entry.message;
    }
}

TEST_F(ConfigsTest, FieldsAndDefaults) {
    Write("GameConfigs", R"({"AdCoinMultiplierRewardTime": 600, "MarketItemsData": [{"Coins": 40}],
                             "InitialLives": 3, "MarketFreeCoinsRewardTime": 900})");
    // An empty object is a valid asset: the config is created and its fields keep their defaults,
    // such as 5 lives and a delay of 1800. Text that is not JSON leaves the pointer null instead.
    Write("knotfallConfig", "{}");
    Write("collectionConfig", R"({
        "backs": [{"prefKey": "back0", "price": 0, "spIcon": "BackIcon0", "item": "BackMat0"}],
        "pinData": {
            "pinMatsDefault": ["d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"],
            "pinRegular": [{"prefKey": "pin0", "isUnlocked": true, "item": "PinModel0",
                            "matIndex": 1}],
            "pinPremium": [{"prefKey": "pinP", "item": "PinModelP"}]
        },
        "ropeData": {
            "ropeDataRewarded": [{"prefKey": "ropeR", "price": 500, "unlockType": 1,
                                  "scrollX": true, "speedScrollY": 2.5}],
            "ropeDataPremium": [{"prefKey": "ropeP"}]
        }})");
    Configs::Load();
    ASSERT_EQ(log.Entries().size(), 1u);  // only the missing view configuration
    EXPECT_TRUE(log.Contains("ViewConfigs"));
    EXPECT_FALSE(Configs::ViewConfigs);

    const GameConfig& game = *Configs::GameConfigs;
    EXPECT_EQ(game.AdCoinMultiplierRewardTime, 600);
    // Left out of the JSON above, yet nothing is logged for it: this field is optional and falls
    // back to 10.
    EXPECT_EQ(game.AdCoinsMultiplierDefaultValue, 10);
    ASSERT_EQ(game.MarketItemsData.size(), 1u);
    EXPECT_EQ(game.MarketItemsData[0].Coins, 40);
    EXPECT_EQ(game.InitialLives, 3.0);
    EXPECT_EQ(Configs::knotfallConfig->MaxLives, 5);
    EXPECT_EQ(Configs::knotfallConfig->FreeLivesTimerDelay, 1800.0f);

    const CollectionConfig& skins = *Configs::collectionConfig;
    ASSERT_EQ(skins.backs.size(), 1u);
    EXPECT_EQ(skins.backs[0].item, "BackMat0");
    EXPECT_EQ(skins.pinData.pinMatsDefault[8], "d8");
    EXPECT_EQ(skins.pinData.pinMats[0], "");
    EXPECT_TRUE(skins.pinData.pinRegular[0].isUnlocked);
    EXPECT_EQ(skins.pinData.pinRegular[0].matIndex, 1);
    EXPECT_EQ(skins.pinData.pinPremium[0].item, "PinModelP");
    EXPECT_TRUE(skins.ropeData.ropeDataRegular.empty());
    const auto& rewarded = skins.ropeData.ropeDataRewarded[0];
    // The 1 in the JSON is read as the enumerator's number.
    EXPECT_EQ(rewarded.unlockType, ShopItemUnlockType::RewardAd);
    EXPECT_EQ(rewarded.price, 500);
    EXPECT_TRUE(rewarded.scrollX);
    EXPECT_EQ(rewarded.speedScrollY, 2.5f);
    // Defaults work field by field: speedScrollY was given as 2.5, while its neighbour was left
    // out and keeps 0.5.
    EXPECT_EQ(rewarded.speedScrollX, 0.5f);
    EXPECT_FALSE(rewarded.scrollEmis);
    EXPECT_TRUE(skins.ropeData.ropeDataPremium[0].scrollEmission);
}

TEST_F(ConfigsTest, MalformedAssetsAreReportedWithFileAndPath) {
    // Each asset is broken in its own way. This one has a text where a number belongs, a market
    // item without Coins and no InitialLives; the others are an array at the top level, text that
    // does not parse, and lists of the wrong length or type.
    Write("GameConfigs", R"({"AdCoinMultiplierRewardTime": "soon", "MarketItemsData": [{}],
                             "MarketFreeCoinsRewardTime": 900})");
    Write("ViewConfigs", "[1, 2]");
    Write("knotfallConfig", "{ not json");
    Write("collectionConfig",
          R"({"pinData": {"pinMats": ["a", "b"]}, "ropeData": {"ropeDataRegular": 3}})");
    Configs::Load();
    // A fault inside a file is reported with the path to the value, so /MarketItemsData/0/Coins is
    // the Coins of the first item. A fault of the whole file has no path.
    const char* expected[] = {
        "Assets/GameConfigs.json: /AdCoinMultiplierRewardTime: expected a whole number",
        "Assets/GameConfigs.json: /MarketItemsData/0/Coins: expected a whole number",
        "Assets/GameConfigs.json: /InitialLives: expected a number",
        "Assets/ViewConfigs.json: expected a JSON object",
        "knotfallConfig.json: not valid JSON",
        "Assets/collectionConfig.json: /pinData/pinMats: expected 9 material names",
        "Assets/collectionConfig.json: /ropeData/ropeDataRegular: expected an array",
    };
    for (const char* text : expected) EXPECT_TRUE(log.Contains(text)) << text;
    // A bad field costs only that field, and the object is still made. A file that is unusable as
    // a whole leaves its pointer null.
    EXPECT_EQ(Configs::GameConfigs->InitialLives, 0.0);
    EXPECT_FALSE(Configs::ViewConfigs);
    EXPECT_FALSE(Configs::knotfallConfig);
    // The list of two names is reported for not having nine, but the names it does have are kept.
    EXPECT_EQ(Configs::collectionConfig->pinData.pinMats[1], "b");
}

// Uses the engine fixture because the test creates game objects.
class ConfigsInjectorTest : public testing_support::EngineFixture {};

TEST_F(ConfigsInjectorTest, FillsTheConfigsWhenCreatedAndKeepsThemAfterwards) {
    ResetConfigs();
    engine::Resources::SetRoot(KNOTFALL_ASSETS_DIR);
    engine::LogCapture log;  // the catalogue is not authored yet
    engine::GameObject::Create("Configs").AddComponent<ConfigsInjector>();
    ASSERT_TRUE(Configs::GameConfigs);
    // The address is compared and not the values, since reading the same file again would give
    // equal values in a new object. The second injector has to leave the first one's result alone.
    const GameConfig* first = Configs::GameConfigs.get();
    engine::GameObject::Create("Configs again").AddComponent<ConfigsInjector>();
    EXPECT_EQ(Configs::GameConfigs.get(), first);
    ResetConfigs();
}

}  // namespace
}  // namespace VeskKit::Configurations
