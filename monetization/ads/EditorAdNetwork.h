#pragma once
// The simulated ad network for running without any SDK: a rewarded ad "loads" in 0.5 to 1 s and,
// shown, runs a test ad for 0.3 s that always pays; an interstitial is always there and closes
// 0.1 s after it shows; banner and MREC queries always answer yes and show nothing. Settings can
// put it in the MAX slot of the ads manager ("maxSlot": "editor").

#include <random>

#include "engine/tween/Tween.h"
#include "monetization/ads/IAdNetwork.h"

class EditorAdNetwork final : public IAdNetwork {
public:
    static constexpr float kRewardedSeconds = 0.3f;
    static constexpr float kInterstitialSeconds = 0.1f;

    bool m_AdAvailable = false;

    void Initialize() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override { return m_AdAvailable; }
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdLoaded() override { return true; }
    bool IsBannerAdLoaded() override;
    bool IsMrecAdLoaded() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec(const std::string& placement) override;
    void HideMRec() override;
    void ShowAppOpen() override;
    bool IsShowingFullScreen() const override { return showing_; }
    bool IsBannerShown() const override { return false; }

private:
    engine::Tween loading_;
    bool showing_ = false;
    // Fixed seed: a run's load times are the same every time.
    std::mt19937 random_{7};
};
