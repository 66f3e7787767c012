#pragma once
// The AppLovin MAX network over its SDK's stand-in (SimulatedAdSdk.h), started only on devices
// with enough available memory. Its SDK raises its events through MaxSdkEvents, which the ads
// manager and the revenue reports hear as well.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "monetization/ads/IAdNetwork.h"
#include "monetization/ads/SimulatedAdSdk.h"

class MaxAdNetwork final : public IAdNetwork {
public:
    std::function<void(bool)> actionToCallOnRewardedAdReceivedReward;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string MRecAdUnitId;
    bool _maxInitComplete = false;
    bool isBannerLoaded = false;
    bool isMrecLoaded = false;
    bool isMRecShowing = false;
    int rewardedAdRetryAttempt = 0;
    int interAdRetryAttempt = 0;

    void Awake() override;

    void Initialize() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdLoaded() override;
    bool IsBannerAdLoaded() override { return isBannerLoaded; }
    bool IsMrecAdLoaded() override { return isMrecLoaded; }
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec(const std::string& placement) override;
    void HideMRec() override;
    void ShowAppOpen() override {}

    // The MREC at the bottom centre, loaded as soon as it is made (the game itself never makes
    // one; the developer ad test screen does). Needs the SDK started, for its ad unit.
    void CreateMRec();
    bool IsMRecCreated() const { return mrecCreated_; }
    // The SDK's mediation debugger: its ad units and what their loads came to.
    void ShowMediationDebugger();
    bool IsShowingFullScreen() const override { return sdk_->IsShowingFullScreen(); }
    bool IsBannerShown() const override { return sdk_->IsStripShown(AdFormat::Banner); }

    SimulatedAdSdk& Sdk() { return *sdk_; }
    SimulatedAdSdk* StandInSdk() override { return sdk_.get(); }

private:
    engine::Routine StartUp();
    void CreateBanner();
    void Paid(AdFormat format, const std::string& adUnit, int64_t valueMicros);
    void RetryLoad(int& attempt, void (MaxAdNetwork::*load)());

    std::unique_ptr<SimulatedAdSdk> sdk_;
    bool mrecCreated_ = false;
};
