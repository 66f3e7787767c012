/*
 * Brings paid impressions from MAX and AdMob into one shape and reports them to Firebase and
 * AppsFlyer. ReportRevenue_Max, subscribed by Initialize, and ReportRevenue_Admob, called
 * directly, each fill an Impression and pass it to Report. Firebase receives the amount as a
 * number, AppsFlyer's field map as text.
 */
#include "monetization/analytics/RevenueEventsManager.h"

#include <charconv>
#include <map>
#include <vector>

#include "monetization/ads/MaxSdkEvents.h"
#include "monetization/analytics/AppsFlyerManager.h"
#include "monetization/analytics/FirebaseAnalyticsManager.h"
#include "monetization/services/ServiceSettings.h"

namespace {

struct Impression {
    // Not owned: the callers pass string literals, which outlive the call.
    const char* platform;
    std::string source;
    std::string unit;  // masked
    std::string format;
    double value;
};

// The shortest text that reads back as the same double ("0.001234"), as AppsFlyer takes it.
std::string DoubleText(double value) {
    // The shortest form of a double needs at most 24 characters, as in "-2.2250738585072014e-308",
    // so the conversion cannot run out of room and its error code is not needed.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    // to_chars writes no terminating zero, so the text is built from the two ends.
    return std::string(buffer, end);
}

// Firebase "ad_impression", AppsFlyer "Ads_Impression" and AppsFlyer's ad revenue log.
void Report(const Impression& impression, const std::string& firebaseCurrency,
            const char* mediation) {
    FirebaseAnalyticsManager::LogEvent("ad_impression", {{"ad_platform", impression.platform},
                                                         {"ad_source", impression.source},
                                                         {"ad_unit_name", impression.unit},
                                                         {"ad_format", impression.format},
                                                         {"value", impression.value},
                                                         {"currency", firebaseCurrency}});
    // One map serves both AppsFlyer calls, so the event and the revenue log carry the same fields.
    const std::map<std::string, std::string> texts = {{"ad_platform", impression.platform},
                                                      {"ad_source", impression.source},
                                                      {"ad_unit_name", impression.unit},
                                                      {"ad_format", impression.format},
                                                      {"value", DoubleText(impression.value)},
                                                      {"currency", "USD"}};
    AppsFlyerManager::SendEvent("Ads_Impression", texts);
    AppsFlyerManager::LogAdRevenue(impression.platform, mediation, impression.value, "USD", texts);
}

}  // namespace

void RevenueEventsManager::Initialize() {
    MaxSdkEvents::Current().OnAdRevenuePaid.Add(&RevenueEventsManager::ReportRevenue_Max);
}

void RevenueEventsManager::ReportRevenue_Max(const std::string& adUnitId,
                                             const MaxImpression& impression) {
    Report({"AppLovin", impression.NetworkName, Masked(adUnitId), impression.AdFormat,
            impression.Revenue},
           "USD", "ApplovinMax");
}

// Micro-units become whole units: a Value of 1500000 is reported as 1.5. An amount such as 1234
// has no exact single-precision form, so after widening DoubleText shows more digits than
// "0.001234".
void RevenueEventsManager::ReportRevenue_Admob(const AdValue& adValue, const std::string& adUnit,
                                               AdFormat format) {
    // Single precision, as the network computes it, then widened.
    const float value = static_cast<float>(adValue.Value) / 1'000'000.0f;
    // An empty ad unit stays empty and is not passed through Masked.
    Report({"Admob", "Simple Admob", adUnit.empty() ? std::string() : Masked(adUnit),
            "Admob_" + std::string(AdFormatName(format)), static_cast<double>(value)},
           adValue.CurrencyCode, "GoogleAdMob");
}
