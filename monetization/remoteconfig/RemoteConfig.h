#pragma once
// The remotely tuned values, read by the rest of the game. They start at their built-in values;
// the loading stage overwrites them from the install's stored copies and from the first fetch that
// gives each one (RemoteConfigSteps.h).

#include <cstdint>
#include <string>

class RemoteConfig {
public:
    // Minimum seconds between two interstitials (a normal request).
    static inline int32_t interstitialAdDelay = 60;
    // Minimum seconds since the last interstitial for a quick request.
    static inline int32_t interstitialQuickAdDelay = 60;
    // Normal level index from which interstitials are requested.
    static inline int32_t ad_start_level = 5;
    // Normal level index from which the level complete screen offers the reward multiplier.
    static inline int32_t multiplier_start_level = 15;
    // Normal level index from which the boss offer is made.
    static inline int32_t boss_level_offer_start = 5;
    // This install's A/B test group.
    static inline std::string ab_test_group = "local_default";
    // App-open advertisements allowed.
    static inline bool enableappopen = true;
    // Whether the game watches connectivity from the menu scene on.
    static inline bool requireInternetAvailability = true;
    // Available memory (MB) above which the second ad network is started.
    static inline int32_t admob_only_memory = 400;
};
