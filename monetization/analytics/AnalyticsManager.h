#pragma once
// The game's analytics reports: one static fan-out whose operations forward to the managers of
// the services (GAManager, ByteBrewAnalyticsManager, AppsFlyerManager), each turning them into its
// service's own event form. Ad revenue goes separately (RevenueEventsManager.h).
//
// Order within an operation: ByteBrew, then AppsFlyer (and its milestone), then GameAnalytics,
// for the advertising operations; GameAnalytics, then ByteBrew, for the tutorial and level ones.

#include <string>
#include <vector>

#include "monetization/ads/AdNetwork.h"

class AnalyticsManager {
public:
    static void SetUserPropertiesEvent(int level);
    static void LogFirstLaunchEvent();
    static void LogSessionStartEvent();
    static void LogSessionEndEvent();

    static void LogTutorialShownEvent();
    static void LogTutorialCompleteEvent(int moves);
    static void LogLevelStartEvent(int level);
    static void LogLevelCompletedEvent(int level);
    static void LogBossLevelStartEvent(int level);
    static void LogBossLevelCompletedEvent(int level);
    static void LogBossLevelFailedEvent(int level);
    static void LogChallengeLevelStartEvent(int level);
    static void LogChallengeLevelCompletedEvent(int level);
    static void LogChallengeLevelFailedEvent(int level);

    static void LogInterstitialTriedEvent(AdNetwork network);
    static void LogInterstitialSuccessEvent(AdNetwork network);
    static void LogInterstitialFailedEvent(AdNetwork network);
    static void LogInterstitialShownEvent(const std::string& placement, AdNetwork network);
    static void LogInterVideoDisplayFailedEvent(AdNetwork network);

    // Rewarded ads: asked for, a network had one, none had one, watched to the end.
    static void LogRewardedVideoTriedEvent(AdNetwork network);
    static void LogRewardedVideoSuccessEvent(AdNetwork network);
    static void LogRewardedVideoFailedEvent(AdNetwork network);
    static void LogRewardedVideoShownEvent(const std::string& placement, AdNetwork network);
    static void LogRewardedVideoDisplayFailedEvent(AdNetwork network);

    static void LogMrecTriedEvent(AdNetwork network);
    static void LogMRecShownEvent(const std::string& placement, AdNetwork network);
    static void LogMRecHideEvent(const std::string& placement);
    static void LogMrecFailedToDisplayEvent(AdNetwork network);
    static void LogBannerTriedEvent(AdNetwork network);

    // A breadcrumb for crash reports; no analytics service records it.
    static void LogStringEvent(const std::string& text);

    // The latest GameAnalytics design events of the running engine, oldest first.
    static std::vector<std::string> Journal();
};
