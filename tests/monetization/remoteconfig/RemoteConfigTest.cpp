// Remote configuration: what the stand-in makes of a document and its values, and the steps'
// rules that the start-up scenarios do not reach (the other loading controller's failure path, a
// value of the wrong kind, a document that is not one).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "kit/database/DatabaseManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"
#include "monetization/remoteconfig/RemoteConfigClient.h"
#include "monetization/remoteconfig/RemoteConfigSteps.h"
#include "monetization/services/BackgroundWork.h"
#include "tests/monetization/support/AdsRun.h"
#include "tests/monetization/support/RemoteConfigSnapshot.h"

namespace {

using monetization_testing::AdsRun;

TEST(RemoteConfigTest, ADocumentGivesItsValuesAsTextsAndNamesWhatIsWrong) {
    const RemoteDocument good = ParseRemoteDocument(
        R"({"ad_delay": 30, "ab_test_group": "B", "enable_appopen": false, "nested": {"a": 1}})",
        "config.json");
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.values.at("ad_delay"), "30");
    EXPECT_EQ(good.values.at("ab_test_group"), "B");
    EXPECT_EQ(good.values.at("enable_appopen"), "false");
    EXPECT_EQ(good.values.count("nested"), 0u);
    ASSERT_EQ(good.rejected.size(), 1u);
    EXPECT_NE(good.rejected[0].find("config.json: \"nested\""), std::string::npos);

    const RemoteDocument broken = ParseRemoteDocument(R"({"ad_delay": 30,)", "config.json");
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("config.json"), std::string::npos);
    EXPECT_NE(broken.error.find("line 1"), std::string::npos);
    EXPECT_FALSE(ParseRemoteDocument("[1, 2]", "config.json").ok);
}

TEST(RemoteConfigTest, AValueReadsAsANumberOrASwitchOnlyWhenItIsOne) {
    struct Case {
        const char* text;
        std::optional<int64_t> number;
        std::optional<bool> flag;
    };
    const Case cases[] = {
        {"30", 30, std::nullopt},       {"-5", -5, std::nullopt}, {"3.5", std::nullopt, std::nullopt},
        {"soon", std::nullopt, std::nullopt}, {"1", 1, true},     {"0", 0, false},
        {"True", std::nullopt, true},   {"off", std::nullopt, false}, {"", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConfigValue(c.text).LongValue(), c.number);
        EXPECT_EQ(ConfigValue(c.text).BooleanValue(), c.flag);
    }
}

// A run of the steps against a document file, with the holder put back afterwards.
class RemoteConfigStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Current().System<BackgroundWork>().SetSettleTime(
            std::chrono::milliseconds(2000));
    }
    void TearDown() override { std::filesystem::remove(document_); }
    void Serve(const std::string& text) {
        std::ofstream(document_) << text;
        run.settings().remoteConfigAddress = document_.string();
    }
    void RunSteps(LoadingVariant variant) {
        auto steps = std::make_shared<RemoteConfigSteps>(variant, nullptr);
        steps->InitializeRemoteConfig();
        run.Run(0.5);
    }
    engine::Preferences& Local() { return engine::Preferences::Current(); }

    monetization_testing::RemoteConfigSnapshot holder;
    AdsRun run;
    std::filesystem::path document_ =
        std::filesystem::temp_directory_path() /
        (std::string("knotfall-remote-") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
};

TEST_F(RemoteConfigStepsTest, AValueOfTheWrongKindIsNotTakenAndTheOthersAre) {
    Serve(R"({"ad_delay": "soon", "ab_test_group": "B", "require_internet": "maybe"})");
    engine::LogCapture log;
    RunSteps(LoadingVariant::LoadingViewController);
    EXPECT_FALSE(Local().HasKey(std::string_view("interstitialAdDelay")));
    EXPECT_FALSE(Local().HasKey(std::string_view("RequireInternet")));
    EXPECT_EQ(Local().GetString("GroupNameKey"), "B");
    EXPECT_EQ(RemoteConfig::ab_test_group, "B");
    EXPECT_TRUE(log.Contains("\"ad_delay\" is \"soon\", not a whole number"));
    EXPECT_TRUE(log.Contains("\"require_internet\" is \"maybe\", not true or false"));
    // Keys the document leaves out take the controller's defaults: 15 for LoadingViewController.
    EXPECT_EQ(Local().GetInt("MultiplierStartLevel", 0), 15);
    EXPECT_FALSE(Local().HasKey(std::string_view("AdmobOnlyRam")));  // not this controller's
}

TEST_F(RemoteConfigStepsTest, TheViewControllersFailurePathMarksTheFallbackGroupAsApplied) {
    using VeskKit::Database::DatabaseManager;
    run.settings().remoteConfigAddress = "/nonexistent/remote.json";
    engine::LogCapture log;
    RunSteps(LoadingVariant::LoadingViewController);
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
    EXPECT_TRUE(log.Contains("Fetch failed for unknown reason"));
    EXPECT_TRUE(log.Contains("/nonexistent/remote.json: cannot be read"));
    EXPECT_TRUE(DatabaseManager::GetBool(HasAppliedFetchedRemoteConfigKey, false));
    EXPECT_FALSE(Local().HasKey(std::string_view("GroupNameKey")));
    EXPECT_EQ(RemoteConfig::ab_test_group, "");
}

TEST_F(RemoteConfigStepsTest, OnlyTheAbsentLocalCopiesAreTaken) {
    Local().SetInt("interstitialAdDelay", 45);
    Serve(R"({"ad_delay": 30, "qck_ad_delay": 20})");
    RunSteps(LoadingVariant::LoadingController);
    EXPECT_EQ(Local().GetInt("interstitialAdDelay", 0), 45);
    EXPECT_EQ(Local().GetInt("QuickInterstitialAdDelay", 0), 20);
    EXPECT_EQ(RemoteConfig::interstitialAdDelay, 45);
}

}  // namespace
