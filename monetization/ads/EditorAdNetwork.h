#pragma once
// The simulated ad network, for running without vendor SDKs (desktop, tests, scenarios). A
// rewarded ad "loads" in 0.5 to 1 s; shown, it covers the screen with a "test ad" overlay for
// 0.3 s, then ends as `simulation` says: earned (the callback hears true), or closed early (no
// callback). With `fill` off no ad ever loads, as on a network with nothing to serve. A banner is
// always ready; showing it draws nothing, the network only remembers that it is up.

#include <random>

#include "engine/tween/Tween.h"
#include "monetization/ads/IAdNetwork.h"

// How simulated rewarded ads behave.
struct AdSimulation {
    bool fill = true;  // loads succeed
    bool earn = true;  // a shown ad is watched to the end
};

class EditorAdNetwork final : public IAdNetwork {
public:
    // Shared by every simulated network; set it through Simulate.
    static inline AdSimulation simulation;

    static constexpr float kShowSeconds = 0.3f;

    bool m_AdAvailable = false;

    void Initialize() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override { return m_AdAvailable; }
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override;
    bool IsBannerAdLoaded() override;
    void ShowBanner() override;
    void HideBanner() override;

    // From now on ads behave as `next` says: an ad already loaded is dropped when nothing is to
    // fill, and one is loaded when filling starts again.
    void Simulate(AdSimulation next);

    // An ad on screen now.
    bool IsShowing() const { return showing_; }
    // The banner is up.
    bool IsBannerShown() const { return bannerShown_; }

private:
    void Finish(std::function<void(bool)> callback);

    engine::Tween loading_;
    bool showing_ = false;
    bool bannerShown_ = false;
    // Fixed seed: a scenario's load times are the same on every run.
    std::mt19937 random_{7};
};
