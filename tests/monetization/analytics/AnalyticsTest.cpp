// The analytics fan-out: each operation reaches each service's client in that service's own form
// and order, the watch milestones, the first-launch markers, and the ad revenue reports.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "monetization/analytics/AnalyticsClient.h"
#include "monetization/analytics/AnalyticsFiles.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/RevenueEventsManager.h"
#include "monetization/analytics/UserInfo.h"
#include "monetization/services/BackgroundWork.h"
#include "tests/monetization/support/AdsRun.h"

namespace {

using Json = nlohmann::ordered_json;
using monetization_testing::AdsRun;

// The client's events without the sequence number and time every line carries.
std::vector<Json> Events(AnalyticsClient& client) {
    // The loop takes each event by value, so the erasing changes a copy and leaves the client's
    // own record whole. Without it no comparison with fixed events could hold, since the sequence
    // number and time differ from event to event.
    std::vector<Json> events;
    for (Json event : client.Recent()) {
        event.erase("seq");
        event.erase("time");
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<std::string> Names(AnalyticsClient& client) {
    // Gives one entry for each event, even if it is an empty string, so positions match those in
    // Recent(). Events without a name, such as GameAnalytics designs, are listed by their event
    // id.
    std::vector<std::string> names;
    for (const Json& event : client.Recent())
        names.push_back(event.contains("name") ? event["name"].get<std::string>()
                                               : event.value("eventId", ""));
    return names;
}

TEST(AnalyticsTest, ALevelStartReachesEachServiceInItsOwnForm) {
    AdsRun run;
    AnalyticsClients& clients = engine::Engine::Current().System<AnalyticsClients>();
    AnalyticsManager::LogLevelStartEvent(12);
    // Comparing whole lists checks the number and order of events as well as their contents. Json
    // is the ordered kind, so the order of the keys counts too.
    EXPECT_EQ(Events(clients.gameAnalytics),
              (std::vector<Json>{{{"category", "design"}, {"eventId", "level_started:level_12"}},
                                 {{"category", "progression"},
                                  {"status", "Start"},
                                  {"progression01", "Levels"},
                                  {"progression02", "level_"},
                                  {"score", 12}}}));
    // The level travels in two types: a number in the progression event and text in the custom
    // event's parameters.
    EXPECT_EQ(Events(clients.byteBrew),
              (std::vector<Json>{{{"type", "progression"},
                                  {"progressionType", "started"},
                                  {"environment", "Levels"},
                                  {"stage", "level_"},
                                  {"value", 12}},
                                 {{"type", "custom"},
                                  {"name", "level_started"},
                                  {"parameters", {{"level", "12"}}}}}));
    EXPECT_TRUE(Events(clients.appsFlyer).empty());

    // A won boss level: its single progression part, and the boss stage on ByteBrew.
    AnalyticsManager::LogBossLevelCompletedEvent(3);
    EXPECT_EQ(Events(clients.gameAnalytics).back(), (Json{{"category", "progression"},
                                                          {"status", "Complete"},
                                                          {"progression01", "level_3"},
                                                          {"score", 3}}));
    // Index 2 is the first event of the boss win, because the level start above left two on
    // ByteBrew.
    EXPECT_EQ(Events(clients.byteBrew).at(2)["stage"], "level_boss_");
}

TEST(AnalyticsTest, AnAdShownGoesToByteBrewThenAppsFlyerThenGameAnalyticsWithMilestones) {
    AdsRun run;
    AnalyticsClients& clients = engine::Engine::Current().System<AnalyticsClients>();
    for (int i = 0; i < 6; ++i)
        AnalyticsManager::LogInterstitialShownEvent("int_level_complete_continue",
                                                    AdNetwork::AdmobAdNetwork);
    // Milestones fall on the third and fifth ad, and each follows the watch event that reached it.
    // Six ads therefore give 6 + 2 = 8 names, and the sixth shows that nothing is added after
    // five.
    EXPECT_EQ(Names(clients.appsFlyer),
              (std::vector<std::string>{"inter_watched", "inter_watched", "inter_watched",
                                        "af_inter_watched_3_times", "inter_watched",
                                        "inter_watched", "af_inter_watched_5_times",
                                        "inter_watched"}));
    // Index 6 is the second milestone: three watches, the first milestone and two more watches
    // fill 0 to 5. Its count is sent as text.
    EXPECT_EQ(clients.appsFlyer.Recent().at(6)["values"], (Json{{"count", "5"}}));
    EXPECT_EQ(UserInfo::WatchedInterstitialCount(), 6);
    EXPECT_EQ(clients.byteBrew.Recent().front()["parameters"],
              (Json{{"placement", "int_level_complete_continue"}}));
    // One ad makes two GameAnalytics events, the design event first and the ad event second, so
    // indexes 0 and 1 both belong to the first show.
    EXPECT_EQ(clients.gameAnalytics.Recent().at(0)["eventId"],
              "ads_interstitial_shown:int_level_complete_continue:AdmobAdNetwork");
    EXPECT_EQ(Events(clients.gameAnalytics).at(1), (Json{{"category", "ad"},
                                                         {"action", "Show"},
                                                         {"adType", "Interstitial"},
                                                         {"adSdkName", "MAX"},
                                                         {"adPlacement", "int_level_complete_continue"}}));
    // The design name of an MREC shown keeps its blank after the second colon.
    AnalyticsManager::LogMRecShownEvent("test", AdNetwork::MaxAdNetwork);
    EXPECT_EQ(AnalyticsManager::Journal().back(), "ads_mrec_shown:test: MaxAdNetwork");
}

TEST(AnalyticsTest, UserPropertiesGoEveryStartAndTheFirstLaunchOnlyOnce) {
    AdsRun run;
    AnalyticsClients& clients = engine::Engine::Current().System<AnalyticsClients>();
    // Two calls act as two starts of the game. The user properties must be sent by both, the
    // first-launch events by the first alone.
    AnalyticsManager::SetUserPropertiesEvent(1);
    AnalyticsManager::SetUserPropertiesEvent(1);
    const std::vector<std::string> byteBrew = Names(clients.byteBrew);
    EXPECT_EQ(std::count(byteBrew.begin(), byteBrew.end(), "user_props"), 2);
    EXPECT_EQ(std::count(byteBrew.begin(), byteBrew.end(), "launch_first_time"), 1);
    EXPECT_EQ(AnalyticsManager::Journal(), std::vector<std::string>{"first_session"});
    // 24 December 2026 at noon UTC: day 358 of the year, in any time zone within a day of UTC.
    const Json props = clients.byteBrew.Recent().front()["parameters"];
    EXPECT_EQ(props["install_year"], "2026");
    EXPECT_EQ(props["config"], "local_default");
    EXPECT_EQ(props["level"], "1");
    // This saved marker is what keeps a later start from reporting the first session again. It is
    // stored as the text "true".
    EXPECT_EQ(engine::Preferences::Current().GetString("GaFirstSessionKey"), "true");
}

TEST(AnalyticsTest, AnAdmobImpressionPaysBothRevenueServicesWithTheUnitMasked) {
    AdsRun run;
    AnalyticsClients& clients = engine::Engine::Current().System<AnalyticsClients>();
    const std::string unit = "ca-app-pub-3940256099942544/5224354917";
    // The amount is in millionths of the currency unit, so 1234 stands for 0.001234.
    RevenueEventsManager::ReportRevenue_Admob({1234, "EUR"}, unit, AdFormat::Rewarded);

    // Copied out of the list on purpose: the vector that Events returns is gone after this
    // statement, and the parameters reference below points into this object.
    const Json firebase = Events(clients.firebase).at(0);
    EXPECT_EQ(firebase["name"], "ad_impression");
    const Json& parameters = firebase["parameters"];
    // Collects the keys as they are stored, so that the order in which the parameters are sent is
    // checked apart from their values.
    std::vector<std::string> order;
    for (const auto& [key, value] : parameters.items()) order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name",
                                               "ad_format", "value", "currency"}));
    EXPECT_EQ(parameters["ad_platform"], "Admob");
    EXPECT_EQ(parameters["ad_source"], "Simple Admob");
    EXPECT_EQ(parameters["ad_format"], "Admob_Rewarded");
    // The division is done in single precision and then widened, just as the reported value is.
    // Dividing in double precision would give a slightly different number and fail this exact
    // comparison.
    EXPECT_EQ(parameters["value"].get<double>(), static_cast<double>(1234 / 1'000'000.0f));
    EXPECT_EQ(parameters["currency"], "EUR");
    // Only the long number in the middle of the unit is searched for. The masked name may keep
    // other parts of it.
    EXPECT_EQ(parameters["ad_unit_name"].get<std::string>().find("3940256099942544"),
              std::string::npos);

    const std::vector<Json> appsFlyer = Events(clients.appsFlyer);
    // One impression makes two AppsFlyer events, in this order: a custom event, then the ad
    // revenue record. The assert guards the indexing below.
    ASSERT_EQ(appsFlyer.size(), 2u);
    EXPECT_EQ(appsFlyer[0]["name"], "Ads_Impression");
    EXPECT_EQ(appsFlyer[0]["values"]["currency"], "USD");
    // The single-precision value widened, written in full.
    EXPECT_EQ(appsFlyer[0]["values"]["value"], "0.0012339999666437507");
    EXPECT_EQ(appsFlyer[1]["type"], "adRevenue");
    EXPECT_EQ(appsFlyer[1]["monetizationNetwork"], "Admob");
    EXPECT_EQ(appsFlyer[1]["mediationNetwork"], "GoogleAdMob");
    EXPECT_EQ(appsFlyer[1]["currency"], "USD");
}

}  // namespace

namespace {

// A client's local file keeps its newest whole lines once it passes its bound: a long session
// (or months of them) leaves a file of at most a megabyte whose every line still reads.
TEST(AnalyticsTest, AClientsFileStaysBoundedAndKeepsItsNewestWholeLines) {
    AdsRun run;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "knotfall-analytics-bounded.jsonl";
    // A file left by an earlier run would add its own lines to the count. Removing a file that
    // does not exist is not an error.
    std::filesystem::remove(file);
    AnalyticsClient client("bounded");
    client.SetFile(file);
    BackgroundWork& work = engine::Engine::Current().System<BackgroundWork>();
    const std::string padding(1000, 'x');
    constexpr int kEvents = 3000;  // about three megabytes
    for (int i = 0; i < kEvents; ++i) {
        client.Send({{"name", "event_" + std::to_string(i)}, {"padding", padding}});
        // Flushes after each hundred events, at i = 99, 199 and so on up to 2999, so the last
        // flush takes the last event with it. Waiting for the writer each time means that the file
        // is complete when its size is read below.
        if (i % 100 == 99) {
            client.Flush(work);
            client.WaitForWriter();
        }
    }
    EXPECT_LE(std::filesystem::file_size(file), AnalyticsClient::kMaxFileBytes);
    std::ifstream in(file);
    std::string line, last;
    int lines = 0;
    while (std::getline(in, line)) {
        // Parsing with exceptions off gives a discarded value for bad text, so a line cut in half
        // by the trimming fails here with its number.
        ASSERT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded())
            << "line " << lines;
        last = line;
        ++lines;
    }
    // Each line is a little over 1000 bytes, so a full megabyte holds somewhat under a thousand.
    // The low bound leaves room for a trim that goes below the limit, but catches one that drops
    // nearly everything.
    EXPECT_GT(lines, 300);
    // The last line must be event_2999: trimming takes lines from the old end only.
    EXPECT_EQ(nlohmann::json::parse(last)["name"], "event_" + std::to_string(kEvents - 1));
    std::filesystem::remove(file);
}

}  // namespace

namespace {

// What the outbox's batch files and the clients' files hold after a crash, a full disk or a
// hand edit: a batch is taken only whole and in its form; a journal line that does not read is
// shown as its text.
TEST(AnalyticsTest, ABatchFileIsTakenOnlyInItsFormAndAJournalReadsPastBrokenLines) {
    struct Case {
        const char* text;
        const char* problem;  // empty: a batch
    };
    // An empty list of events is still a valid batch. The number 1e999 is too large for a double,
    // so the parser rejects the whole text. A field of the wrong type is reported like a missing
    // one, and events are counted from 0, which makes "x" event 1.
    const Case cases[] = {
        {R"({"batch": "b1", "service": "firebase", "events": [{"name": "a"}]})", ""},
        {R"({"batch": "b1", "service": "firebase", "events": []})", ""},
        {R"({"batch": "b1", "service": "firebase", "events": [{"name": "a"})", "not valid JSON"},
        {R"({"batch": "b1", "service": "firebase", "events": [1e999]})", "not valid JSON"},
        {"", "not valid JSON"},
        {"[]", "not an object"},
        {R"({"service": "firebase", "events": []})", "no text at \"batch\""},
        {R"({"batch": 7, "service": "firebase", "events": []})", "no text at \"batch\""},
        {R"({"batch": "b1", "events": []})", "no text at \"service\""},
        {R"({"batch": "b1", "service": "firebase", "events": {}})", "no array at \"events\""},
        {R"({"batch": "b1", "service": "firebase", "events": [{}, "x"]})",
         "event 1 is not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BatchProblem(c.text), c.problem);
    }

    // Five lines with a limit of 3: the newest three are the blank line, 3 and 4. The blank line
    // takes up a place and comes back as empty text, while the broken line with 2 falls outside
    // the limit.
    std::istringstream journal("{\"seq\": 1}\n{\"seq\": 2\n\n{\"seq\": 3}\n{\"seq\": 4}");
    const nlohmann::json events = JournalEvents(journal, 3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "");
    EXPECT_EQ(events[1]["seq"], 3);
    EXPECT_EQ(events[2]["seq"], 4) << "a last line without its newline still reads";
}

}  // namespace
