#pragma once
// Every paid advertisement impression, reported as revenue to Firebase Analytics and AppsFlyer:
// MAX's from the SDK's revenue-paid events (heard from Initialize on), AdMob's handed over by the
// AdMob network with the impression's ad unit and format.
//
// Ad unit ids are secrets of the build: the revenue reports carry them masked (Masked()).

#include <cstdint>
#include <string>

#include "monetization/ads/AdFormat.h"

// What an AdMob impression paid: micro-units of a currency.
struct AdValue {
    int64_t Value = 0;
    std::string CurrencyCode = "USD";
};

// What MAX tells of a paid impression.
struct MaxImpression {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    double Revenue = 0.0;
};

class RevenueEventsManager {
public:
    static void Initialize();
    static void ReportRevenue_Admob(const AdValue& adValue, const std::string& adUnit,
                                    AdFormat format);
    static void ReportRevenue_Max(const std::string& adUnitId, const MaxImpression& impression);
};
