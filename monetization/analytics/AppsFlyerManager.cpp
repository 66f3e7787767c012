/*
 * Builds AppsFlyer's two kinds of record, events and ad revenue, and hands each to that service's
 * client through SendTo. The watch operations raise a count by one and send an extra event when it
 * hits a milestone.
 */
#include "monetization/analytics/AppsFlyerManager.h"

#include "monetization/analytics/ServiceEvents.h"
#include "monetization/analytics/UserInfo.h"

namespace {

bool IsMilestone(int count) {
    return count == 3 || count == 5 || count == 7 || count == 9 || count == 11;
}

// A count of 3 with "af_inter_watched_" gives "af_inter_watched_3_times" and "count" as the text
// "3"; a count of 4, or any above 11, sends nothing.
void Milestone(const std::string& format, int count) {
    if (IsMilestone(count))
        AppsFlyerManager::SendEvent(format + std::to_string(count) + "_times",
                                    {{"count", std::to_string(count)}});
}

}  // namespace

void AppsFlyerManager::SendEvent(const std::string& name,
                                 const std::map<std::string, std::string>& values) {
    // "values" is written even when the map is empty, as an empty object.
    SendTo([](AnalyticsClients& c) -> AnalyticsClient& { return c.appsFlyer; },
           {{"type", "event"}, {"name", name}, {"values", values}});
}

void AppsFlyerManager::InterstitialWatched() {
    const int count = UserInfo::WatchedInterstitialCount() + 1;
    // Stored on every watch, milestone or not; otherwise the count would never get from one
    // milestone to the next.
    UserInfo::SetWatchedInterstitialCount(count);
    Milestone("af_inter_watched_", count);
}

void AppsFlyerManager::RewardedWatched() {
    const int count = UserInfo::WatchedRewardedCount() + 1;
    UserInfo::SetWatchedRewardedCount(count);
    Milestone("af_rv_watched_", count);
}

void AppsFlyerManager::LogAdRevenue(const std::string& monetizationNetwork,
                                    const std::string& mediationNetwork, double revenue,
                                    const std::string& currency,
                                    const std::map<std::string, std::string>& additionalParameters) {
    // Revenue stays a number, in the currency named beside it; nothing is converted here.
    SendTo([](AnalyticsClients& c) -> AnalyticsClient& { return c.appsFlyer; },
           {{"type", "adRevenue"},
            {"monetizationNetwork", monetizationNetwork},
            {"mediationNetwork", mediationNetwork},
            {"revenue", revenue},
            {"currency", currency},
            {"additionalParameters", additionalParameters}});
}
