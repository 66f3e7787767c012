/*
 * Names the kinds of ad, lists them for code that goes through them all, and ties an impression to
 * its ad unit. The AdMob network fills an AdImpressionData for an ad and hands both of its fields
 * to the revenue report when that ad pays.
 */
#pragma once
// The format of an advertisement impression (ad revenue reports name it: "Admob_Rewarded").

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

enum class AdFormat : int32_t { Banner = 0, MREC = 1, Interstitial = 2, Rewarded = 3, AppOpen = 4 };

// The order follows the numeric values, so kAdFormats[i] has the value i. A new format has to be
// added here, with the size raised, and in the switch below.
inline constexpr std::array<AdFormat, 5> kAdFormats = {AdFormat::Banner, AdFormat::MREC,
                                                       AdFormat::Interstitial, AdFormat::Rewarded,
                                                       AdFormat::AppOpen};

constexpr std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "Banner";
        case AdFormat::MREC: return "MREC";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Rewarded: return "Rewarded";
        case AdFormat::AppOpen: return "AppOpen";
    }
    // Reached only by a value outside the enumeration, such as one cast from 7, which gets an
    // empty name.
    return {};
}

// Which ad unit produced an impression.
struct AdImpressionData {
    std::string AdUnit;
    AdFormat Format = AdFormat::Banner;
};
