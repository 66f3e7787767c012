#pragma once
// The AppsFlyer half of each analytics operation: events with a map of texts, the watch
// milestones, and ad revenue logs, in AppsFlyer's own form, to its client.

#include <map>
#include <string>

class AppsFlyerManager {
public:
    static void SendEvent(const std::string& name,
                          const std::map<std::string, std::string>& values = {});
    // After an interstitial or rewarded ad was watched: counts it and, on the 3rd, 5th, 7th, 9th
    // and 11th, sends "af_inter_watched_{0}_times" / "af_rv_watched_{0}_times" with "count".
    static void InterstitialWatched();
    static void RewardedWatched();
    static void LogAdRevenue(const std::string& monetizationNetwork,
                             const std::string& mediationNetwork, double revenue,
                             const std::string& currency,
                             const std::map<std::string, std::string>& additionalParameters);
};
