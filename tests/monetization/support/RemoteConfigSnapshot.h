#pragma once
// Puts RemoteConfig back as it was when the snapshot was taken: the holder lives for the whole
// process, as the game's does, and tests that run the loading steps change it.

#include "monetization/remoteconfig/RemoteConfig.h"

namespace monetization_testing {

class RemoteConfigSnapshot {
public:
    RemoteConfigSnapshot()
        : delay_(RemoteConfig::interstitialAdDelay),
          quickDelay_(RemoteConfig::interstitialQuickAdDelay),
          startLevel_(RemoteConfig::ad_start_level),
          multiplier_(RemoteConfig::multiplier_start_level),
          bossOffer_(RemoteConfig::boss_level_offer_start),
          group_(RemoteConfig::ab_test_group),
          appOpen_(RemoteConfig::enableappopen),
          internet_(RemoteConfig::requireInternetAvailability),
          memory_(RemoteConfig::admob_only_memory) {}
    ~RemoteConfigSnapshot() {
        RemoteConfig::interstitialAdDelay = delay_;
        RemoteConfig::interstitialQuickAdDelay = quickDelay_;
        RemoteConfig::ad_start_level = startLevel_;
        RemoteConfig::multiplier_start_level = multiplier_;
        RemoteConfig::boss_level_offer_start = bossOffer_;
        RemoteConfig::ab_test_group = group_;
        RemoteConfig::enableappopen = appOpen_;
        RemoteConfig::requireInternetAvailability = internet_;
        RemoteConfig::admob_only_memory = memory_;
    }
    RemoteConfigSnapshot(const RemoteConfigSnapshot&) = delete;
    RemoteConfigSnapshot& operator=(const RemoteConfigSnapshot&) = delete;

private:
    int32_t delay_, quickDelay_, startLevel_, multiplier_, bossOffer_;
    std::string group_;
    bool appOpen_, internet_;
    int32_t memory_;
};

}  // namespace monetization_testing
