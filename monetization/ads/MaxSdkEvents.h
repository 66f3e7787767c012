#pragma once
// The MAX SDK's events, as its stand-in raises them: the network, the ads manager and the revenue
// reports each listen to the ones they need. One set per engine, so nothing outlives a run.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "monetization/analytics/RevenueEventsManager.h"

class MaxSdkEvents final : public engine::EngineSystem {
public:
    engine::Signal<bool> OnSdkInitialized;  // success
    engine::Signal<> OnInterstitialHidden;
    engine::Signal<> OnInterstitialDisplayFailed;
    engine::Signal<> OnRewardedHidden;
    engine::Signal<> OnBannerLoaded;
    engine::Signal<const std::string&, const MaxImpression&> OnAdRevenuePaid;

    static MaxSdkEvents& Current() { return engine::Engine::Current().System<MaxSdkEvents>(); }
};
