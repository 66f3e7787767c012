// The ads manager over the simulated network: what a rewarded request answers and reports for
// each way an ad can end, and the banner refresh.

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Network.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/EditorAdNetwork.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "support/EngineFixture.h"

namespace {

class AdsManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EditorAdNetwork::simulation = {};
        AdsManager::Instance().ClearRequests();
        AdsManager::Instance().Initialize();
        RunSeconds(1.1);  // the first simulated ad has loaded
        AnalyticsManager::ClearJournal();
    }
    void TearDown() override {
        EditorAdNetwork::simulation = {};
        engine::Network::SetOverride(std::nullopt);
        AnalyticsManager::ClearJournal();
    }
};

struct RewardedCase {
    const char* name;
    bool online;
    AdSimulation simulation;
    std::vector<bool> answers;  // what the callback heard, in order
    std::vector<std::string> reports;
};

TEST_F(AdsManagerTest, ARewardedRequestAnswersAndReportsByHowTheAdEnds) {
    const std::vector<RewardedCase> cases = {
        {"watched to the end",
         true,
         {true, true},
         {true},
         {"ads_rewarded_tried:AdmobOnly", "ads_rewarded_success:AdmobOnly",
          "ads_rewarded_shown:rv_reward_multiplier:AdmobOnly"}},
        {"closed early",
         true,
         {true, false},
         {},
         {"ads_rewarded_tried:AdmobOnly", "ads_rewarded_success:AdmobOnly"}},
        {"nothing to show",
         true,
         {false, true},
         {false},
         {"ads_rewarded_tried:AdmobOnly", "ads_rewarded_failed:AdmobOnly"}},
        {"offline", false, {true, true}, {}, {}},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsManager& ads = AdsManager::Instance();
        ads.Network().Simulate(c.simulation);
        RunSeconds(1.1);  // an ad dropped or shown by the case before is loaded again
        AnalyticsManager::ClearJournal();
        engine::Network::SetOverride(c.online);

        std::vector<bool> answers;
        ads.ShowRewardedAd("rv_reward_multiplier", [&](bool earned) { answers.push_back(earned); });
        RunSeconds(1.0);  // well past the 0.3 s the ad stays up

        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(AnalyticsManager::Journal(), c.reports);
        engine::Network::SetOverride(std::nullopt);
    }
}

TEST_F(AdsManagerTest, RefreshingTheBannerHidesItAndShowsItAgainOneFrameLater) {
    AdsManager& ads = AdsManager::Instance();
    ads.ShowBanner();
    ASSERT_TRUE(ads.Network().IsBannerShown());

    ads.RefreshBannerAd();
    EXPECT_FALSE(ads.Network().IsBannerShown());
    RunFrames(1);
    EXPECT_TRUE(ads.Network().IsBannerShown());
}

}  // namespace
