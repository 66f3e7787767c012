#pragma once
// The AdMob network over its SDK's stand-in (SimulatedAdSdk.h): always started. It loads ads
// ahead, reloads after every close, retries failed interstitial and rewarded loads with the
// back-off of AdRetry.h, reports display failures and every paid impression, and fires
// OnAdmobInterAdClosed when a full-screen ad closes.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "monetization/ads/AdFormat.h"
#include "monetization/ads/IAdNetwork.h"
#include "monetization/ads/SimulatedAdSdk.h"

class AdmobAdNetwork final : public IAdNetwork {
public:
    // An app-open ad older than this is stale and never shown.
    static constexpr double kAppOpenLifetimeSeconds = 4.0 * 3600.0;

    bool isBannerLoaded = false;
    bool isMRecLoaded = false;
    bool isShowingAppOpenAd = false;
    engine::DateTime appOpenLoadTime;
    std::string BOTTOM_BANNER_AD_UNIT_ID;
    std::string APP_OPEN_AD_UNIT_ID;
    std::string INTER_AD_UNIT_ID;
    std::string REWARDED_AD_UNIT_ID;
    std::string MREC_AD_UNIT_ID;
    std::function<void(bool)> rewardedCallBack;
    int _retryRewardedAttempt = 0;
    int _retryInterstitialAttempt = 0;
    AdImpressionData bannerImp, mrecImp, interImp, rewardedImp, appOpenImp;

    void Awake() override;

    void Initialize() override;
    void LoadRewardedAd() override;
    bool IsRewardedAdLoaded() override;
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) override;
    void LoadInterstitialAd() override;
    bool IsInterstitialAdLoaded() override;
    bool IsBannerAdLoaded() override;
    bool IsMrecAdLoaded() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowMRec(const std::string& placement) override;
    void HideMRec() override;
    void ShowAppOpen() override;
    bool IsShowingFullScreen() const override { return sdk_->IsShowingFullScreen(); }
    bool IsBannerShown() const override { return sdk_->IsStripShown(AdFormat::Banner); }

    // AdMob's ad inspector: its ad units and what their loads came to.
    void OpenAdInspector();
    void LoadAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    SimulatedAdSdk& Sdk() { return *sdk_; }
    SimulatedAdSdk* StandInSdk() override { return sdk_.get(); }

private:
    engine::Routine StartUp();
    void CreateBanner();
    void LoadBanner();
    void CreateMRec();
    void LoadMRec();
    void CreateInterstitial();
    void CreateRewarded();
    void Paid(int64_t valueMicros, const AdImpressionData& impression);
    void RetryLoad(int& attempt, void (AdmobAdNetwork::*load)());

    std::unique_ptr<SimulatedAdSdk> sdk_;
    bool bannerView_ = false;
    bool mrecView_ = false;
    bool interstitialCreated_ = false;
    bool rewardedCreated_ = false;
    bool appOpenHeld_ = false;
};
