/*
 * Builds GameAnalytics events as JSON objects tagged with a "category" and passes them to the
 * client through one local Send. The banner and MREC methods reduce to Design with a fixed prefix
 * and the network's name, while Initialize adds a listener that turns MAX's paid impressions into
 * "impression" events. AnalyticsManager::Journal is defined here too and reads the design events
 * back from the same client.
 */
#include "monetization/analytics/GAManager.h"

#include "monetization/ads/MaxSdkEvents.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/ServiceEvents.h"
#include "monetization/services/ServiceSettings.h"

namespace {

void Send(nlohmann::ordered_json event) {
    // The written return type keeps this a reference to the client; without it the lambda would
    // deduce a value instead.
    SendTo([](AnalyticsClients& c) -> AnalyticsClient& { return c.gameAnalytics; },
           std::move(event));
}

std::string Name(AdNetwork network) {
    return std::string(AdNetworkName(network));
}

}  // namespace

void GAManager::Initialize() {
    MaxSdkEvents::Current().OnAdRevenuePaid.Add(
        [](const std::string& adUnitId, const MaxImpression& impression) {
            Send({{"category", "impression"},
                  {"adNetwork", "MAX"},
                  {"networkName", impression.NetworkName},
                  {"adUnit", Masked(adUnitId)},
                  {"adFormat", impression.AdFormat},
                  {"revenue", impression.Revenue}});
        });
}

void GAManager::Design(const std::string& eventId) {
    Send({{"category", "design"}, {"eventId", eventId}});
}

void GAManager::Progression(const char* status, const std::string& part1,
                            const std::string& part2, int score) {
    Send({{"category", "progression"},
          {"status", status},
          {"progression01", part1},
          {"progression02", part2},
          {"score", score}});
}

// The key "progression02" is left out altogether here, not sent as an empty text.
void GAManager::Progression(const char* status, const std::string& part, int score) {
    Send({{"category", "progression"}, {"status", status}, {"progression01", part}, {"score", score}});
}

void GAManager::AdEvent(const char* adType, const std::string& placement) {
    Send({{"category", "ad"},
          {"action", "Show"},
          {"adType", adType},
          {"adSdkName", "MAX"},
          {"adPlacement", placement}});
}

void GAManager::LogBannerLoadSuccessEvent(AdNetwork network) {
    Design("ads_banner_success:" + Name(network));
}
void GAManager::LogBannerLoadFailedEvent(AdNetwork network) {
    Design("ads_banner_failed:" + Name(network));
}
void GAManager::LogBannerShownEvent(AdNetwork network) {
    Design("ads_banner_shown:" + Name(network));
}
void GAManager::LogBannerHideEvent(AdNetwork network) {
    // The prefix is "ui_" here, unlike the "ads_" of the other banner events.
    Design("ui_banner_hide:" + Name(network));
}
void GAManager::LogBannerFailedToDisplayEvent(AdNetwork network) {
    Design("ads_banner_failed_to_display:" + Name(network));
}
void GAManager::LogMrecLoadSuccessEvent(AdNetwork network) {
    Design("ads_mrec_success:" + Name(network));
}
void GAManager::LogMrecLoadFailedEvent(AdNetwork network) {
    Design("ads_mrec_failed:" + Name(network));
}

// Keeps the order in which Recent() lists the events and skips other categories. An event without
// a category reads as "" and is skipped too, and without clients the list is empty.
std::vector<std::string> AnalyticsManager::Journal() {
    std::vector<std::string> designs;
    if (AnalyticsClients* clients = AnalyticsClients::Current())
        for (const auto& event : clients->gameAnalytics.Recent())
            if (event.value("category", "") == "design")
                designs.push_back(event.value("eventId", ""));
    return designs;
}
