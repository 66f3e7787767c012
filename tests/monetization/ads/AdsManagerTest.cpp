// The ads manager over the two stand-in networks: which network serves, what each request
// answers and reports, the interstitial pacing, gate, continuation and time-out, the memory test,
// and the load back-off.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/platform/Device.h"
#include "kit/database/GlobalPrefs.h"
#include "monetization/ads/AdmobAdNetwork.h"
#include "monetization/ads/MaxAdNetwork.h"
#include "monetization/ads/RamInfo.h"
#include "monetization/ads/SdkDebugPanel.h"
#include "monetization/ads/TestAdOverlay.h"
#include "tests/monetization/support/AdsRun.h"

namespace {

using monetization_testing::AdsRun;
using Reports = std::vector<std::string>;

// Decides for one format which network has an ad: a fill of 1 gives one and 0 gives none. Call it
// while the run's settings are being prepared, so that the loads made at start-up already follow
// it.
void SetFill(ServiceSettings& settings, AdFormat format, double max, double admob) {
    settings.max.Simulation(format).fill = max;
    settings.admob.Simulation(format).fill = admob;
}

struct RewardedCase {
    const char* name;
    double maxFill, admobFill;
    AdViewer viewer;
    bool online;
    // An empty list means the callback was never called, which is not the same as {false}: closing
    // early or being offline leaves it unheard, while having no ad on either network answers
    // false.
    std::vector<bool> answers;  // what the callback heard, in order
    Reports reports;
};

TEST(AdsManagerTest, ARewardedRequestGoesToMaxFirstThenAdmobAndAnswersByHowTheAdEnds) {
    const std::vector<RewardedCase> cases = {
        {"MAX has one, watched", 1, 1, AdViewer::Watch, true, {true},
         {"ads_rewarded_tried:MaxAndAdmob", "ads_rewarded_success:MaxAdNetwork",
          "ads_rewarded_shown:rv_reward_multiplier:MaxAdNetwork"}},
        {"only AdMob has one", 0, 1, AdViewer::Watch, true, {true},
         {"ads_rewarded_tried:MaxAndAdmob", "ads_rewarded_failed:MaxAdNetwork",
          "ads_rewarded_success:AdmobAdNetwork",
          "ads_rewarded_shown:rv_reward_multiplier:AdmobAdNetwork"}},
        {"neither has one", 0, 0, AdViewer::Watch, true, {false},
         {"ads_rewarded_tried:MaxAndAdmob", "ads_rewarded_failed:MaxAdNetwork",
          "ads_rewarded_failed:AdmobAdNetwork"}},
        {"closed early", 1, 1, AdViewer::Close, true, {},
         {"ads_rewarded_tried:MaxAndAdmob", "ads_rewarded_success:MaxAdNetwork"}},
        {"offline", 1, 1, AdViewer::Watch, false, {}, {}},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run("available-2048MB", [&](ServiceSettings& settings) {
            SetFill(settings, AdFormat::Rewarded, c.maxFill, c.admobFill);
            settings.viewer = c.viewer;
        });
        AdsManager& ads = run.Start();
        // Drops the reports made during start-up, so that the comparison below sees only those of
        // this request.
        run.NewReports();
        // Set after the start, so the offline case is refused for its connectivity and not because
        // the start-up loads found no network.
        engine::Network::SetOverride(c.online);

        std::vector<bool> answers;
        // Collecting the answers in a list also catches a callback that is called twice.
        ads.ShowRewardedAd("rv_reward_multiplier", [&](bool earned) { answers.push_back(earned); });
        run.Run(2.0);  // well past the 0.3 s a test ad runs

        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(run.NewReports(), c.reports);
        EXPECT_FALSE(ads.Network().IsShowing());
    }
}

// The two reports lie on either side of the threshold. With 400 MB MAX is neither available nor
// initialized and requests go to AdMob alone; with 2048 MB both networks take part, as the name in
// the first report shows.
TEST(AdsManagerTest, MaxStartsOnlyWithMoreAvailableMemoryThanTheThreshold) {
    for (const auto& [report, started] :
         std::vector<std::pair<const char*, bool>>{{"available-400MB", false},
                                                   {"available-2048MB", true}}) {
        SCOPED_TRACE(report);
        AdsRun run(report);
        AdsManager& ads = run.Start();
        EXPECT_EQ(ads.isMaxAvailable, started);
        EXPECT_EQ(ads.isMaxInitialized, started);
        run.NewReports();
        // A request without a callback is allowed.
        ads.ShowRewardedAd("rv_test", nullptr);
        EXPECT_EQ(run.NewReports().front(),
                  started ? "ads_rewarded_tried:MaxAndAdmob" : "ads_rewarded_tried:AdmobOnly");
    }
}

TEST(AdsManagerTest, TheMemoryReportIsReadInWholeMegabytesOrFallsBackToTheTotal) {
    EXPECT_EQ(RamInfo::GetAvailableRam(monetization_testing::MemoryReport("available-400MB")),
              400.0f);
    // The figure read is also kept in the static field, not just returned.
    EXPECT_EQ(RamInfo::AvailableRam, 400.0f);
    EXPECT_EQ(RamInfo::GetAvailableRam("/nonexistent/meminfo"),
              static_cast<float>(engine::Device::TotalMemoryMB()));
}

struct InterstitialCase {
    const char* name;
    int level;
    double secondsAfterStart;
    double maxFill, admobFill;
    bool online;
    bool shown;
    // Tells the outcomes that show no ad apart. A request refused by level, delay or connectivity
    // drops the continuation (0), while one that passes those checks and finds no ad runs it at
    // once (1). A shown ad also gives 0 here, because its continuation waits for the close.
    int continuationRunsAtOnce;
    Reports reports;
};

TEST(AdsManagerTest, AnInterstitialIsPacedByLevelTimeAndConnectivity) {
    // Level 5 is the first that may show an ad, and 30 s is inside the delay while 61 s is past
    // it. The first three rows stop before a network is asked, so they report nothing. With no ad
    // on either network only the attempt is reported, without the failed lines that a rewarded
    // request would add.
    const std::vector<InterstitialCase> cases = {
        {"below the start level", 4, 61, 1, 1, true, false, 0, {}},
        {"within the delay", 5, 30, 1, 1, true, false, 0, {}},
        {"offline", 5, 61, 1, 1, false, false, 0, {}},
        {"nothing loaded", 5, 61, 0, 0, true, false, 1, {"ads_inter_tried:MaxAndAdmob"}},
        {"MAX has one", 5, 61, 1, 1, true, true, 0,
         {"ads_inter_tried:MaxAndAdmob", "ads_inter_success:MaxAdNetwork",
          "ads_interstitial_shown:int_level_complete_continue:MaxAdNetwork"}},
        {"MAX fails over to AdMob", 5, 61, 0, 1, true, true, 0,
         {"ads_inter_tried:MaxAndAdmob", "ads_inter_failed:MaxAdNetwork",
          "ads_inter_success:AdmobAdNetwork",
          "ads_interstitial_shown:int_level_complete_continue:AdmobAdNetwork"}},
    };
    for (const InterstitialCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRun run("available-2048MB", [&](ServiceSettings& settings) {
            SetFill(settings, AdFormat::Interstitial, c.maxFill, c.admobFill);
            settings.viewer = AdViewer::Player;  // the ad stays up until closed
        });
        Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(c.level);
        AdsManager& ads = run.Start();
        // Only the wall clock jumps and no frames run, so this tests the delay without spending
        // frame time. The 61 s rows advance by 57.5 s and the 30 s row by 26.5 s.
        engine::WallClock::Advance(c.secondsAfterStart - 3.5);
        engine::Network::SetOverride(c.online);
        run.NewReports();

        int runs = 0;
        EXPECT_EQ(ads.CallInterstitial(AdsPlacement::int_level_complete_continue,
                                       [&] { ++runs; }, false),
                  c.shown);
        EXPECT_EQ(runs, c.continuationRunsAtOnce);
        EXPECT_EQ(run.NewReports(), c.reports);
        // The network's showing state is read one frame after the request.
        run.Frames(1);
        EXPECT_EQ(ads.Network().IsShowing(), c.shown);
    }
}

TEST(AdsManagerTest, AShownInterstitialShutsTheGateUntilItClosesAndRestartsTheDelay) {
    AdsRun run("available-2048MB", [](ServiceSettings& s) { s.viewer = AdViewer::Player; });
    Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(8);
    AdsManager& ads = run.Start();
    engine::WallClock::Advance(60);
    int first = 0, second = 0;
    ASSERT_TRUE(ads.CallInterstitial(AdsPlacement::int_level_complete_continue, [&] { ++first; },
                                     false));
    run.Frames(1);
    // While it is up: refused, and that request's continuation never runs.
    EXPECT_FALSE(
        ads.CallInterstitial(AdsPlacement::int_no_thanks_boss_offer, [&] { ++second; }, false));
    run.Run(1.0);
    EXPECT_EQ(first, 0);

    // Closed by the player: the continuation runs once, the gate opens and the delay restarts.
    run.Run(5.0);  // the countdown, before the close button shows
    TestAdCard* card = engine::FindObjectOfType<TestAdCard>();
    ASSERT_NE(card, nullptr);
    card->Close();
    run.Frames(1);
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(ads.canShowInterstitial);
    // The gate was just seen open, so this refusal comes from the restarted delay.
    EXPECT_FALSE(ads.CallInterstitial(AdsPlacement::int_level_complete_continue, nullptr, false));
    // Longer than the 20 s time-out: a timer left over from the closed ad would raise the count to
    // 2.
    run.Run(25.0);  // no time-out fires for an ad already closed
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    // A rewarded ad watched 10 s before a request restarts the delay as well.
    run.settings().viewer = AdViewer::Watch;
    // These 60 s clear the delay left by the interstitial, so the refusal below can only come from
    // the rewarded ad. The request is refused about 10 s after that ad and accepted once 50 s more
    // have passed.
    engine::WallClock::Advance(60);
    ads.ShowRewardedAd("rv_reward_multiplier", nullptr);
    run.Run(1.0);
    engine::WallClock::Advance(10);
    EXPECT_FALSE(ads.CallInterstitial(AdsPlacement::int_level_complete_continue, nullptr, false));
    engine::WallClock::Advance(50);
    EXPECT_TRUE(ads.CallInterstitial(AdsPlacement::int_level_complete_continue, nullptr, false));
}

TEST(AdsManagerTest, AnInterstitialThatNeverClosesEndsByTheTimeOutWithTheGateLeftShut) {
    AdsRun run("available-2048MB", [](ServiceSettings& s) { s.viewer = AdViewer::Player; });
    Orvane::Tools::GlobalPrefs::SetNormalModeCurrentLevel(8);
    AdsManager& ads = run.Start();
    engine::WallClock::Advance(60);
    int runs = 0;
    ASSERT_TRUE(
        ads.CallInterstitial(AdsPlacement::int_level_complete_continue, [&] { ++runs; }, false));
    // The time-out is 20 s of run time: at 19.9 s the continuation has not run, and at 20.1 s it
    // has. The longer run afterwards shows that it does not repeat.
    run.Run(19.9);
    EXPECT_EQ(runs, 0);
    run.Run(0.2);
    EXPECT_EQ(runs, 1);
    run.Run(30);
    EXPECT_EQ(runs, 1);
    // Far more than the delay, so the refusal below is due to the gate alone. The time-out runs
    // the continuation but does not reopen the gate.
    engine::WallClock::Advance(120);
    EXPECT_FALSE(ads.canShowInterstitial);
    EXPECT_FALSE(ads.CallInterstitial(AdsPlacement::int_level_complete_continue, nullptr, false));
}

// The seconds between one load of the AdMob interstitial and the next.
std::vector<double> LoadGaps(AdsRun& run, AdmobAdNetwork& admob, double seconds) {
    // Watches the SDK's load counter once a frame, notes the clock whenever it changes, and
    // returns the differences, so each gap is accurate to about a frame. Fewer than two loads seen
    // give an empty list.
    std::vector<double> starts;
    // Loads started before the call are already in this count and are not recorded. A caller that
    // wants the start-up load as the first point must call this before running frames.
    int last = admob.Sdk().LoadsStarted(AdFormat::Interstitial);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        run.Frames(1);
        const int loads = admob.Sdk().LoadsStarted(AdFormat::Interstitial);
        if (loads != last)
            starts.push_back(run.clock.Now());
        last = loads;
    }
    std::vector<double> gaps;
    for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[i - 1]);
    return gaps;
}

TEST(AdsManagerTest, FailedLoadsRetryWithDoublingWaitsSevenTimesThenStop) {
    AdsRun run("available-400MB", [](ServiceSettings& s) {
        s.admob.Simulation(AdFormat::Interstitial).failure = 1.0;
        // With no latency a load fails almost at once, which leaves the gaps equal to the waits.
        s.admob.Simulation(AdFormat::Interstitial).latencyMin = 0.0f;
        s.admob.Simulation(AdFormat::Interstitial).latencyMax = 0.0f;
    });
    // Initialize is called directly, without Start, so that the start-up load falls inside the
    // frames that LoadGaps watches. Seven gaps need eight recorded loads.
    AdsManager& ads = run.ads();
    ads.Initialize();
    // A cast to a reference throws if the network is of another type, so the test cannot go on
    // with a null pointer.
    auto& admob = dynamic_cast<AdmobAdNetwork&>(*ads.admobAdNetwork);
    // From the start-up load on: seven retries, each after its wait, then nothing more.
    const std::vector<double> gaps = LoadGaps(run, admob, 500);
    // The wait doubles from 2 s and is held at 64, so the seventh is 64 and not 128. The waits add
    // up to 190 s, and the rest of the 500 s shows that no eighth retry comes.
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(gaps.size(), expected.size());
    // A load fails the frame after it starts; its retry waits from then.
    for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05) << i;
    EXPECT_EQ(admob.Sdk().LoadsStarted(AdFormat::Interstitial), 8);
    EXPECT_EQ(admob._retryInterstitialAttempt, 7);
    EXPECT_FALSE(admob.IsInterstitialAdLoaded());
}

TEST(AdsManagerTest, ALoadThatSucceedsStartsTheBackOffOver) {
    AdsRun run("available-400MB", [](ServiceSettings& s) {
        s.admob.Simulation(AdFormat::Interstitial).failure = 1.0;
    });
    AdsManager& ads = run.Start();
    auto& admob = dynamic_cast<AdmobAdNetwork&>(*ads.admobAdNetwork);
    run.Run(2.0 + 4.0 + 2.0);  // two retries, failed
    // The start-up load counts as a failure too: with the two retries after 2 s and 4 s that makes
    // three.
    EXPECT_EQ(admob._retryInterstitialAttempt, 3);
    // Changed while the third retry is still waiting. That wait is 8 s, so the 10 s run below
    // covers the retry, and its success sets the counter back to 0.
    run.settings().admob.Simulation(AdFormat::Interstitial).failure = 0.0;
    run.Run(10.0);
    EXPECT_EQ(admob._retryInterstitialAttempt, 0);
    EXPECT_TRUE(admob.IsInterstitialAdLoaded());
}

TEST(AdsManagerTest, TheBannerWaitsForAdmobsFirstBannerAndRefreshesAFrameLater) {
    AdsRun run("available-400MB");  // AdMob only: its banner is the one shown
    // Has to come before Initialize, or the first banner could load during start-up and leave
    // nothing to wait for.
    engine::Network::SetOverride(false);
    AdsManager& ads = run.ads();
    ads.Initialize();
    ads.StartShowingBanner();
    run.Run(5.0);
    // Offline no banner loads, and the manager keeps waiting.
    EXPECT_FALSE(ads.Network().IsBannerShown());
    engine::Network::SetOverride(true);
    ads.ShowBanner();  // asking starts a load
    run.Run(1.5);
    // StartShowingBanner was called long before, while offline; the banner appears once the load
    // started by ShowBanner has finished.
    EXPECT_TRUE(ads.Network().IsBannerShown());
    EXPECT_EQ(AnalyticsManager::Journal().back(), "ads_banner_shown:AdmobAdNetwork");

    ads.RefreshBannerAd();
    // A refresh hides the banner at once and shows it again on the next frame, so both states are
    // checked.
    EXPECT_FALSE(ads.Network().IsBannerShown());
    run.Frames(1);
    EXPECT_TRUE(ads.Network().IsBannerShown());
}

TEST(AdsManagerTest, AnAppOpenAdFourHoursOldIsStaleAndLoadingFetchesANewOne) {
    AdsRun run("available-400MB");
    auto& admob = dynamic_cast<AdmobAdNetwork&>(*run.Start().admobAdNetwork);
    admob.LoadAppOpenAd();
    run.Run(1.5);
    ASSERT_TRUE(admob.IsAppOpenAdAvailable());
    const engine::DateTime loaded = admob.appOpenLoadTime;

    engine::WallClock::Advance(4 * 3600);
    EXPECT_FALSE(admob.IsAppOpenAdAvailable());
    // Asking to show the stale ad does nothing, and the frame run after it confirms that no
    // full-screen ad came up.
    admob.ShowAppOpen();
    run.Frames(1);
    EXPECT_FALSE(admob.IsShowingFullScreen());
    admob.LoadAppOpenAd();
    run.Run(1.5);
    EXPECT_TRUE(admob.IsAppOpenAdAvailable());
    // A later load time proves that a second ad was fetched and the stale one was not simply
    // accepted again.
    EXPECT_GT(admob.appOpenLoadTime, loaded);
    admob.ShowAppOpen();
    run.Frames(1);
    EXPECT_TRUE(admob.isShowingAppOpenAd);
    run.Run(1.0);  // the test ad closes itself: dropped, and the next one loads
    EXPECT_FALSE(admob.isShowingAppOpenAd);
}

TEST(AdsManagerTest, OnceMaxsMrecIsMadeTheManagersMrecGoesToItAndHidingItBringsTheBannerBack) {
    AdsRun run;
    AdsManager& ads = run.Start();
    auto& max = dynamic_cast<MaxAdNetwork&>(*ads.adNetwork);
    // Not made yet: MAX has none, and AdMob's first ask only makes its view.
    run.NewReports();
    ads.ShowMRec("test");
    EXPECT_EQ(run.NewReports(), (Reports{"ads_mrec_tried:MaxAndAdmob",
                                         "ads_mrec_failed:MaxAdNetwork",
                                         "ads_mrec_failed:AdmobAdNetwork"}));
    EXPECT_FALSE(max.Sdk().IsStripShown(AdFormat::MREC));

    // Making the view also starts its load, so the run that follows gives the load time to finish
    // before the manager asks again.
    max.CreateMRec();
    run.Run(1.5);
    ASSERT_TRUE(max.isMrecLoaded);
    ads.ShowMRec("test");
    EXPECT_EQ(run.NewReports(),
              (Reports{"ads_mrec_tried:MaxAndAdmob", "ads_mrec_success:MaxAdNetwork",
                       "ads_mrec_shown:test: MaxAdNetwork"}));
    EXPECT_TRUE(max.Sdk().IsStripShown(AdFormat::MREC));
    // The MREC and the banner take turns: showing one hides the other, and HideMRec below brings
    // the banner back.
    EXPECT_FALSE(ads.Network().IsBannerShown());

    ads.HideMRec("test");
    EXPECT_FALSE(max.Sdk().IsStripShown(AdFormat::MREC));
    EXPECT_FALSE(max.isMRecShowing);
    EXPECT_TRUE(ads.Network().IsBannerShown());
    EXPECT_EQ(run.NewReports().front(), "ui_mrec_hide:test");
}

TEST(AdsManagerTest, AFullScreenAdMaxHasNotLoadedFailsToDisplayInsteadOfShowing) {
    AdsRun run("available-2048MB", [](ServiceSettings& settings) {
        SetFill(settings, AdFormat::Interstitial, 0, 1);
    });
    AdsManager& ads = run.Start();
    run.NewReports();
    // Calls MAX directly, going round the manager's fallback. AdMob has an ad here, so a request
    // through the manager would have shown that one.
    ads.adNetwork->ShowInterstitial("test_inter");
    EXPECT_FALSE(ads.Network().IsShowing());
    EXPECT_EQ(run.NewReports(), (Reports{"ads_inter_display_failed:MaxAdNetwork"}));
}

TEST(AdsManagerTest, ADevelopmentBuildOpensMaxsMediationDebuggerWithEveryIdMasked) {
    const std::string key(86, 'k');
    const std::string interstitial = "a1b2c3d4e5f60718";
    for (const bool development : {false, true}) {
        SCOPED_TRACE(development ? "development build" : "release build");
        AdsRun run("available-2048MB", [&](ServiceSettings& settings) {
            settings.developmentBuild = development;
            settings.max.sdkKey = key;
            // The list of ad units is indexed by the format's enum value.
            settings.max.adUnitIds[static_cast<size_t>(AdFormat::Interstitial)] = interstitial;
        });
        run.Start();
        const SdkDebugPanel* panel = OpenSdkDebugPanel();
        // The panel opens in the development build only. The assert also stops the test before a
        // null panel could be read below.
        ASSERT_EQ(panel != nullptr, development);
        if (!panel)
            continue;
        EXPECT_EQ(panel->Title(), "MAX mediation debugger");
        EXPECT_EQ(panel->Header(), "AppLovin MAX: started   SDK key " + Masked(key));
        const std::vector<SdkDebugPanel::Row> rows = panel->Rows();
        ASSERT_EQ(rows.size(), 4u);  // MAX serves no app-open ads
        EXPECT_EQ(rows[2].format, AdFormat::Interstitial);
        EXPECT_EQ(rows[2].adUnit, Masked(interstitial));
        EXPECT_EQ(rows[2].state, "loaded");
        // Looks through each row, not just the interstitial one, so that the full id cannot turn
        // up beside another format.
        for (const SdkDebugPanel::Row& row : rows)
            EXPECT_EQ(row.adUnit.find(interstitial), std::string::npos);
    }
}

}  // namespace
