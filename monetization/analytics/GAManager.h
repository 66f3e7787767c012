#pragma once
// The GameAnalytics half of each analytics operation: design events with colon-separated names,
// progression events and ad events, in GameAnalytics' own form, to its client (AnalyticsClient.h).
// The ads code reports banner and MREC loads and shows here directly, with the network's value.

#include <string>

#include "monetization/ads/AdNetwork.h"

class GAManager {
public:
    static constexpr const char* GaFirstSessionKey = "GaFirstSessionKey";

    // Starts the client and subscribes it to MAX's impression-level revenue for the run.
    static void Initialize();

    static void Design(const std::string& eventId);
    // Status "Start", "Complete" or "Fail": either the parts "Levels" / "level_" with a score, or
    // the single part given.
    static void Progression(const char* status, const std::string& part1, const std::string& part2,
                            int score);
    static void Progression(const char* status, const std::string& part, int score);
    // Action Show of an "Interstitial" or "RewardedVideo" by the ad SDK "MAX".
    static void AdEvent(const char* adType, const std::string& placement);

    static void LogBannerLoadSuccessEvent(AdNetwork network);
    static void LogBannerLoadFailedEvent(AdNetwork network);
    static void LogBannerShownEvent(AdNetwork network);
    static void LogBannerHideEvent(AdNetwork network);
    static void LogBannerFailedToDisplayEvent(AdNetwork network);
    static void LogMrecLoadSuccessEvent(AdNetwork network);
    static void LogMrecLoadFailedEvent(AdNetwork network);
};
