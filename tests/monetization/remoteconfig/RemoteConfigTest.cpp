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
    // A nested object has no single text, so it lands in rejected with the document and key named,
    // while ok stays true and the other three values are kept.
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

    // Text cut off after a comma fails as a whole, and the error gives the document and the line.
    // The array below is valid JSON but has no keys, so it is refused too.
    const RemoteDocument broken = ParseRemoteDocument(R"({"ad_delay": 30,)", "config.json");
    EXPECT_FALSE(broken.ok);
    EXPECT_NE(broken.error.find("config.json"), std::string::npos);
    EXPECT_NE(broken.error.find("line 1"), std::string::npos);
    EXPECT_FALSE(ParseRemoteDocument("[1, 2]", "config.json").ok);
}

// The two readings are independent: "1" is both the number 1 and true, "True" is only a switch,
// and "3.5" is neither because a number must be whole. Empty text is no number, yet it reads as
// false here; the steps are stricter and refuse an empty stored switch.
TEST(RemoteConfigTest, AValueReadsAsANumberOrASwitchOnlyWhenItIsOne) {
    struct Case {
        const char* text;
        std::optional<int64_t> number;
        std::optional<bool> flag;
    };
    const Case cases[] = {
        {"30", 30, std::nullopt},
        {"-5", -5, std::nullopt},
        {"3.5", std::nullopt, std::nullopt},
        {"soon", std::nullopt, std::nullopt},
        {"1", 1, true},
        {"0", 0, false},
        {"True", std::nullopt, true},
        {"off", std::nullopt, false},
        {"", std::nullopt, false},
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
    // The fixture's members are built before SetUp is called, so run already exists when the
    // current engine is asked for.
    void SetUp() override {
        engine::Engine::Current().System<BackgroundWork>().SetSettleTime(
            std::chrono::milliseconds(2000));
    }
    // Removing a file that does not exist is no error, so tests that never call Serve can share
    // this.
    void TearDown() override { std::filesystem::remove(document_); }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // steps read it. Opening it again truncates the file, which lets one test serve several
    // documents in turn.
    void Serve(const std::string& text) {
        std::ofstream(document_) << text;
        run.settings().remoteConfigAddress = document_.string();
    }
    // The local pointer keeps the steps alive while the engine runs, so the checks after this call
    // see what the fetch left behind.
    void RunSteps(LoadingVariant variant) {
        auto steps = std::make_shared<RemoteConfigSteps>(variant, nullptr);
        steps->InitializeRemoteConfig();
        run.Run(0.5);
    }
    engine::Preferences& Local() { return engine::Preferences::Current(); }

    // Declared before run so that it is destroyed after it: the holder's static values are put
    // back once the run is gone.
    monetization_testing::RemoteConfigSnapshot holder;
    AdsRun run;
    // The test's name is part of the file name, so two tests of this fixture do not write over
    // each other's document.
    std::filesystem::path document_ =
        std::filesystem::temp_directory_path() /
        (std::string("knotfall-remote-") +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
};

// Two of the three values cannot be converted. Each is refused on its own, with no local copy
// written, while the group "B" reaches both the preferences and the holder.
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
    // The address is set directly instead of through Serve, so the fetch fails on reading. The
    // applied flag is still set, although no group name is stored and the holder's group stays
    // empty.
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

// A local copy wins over the document: 45 is already stored, so the served 30 is ignored and the
// holder gets 45. The quick delay has no copy yet, so the served 20 is stored.
TEST_F(RemoteConfigStepsTest, OnlyTheAbsentLocalCopiesAreTaken) {
    Local().SetInt("interstitialAdDelay", 45);
    Serve(R"({"ad_delay": 30, "qck_ad_delay": 20})");
    RunSteps(LoadingVariant::LoadingController);
    EXPECT_EQ(Local().GetInt("interstitialAdDelay", 0), 45);
    EXPECT_EQ(Local().GetInt("QuickInterstitialAdDelay", 0), 20);
    EXPECT_EQ(RemoteConfig::interstitialAdDelay, 45);
}

// The holder's value for `key`, as a text like the log's.
std::string HeldText(const RemoteConfigKey& key) {
    // std::get_if returns a pointer to the stored alternative, which is itself a pointer to the
    // holder's field, hence the double dereference. The last line takes whatever is left to be a
    // bool, so a field of another type needs its own branch before it, or a null pointer would be
    // dereferenced.
    if (auto* number = std::get_if<int32_t*>(&key.field))
        return std::to_string(**number);
    if (auto* text = std::get_if<std::string*>(&key.field))
        return **text;
    return **std::get_if<bool*>(&key.field) ? "true" : "false";
}

// Every key the game reads, given values no key can use: each is refused naming the key and
// the value, is not stored (a mended value is taken at a later start), and the holder gets the
// controller's shipped value as if the key were absent.
TEST_F(RemoteConfigStepsTest, ADamagedValueOfAnyKeyIsNamedAndTheShippedValueIsUsed) {
    const std::string megabyte(1 << 20, 'B');
    // One character over the longest group name the steps accept, which is 64.
    const std::string longGroup(65, 'B');
    struct Case {
        const char* damage;
        std::string document;
    };
    // Several numbers sit just past a limit: 86401 and 1048577 are one above the largest accepted
    // delay and memory size, and 2147483648 is one above the largest int32_t. 4294967301 is 2^32 +
    // 5, which would pass as level 5 if it were cut to 32 bits. Texts such as "5th" and "400MB"
    // begin with digits, so reading only the front of a text would wrongly accept them. In the
    // last case the JSON escape becomes a real line break inside the group name.
    const Case cases[] = {
        {"wrong kind",
         R"({"ad_delay": "soon", "qck_ad_delay": true, "ad_start_level": "5th",
             "multiplier_start_level": 4.5, "boss_offer_start_level": "0x10",
             "admob_only_ram": "400MB", "enable_appopen": 7, "require_internet": "maybe"})"},
        {"out of range",
         R"({"ad_delay": 86401, "qck_ad_delay": 9999999, "ad_start_level": 100001,
             "multiplier_start_level": 2147483648, "boss_offer_start_level": 4294967301,
             "admob_only_ram": 1048577, "enable_appopen": 2, "require_internet": "-1",
             "ab_test_group": ")" +
             longGroup + R"("})"},
        {"not a number",
         R"({"ad_delay": "nan", "qck_ad_delay": "NaN", "ad_start_level": "inf",
             "multiplier_start_level": "-inf", "boss_offer_start_level": "Infinity",
             "admob_only_ram": "nan", "enable_appopen": "nan", "require_internet": "inf"})"},
        {"huge",
         R"({"ad_delay": 1e300, "qck_ad_delay": 9223372036854775807,
             "ad_start_level": 99999999999999999999, "multiplier_start_level": 1.7e308,
             "boss_offer_start_level": "9223372036854775808", "admob_only_ram": 1e19,
             "enable_appopen": 1e300, "require_internet": 18446744073709551615,
             "ab_test_group": ")" +
             megabyte + R"("})"},
        {"negative",
         R"({"ad_delay": -1, "qck_ad_delay": -60, "ad_start_level": -5,
             "multiplier_start_level": -2147483648, "boss_offer_start_level": -9223372036854775808,
             "admob_only_ram": -400, "enable_appopen": -1, "require_internet": -0.0})"},
        {"empty",
         R"({"ad_delay": "", "qck_ad_delay": "", "ad_start_level": "", "multiplier_start_level": "",
             "boss_offer_start_level": "", "admob_only_ram": "", "enable_appopen": "",
             "require_internet": "", "ab_test_group": ""})"},
        {"control characters", R"({"ab_test_group": "B\nad_delay=0"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Puts the holder back at the end of each pass, so a value left by one case cannot make
        // the next one succeed.
        monetization_testing::RemoteConfigSnapshot restore;
        // A local copy is kept over the document, so one left from an earlier pass would stop the
        // damaged value from being looked at.
        for (const RemoteConfigKey& key : RemoteConfigKeys())
            Local().DeleteKey(std::string_view(key.localKey));
        Serve(c.document);
        // A new capture for each pass, so a message logged for an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        RunSteps(LoadingVariant::LoadingController);
        // Parsing the same text again gives the values as the steps see them. The log is compared
        // with these, since a number such as 1e300 may be written differently after parsing.
        const RemoteDocument sent = ParseRemoteDocument(c.document, "document");
        ASSERT_TRUE(sent.ok) << sent.error;
        for (const RemoteConfigKey& key : RemoteConfigKeys()) {
            SCOPED_TRACE(key.remoteKey);
            const auto value = sent.values.find(key.remoteKey);
            // A key the case leaves out has no refused value, so there is no message to look for.
            if (value == sent.values.end())
                continue;
            // Default's result is dereferenced unchecked, so a key that gets here must have a
            // shipped value for LoadingController.
            const std::string shipped =
                ConfigDefaultText(*key.Default(LoadingVariant::LoadingController));
            // Only the first 20 characters are compared, and no closing quote is expected, because
            // the log shortens long values such as the megabyte of text.
            EXPECT_TRUE(log.Contains("RemoteConfig: \"" + std::string(key.remoteKey) + "\" is \"" +
                                     value->second.substr(0, 20)));
            EXPECT_TRUE(log.Contains("; the shipped " + shipped + " is used"));
            EXPECT_FALSE(Local().HasKey(std::string_view(key.localKey)));
            EXPECT_EQ(HeldText(key), shipped);
        }
    }
    engine::LogCapture log;
    // The last pass served only a group name, so copies of other keys may remain and would hide
    // the -1 served next.
    for (const RemoteConfigKey& key : RemoteConfigKeys())
        Local().DeleteKey(std::string_view(key.localKey));
    // The other controller, with a value one below the lower limit of 0: the whole message is
    // checked, and the good group beside it must still be taken.
    Serve(R"({"ad_delay": -1, "ab_test_group": "B"})");
    RunSteps(LoadingVariant::LoadingViewController);
    EXPECT_TRUE(
        log.Contains("RemoteConfig: \"ad_delay\" is \"-1\", not a whole number from 0 to "
                     "86400; the shipped 60 is used"));
    EXPECT_EQ(RemoteConfig::ab_test_group, "B") << "the other keys are taken";
}

// The stored copies are read back at every start: one damaged in the file is named the same way
// and the shipped value used, while the good ones are kept.
TEST_F(RemoteConfigStepsTest, ADamagedStoredCopyIsNamedAndTheShippedValueIsUsed) {
    // Four of the five copies are damaged and written straight into the preferences before the
    // steps run. The quick delay of 20 is the good one that must survive.
    Local().SetInt("interstitialAdDelay", -5);
    Local().SetInt("QuickInterstitialAdDelay", 20);
    Local().SetInt("AdmobOnlyRam", 2000000000);
    Local().SetString("AppOpenAdKey", "");
    Local().SetString("GroupNameKey", std::string(300, 'x'));
    // With no readable document, the holder's values can come only from the stored copies or the
    // shipped ones.
    run.settings().remoteConfigAddress = "/nonexistent/remote.json";
    engine::LogCapture log;
    RunSteps(LoadingVariant::LoadingController);
    EXPECT_TRUE(
        log.Contains("RemoteConfig: the stored \"interstitialAdDelay\" is \"-5\", not a "
                     "whole number from 0 to 86400; the shipped 60 is used"));
    EXPECT_TRUE(
        log.Contains("the stored \"AdmobOnlyRam\" is \"2000000000\", not a whole number "
                     "from 0 to 1048576; the shipped 400 is used"));
    EXPECT_TRUE(
        log.Contains("the stored \"AppOpenAdKey\" is \"\", not true or false; the "
                     "shipped false is used"));
    // The 300 stored characters are over the limit of 64, and the log shows the first 80 followed
    // by "...".
    EXPECT_TRUE(log.Contains("the stored \"GroupNameKey\" is \"" + std::string(80, 'x') +
                             "...\", not a text of 1 to 64 printable characters; the shipped "
                             "local_default is used"));
    EXPECT_EQ(RemoteConfig::interstitialAdDelay, 60);
    EXPECT_EQ(RemoteConfig::interstitialQuickAdDelay, 20);
    EXPECT_EQ(RemoteConfig::admob_only_memory, 400);
    EXPECT_FALSE(RemoteConfig::enableappopen);
    EXPECT_EQ(RemoteConfig::ab_test_group, "local_default");
}

}  // namespace
