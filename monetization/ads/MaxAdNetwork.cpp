/*
 * Drives one SimulatedAdSdk and turns its load and show callbacks into flags, retries, analytics
 * and MaxSdkEvents signals. Awake must create the SDK before the other methods are used;
 * Initialize starts it, and its completion fills in the ad unit ids and begins the first loads.
 * Interstitial and rewarded ads then cycle through load, show and load again on closing, with
 * failed loads going to RetryLoad. Banner and MREC are strips that are loaded once, then shown and
 * hidden.
 */
#include "monetization/ads/MaxAdNetwork.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "monetization/ads/AdRetry.h"
#include "monetization/ads/AdsEvents.h"
#include "monetization/ads/MaxSdkEvents.h"
#include "monetization/ads/SdkDebugPanel.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/GAManager.h"
#include "monetization/services/ServiceSettings.h"

namespace {

using Result = SimulatedAdSdk::LoadResult;

constexpr uint32_t kSeed = 23;

// MAX's own names of the formats, as its impressions carry them.
const char* MaxFormatText(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MREC: return "MREC";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::AppOpen: return "APPOPEN";
    }
    return "";
}

}  // namespace

void MaxAdNetwork::Awake() {
    sdk_ = std::make_unique<SimulatedAdSdk>("AppLovin MAX", *this, Services::Current().settings.max,
                                            kSeed);
}

void MaxAdNetwork::Initialize() {
    engine::Log::Info("MAX: SDK key " + Masked(sdk_->Settings().sdkKey));
    sdk_->Initialize(Services::Current().settings.maxSdkInitSeconds, [this] {
        // Fired before the flag and the ad unit ids are set, so a listener that calls
        // LoadInterstitialAd or LoadRewardedAd from inside it meets their early return.
        MaxSdkEvents::Current().OnSdkInitialized.Fire(true);
        _maxInitComplete = true;
        const AdNetworkSettings& settings = sdk_->Settings();
        bannerAdUnitId = settings.AdUnit(AdFormat::Banner);
        interstitialAdUnitId = settings.AdUnit(AdFormat::Interstitial);
        rewardedAdUnitId = settings.AdUnit(AdFormat::Rewarded);
        MRecAdUnitId = settings.AdUnit(AdFormat::MREC);
        StartRoutine(StartUp());
    });
}

// Spreads the first loads out: interstitial at once, banner after 1 s, rewarded after 2 s. It must
// run after _maxInitComplete is set, or the interstitial and rewarded loads would return without
// doing anything. The MREC is left to CreateMRec.
engine::Routine MaxAdNetwork::StartUp() {
    LoadInterstitialAd();
    co_await engine::WaitForSecondsRealtime{1.0f};
    CreateBanner();
    co_await engine::WaitForSecondsRealtime{1.0f};
    LoadRewardedAd();
    if (Services::Current().settings.developmentBuild)
        ShowMediationDebugger();
}

void MaxAdNetwork::ShowMediationDebugger() {
    ShowSdkDebugPanel("MAX mediation debugger", *sdk_, "SDK key " + Masked(sdk_->Settings().sdkKey),
                      {AdFormat::Banner, AdFormat::MREC, AdFormat::Interstitial, AdFormat::Rewarded},
                      transform());
}

// Revenue arrives in millionths and is reported in whole units: 12500 becomes 0.0125. The value is
// cast to double first because integer division would turn such small amounts into 0.
void MaxAdNetwork::Paid(AdFormat format, const std::string& adUnit, int64_t valueMicros) {
    MaxSdkEvents::Current().OnAdRevenuePaid.Fire(
        adUnit, {"AppLovin Exchange", adUnit, MaxFormatText(format),
                 static_cast<double>(valueMicros) / 1'000'000.0});
}

// One helper serves both full-screen formats, each passing its own counter and load method. When
// NextAdLoadRetry gives no delay, no timer is set and the chain of retries ends. The timer is
// linked to this component because its callback uses it.
void MaxAdNetwork::RetryLoad(int& attempt, void (MaxAdNetwork::*load)()) {
    if (const auto seconds = NextAdLoadRetry(attempt))
        engine::Tweens::DelayedCall(*seconds, [this, load] { (this->*load)(); }).SetLink(*this);
}

void MaxAdNetwork::LoadInterstitialAd() {
    if (!_maxInitComplete)
        return;
    sdk_->Load(AdFormat::Interstitial, [this](Result result, const std::string&) {
        // Any result but Loaded counts as a failure. A success resets the counter, so the next
        // failure starts the retry delays from the beginning.
        if (result == Result::Loaded)
            interAdRetryAttempt = 0;
        else
            RetryLoad(interAdRetryAttempt, &MaxAdNetwork::LoadInterstitialAd);
    });
}

bool MaxAdNetwork::IsInterstitialAdLoaded() {
    return sdk_->IsLoaded(AdFormat::Interstitial);
}

void MaxAdNetwork::ShowInterstitial(const std::string& placement) {
    engine::Log::Info("ADS--- MaxSdk--- ShowInterstitial: " + Masked(interstitialAdUnitId));
    // The three callbacks are, in order, display failed, paid and closed.
    sdk_->ShowFullScreen(AdFormat::Interstitial, placement,
                         {[this] {
                              if (_maxInitComplete)
                                  AnalyticsManager::LogInterVideoDisplayFailedEvent(
                                      AdNetwork::MaxAdNetwork);
                              MaxSdkEvents::Current().OnInterstitialDisplayFailed.Fire();
                          },
                          [this](int64_t value) {
                              Paid(AdFormat::Interstitial, interstitialAdUnitId, value);
                          },
                          [this](bool) {
                              // The next load is requested before the signal, so listeners to
                              // OnInterstitialHidden run with it already under way.
                              LoadInterstitialAd();
                              MaxSdkEvents::Current().OnInterstitialHidden.Fire();
                          }});
}

void MaxAdNetwork::LoadRewardedAd() {
    if (!_maxInitComplete)
        return;
    sdk_->Load(AdFormat::Rewarded, [this](Result result, const std::string&) {
        if (result == Result::Loaded)
            rewardedAdRetryAttempt = 0;
        else
            RetryLoad(rewardedAdRetryAttempt, &MaxAdNetwork::LoadRewardedAd);
    });
}

bool MaxAdNetwork::IsRewardedAdLoaded() {
    return sdk_->IsLoaded(AdFormat::Rewarded);
}

void MaxAdNetwork::ShowRewardedAd(const std::string& placement,
                                  std::function<void(bool)> callback) {
    // Kept in a member until the ad closes. An ad closed early leaves its callback here uncalled,
    // and the next show replaces it.
    actionToCallOnRewardedAdReceivedReward = std::move(callback);
    sdk_->ShowFullScreen(
        AdFormat::Rewarded, placement,
        {[this] {
             if (_maxInitComplete)
                 AnalyticsManager::LogRewardedVideoDisplayFailedEvent(AdNetwork::MaxAdNetwork);
         },
         [this](int64_t value) { Paid(AdFormat::Rewarded, rewardedAdUnitId, value); },
         [this](bool watched) {
             if (watched && actionToCallOnRewardedAdReceivedReward) {
                 // Moved out and cleared before the call, so one callback cannot pay twice, and a
                 // reward handler that shows another ad can store a new callback without it being
                 // wiped afterwards. The explicit nullptr is needed because a moved-from
                 // std::function has no guaranteed state.
                 auto reward = std::move(actionToCallOnRewardedAdReceivedReward);
                 actionToCallOnRewardedAdReceivedReward = nullptr;
                 reward(true);
             }
             LoadRewardedAd();
             MaxSdkEvents::Current().OnRewardedHidden.Fire();
         }});
}

void MaxAdNetwork::CreateBanner() {
    // Has no check of _maxInitComplete because StartUp, its caller, runs only after the SDK has
    // started. The flags are set before the two events, so listeners already find the banner
    // ready.
    sdk_->Load(AdFormat::Banner, [this](Result result, const std::string&) {
        isBannerLoaded = result == Result::Loaded;
        if (!isBannerLoaded)
            return;
        initComplete = true;
        VeskKit::Events::EventManager::DoFireMaxBannerLoaded();
        MaxSdkEvents::Current().OnBannerLoaded.Fire();
    });
}

void MaxAdNetwork::ShowBanner() {
    GAManager::LogBannerShownEvent(AdNetwork::MaxAdNetwork);
    sdk_->ShowStrip(AdFormat::Banner,
                    [this](int64_t value) { Paid(AdFormat::Banner, bannerAdUnitId, value); });
}

void MaxAdNetwork::HideBanner() {
    sdk_->HideStrip(AdFormat::Banner);
}

void MaxAdNetwork::CreateMRec() {
    if (!_maxInitComplete || mrecCreated_)
        return;
    // Set when the load is requested, not when it finishes, so a second call during loading does
    // not start another.
    mrecCreated_ = true;
    sdk_->Load(AdFormat::MREC, [this](Result result, const std::string&) {
        isMrecLoaded = result == Result::Loaded;
    });
}

void MaxAdNetwork::ShowMRec(const std::string& placement) {
    // Together with the check in HideMRec this keeps shows and hides paired, and repeated calls do
    // not log the shown event again.
    if (isMRecShowing)
        return;
    AnalyticsManager::LogMRecShownEvent(placement, AdNetwork::MaxAdNetwork);
    sdk_->ShowStrip(AdFormat::MREC,
                    [this](int64_t value) { Paid(AdFormat::MREC, MRecAdUnitId, value); });
    isMRecShowing = true;
}

void MaxAdNetwork::HideMRec() {
    if (!isMRecShowing)
        return;
    sdk_->HideStrip(AdFormat::MREC);
    isMRecShowing = false;
}

namespace {
const engine::ComponentRegistration<MaxAdNetwork> registration("MaxAdNetwork");
}  // namespace
