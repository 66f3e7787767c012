/*
 * Reads and writes two integer counters straight through the engine's preferences, without a copy
 * here. A count never stored reads as 0. The setters overwrite, so adding one means reading,
 * incrementing and writing back. The key texts name the stored values: changing one makes existing
 * installs start from 0.
 */
#pragma once
// The install's running counts of watched interstitials and rewarded ads, in the plain
// preferences. They only grow.

#include "engine/platform/Preferences.h"

class UserInfo {
public:
    static constexpr const char* WatchedInterstitialCountPrefKey = "WatchedInterstitialCountPrefKey";
    static constexpr const char* WatchedRewardedCountPrefKey = "WatchedRewardedCountPrefKey";

    static int WatchedInterstitialCount() {
        return engine::Preferences::Current().GetInt(std::string_view(WatchedInterstitialCountPrefKey), 0);
    }
    static void SetWatchedInterstitialCount(int count) {
        engine::Preferences::Current().SetInt(std::string_view(WatchedInterstitialCountPrefKey), count);
    }
    static int WatchedRewardedCount() {
        return engine::Preferences::Current().GetInt(std::string_view(WatchedRewardedCountPrefKey), 0);
    }
    static void SetWatchedRewardedCount(int count) {
        engine::Preferences::Current().SetInt(std::string_view(WatchedRewardedCountPrefKey), count);
    }
};
