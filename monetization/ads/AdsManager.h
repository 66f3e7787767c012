#pragma once
// The single entry point for advertisements: one component on an object that survives scene
// loads, owning the two networks (MAX in `adNetwork`, AdMob in `admobAdNetwork`, both behind
// IAdNetwork). AdMob always starts; MAX only when the device has more available memory than
// `MemoryThreshold`. Each request goes to MAX first when it is started and has an ad, else to
// AdMob; interstitials are paced by time and level; rewarded ads answer through their callback;
// the banner sits at the bottom; every attempt is reported to analytics.
//
// Interstitial pacing (CallInterstitial): refused offline, below RemoteConfig::ad_start_level,
// within the delay since the last close of a full-screen ad, and while one is up. A shown ad's
// continuation runs once, on its close, a display failure or the 20-second time-out; the
// time-out and display failures leave the gate shut and the pacing time as it was, so the next
// interstitial waits for the next close of any full-screen ad.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/RecentWindow.h"
#include "engine/platform/DateTime.h"
#include "engine/tween/Tween.h"
#include "monetization/ads/AdNetwork.h"
#include "monetization/ads/AdsPlacement.h"
#include "monetization/ads/IAdNetwork.h"

class AdsManager;

// How the stand-in networks' rewarded ads go, for tests and the scenario driver.
struct AdSimulation {
    bool fill = true;  // the networks have rewarded ads to show
    bool earn = true;  // a shown ad is watched to the end (else closed early)
};

class AdStandIns {
public:
    explicit AdStandIns(AdsManager& ads) : ads_(ads) {}
    // From now on rewarded ads behave as `next` says: ads already loaded are dropped when nothing
    // is to fill, and loads start again when filling does.
    void Simulate(AdSimulation next);
    // A full-screen ad is up.
    bool IsShowing() const;
    // The bottom banner is up.
    bool IsBannerShown() const;

private:
    AdsManager& ads_;
};

class AdsManager final : public engine::Component {
public:
    static constexpr float kInterstitialTimeoutSeconds = 20.0f;
    static constexpr float kAppOpenDelaySeconds = 3.0f;
    static constexpr size_t kRequestRecordCapacity = 50;

    bool canShowInterstitial = true;
    bool canShowAppOpenAd = false;
    double timePassedSinceLastInter = 0.0;
    std::function<void()> actionToCallOnInterstitialClose;
    engine::DateTime lastDisplayInterstitialTime;
    int MemoryThreshold = 400;
    engine::Handle<IAdNetwork> adNetwork;
    engine::Handle<IAdNetwork> admobAdNetwork;
    bool isMaxInitialized = false;
    bool isMaxAvailable = false;
    engine::Tween interstitialTimeoutTimer;

    // The manager of the running engine: the registered one, else the first among the loaded
    // objects, else a new object "AdsManager" with one.
    static AdsManager& Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Initialize();
    void StartShowingBanner();
    void ShowBanner();
    void HideBanner();
    // Hides the banner and shows it again one frame later, so that a screen just shown gets a
    // freshly placed banner under it.
    void RefreshBannerAd();

    // True if an interstitial was shown; `actionToCall` runs when it ends (or at once when the
    // pacing allowed one but none was loaded).
    bool CallInterstitial(AdsPlacement placement, std::function<void()> actionToCall,
                          bool isQuickAd);
    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
    bool IsRewardedAdLoaded();
    bool IsMaxRewardedAdLoaded();
    bool IsAdmobRewardedAdLoaded();
    bool IsInterstitialAdLoaded();
    bool IsMaxInterAdLoaded();
    bool IsAdmobInterAdLoaded();
    void ShowMRec(const std::string& placement);
    void HideMRec(const std::string& placement);
    void ShowAppOpenAd();

    // Close handling of every full-screen ad (MAX hidden, AdMob's OnAdmobInterAdClosed, the
    // editor network's interstitial).
    void OnInterstitialClosed();

    // Interstitial placements asked for, oldest first (a bounded window).
    std::vector<std::string> Requests() const { return requests_.ToVector(); }
    // Rewarded placements asked for while online, oldest first.
    std::vector<std::string> RewardedRequests() const { return rewardedRequests_.ToVector(); }
    void ClearRequests() {
        requests_.Clear();
        rewardedRequests_.Clear();
    }
    AdStandIns Network() { return AdStandIns(*this); }

private:
    AdNetwork AttemptLabel() const;
    AdNetwork AdmobLabel() const;
    void ShowInterstitialAd(const std::string& placement);
    void RunPendingContinuation();
    void OnMaxSdkInitialized(bool success);
    void OnMaxInterstitialDisplayFailed();
    void UpdateBanner();

    engine::RecentWindow<std::string> requests_{kRequestRecordCapacity};
    engine::RecentWindow<std::string> rewardedRequests_{kRequestRecordCapacity};
    bool maxStarted_ = false;
    std::vector<int> maxTokens_;
};
