/*
 * Loads and shows AdMob ads through a SimulatedAdSdk and passes their revenue and display reports
 * to analytics. Awake makes the SDK object that the other calls rely on; once Initialize has
 * brought it up, StartUp creates and loads the banner, interstitial and rewarded ads in turn.
 * Banner and MREC are strips whose loaded state is kept in flags here, while interstitial and
 * rewarded ask the SDK. Those two retry failed loads with a growing wait and load the next ad when
 * one closes. App open ads also keep their load time, because they expire.
 */
#include "monetization/ads/AdmobAdNetwork.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "kit/utils/Utility.h"
#include "monetization/ads/AdRetry.h"
#include "monetization/ads/AdsEvents.h"
#include "monetization/ads/SdkDebugPanel.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/GAManager.h"
#include "monetization/analytics/RevenueEventsManager.h"
#include "monetization/services/ServiceSettings.h"

namespace {

using VeskKit::Utils::Utility;
using Result = SimulatedAdSdk::LoadResult;

constexpr uint32_t kSeed = 11;

}  // namespace

void AdmobAdNetwork::Awake() {
    sdk_ = std::make_unique<SimulatedAdSdk>("AdMob", *this, Services::Current().settings.admob,
                                            kSeed);
}

// Needs Awake to have run, since it reads the settings through sdk_. The unit ids are copied
// before the SDK starts because the Create methods put them into the impression data.
void AdmobAdNetwork::Initialize() {
    const AdNetworkSettings& settings = sdk_->Settings();
    BOTTOM_BANNER_AD_UNIT_ID = settings.AdUnit(AdFormat::Banner);
    INTER_AD_UNIT_ID = settings.AdUnit(AdFormat::Interstitial);
    REWARDED_AD_UNIT_ID = settings.AdUnit(AdFormat::Rewarded);
    MREC_AD_UNIT_ID = settings.AdUnit(AdFormat::MREC);
    APP_OPEN_AD_UNIT_ID = settings.AdUnit(AdFormat::AppOpen);
    sdk_->Initialize(Services::Current().settings.admobSdkInitSeconds, [this] {
        engine::Log::Info("AdMob: test device " + Masked(sdk_->Settings().testDeviceId));
        StartRoutine(StartUp());
    });
}

// The formats start one second apart. The waits use real time, so a changed game time scale does
// not stretch them. Until its Create step has run, an interstitial or rewarded load request
// returns without doing anything.
engine::Routine AdmobAdNetwork::StartUp() {
    CreateBanner();
    LoadBanner();
    co_await engine::WaitForSecondsRealtime{1.0f};
    CreateInterstitial();
    LoadInterstitialAd();
    co_await engine::WaitForSecondsRealtime{1.0f};
    CreateRewarded();
    LoadRewardedAd();
}

// The common end of the revenue callbacks: it adds the currency from the settings to the amount,
// and the unit and format from the impression.
void AdmobAdNetwork::Paid(int64_t valueMicros, const AdImpressionData& impression) {
    RevenueEventsManager::ReportRevenue_Admob({valueMicros, sdk_->Settings().currency},
                                              impression.AdUnit, impression.Format);
}

// The counter is taken by reference, so each format keeps its own sequence. Failures in a row wait
// 2, 4, 8, 16, 32, 64 and 64 seconds; the eighth schedules nothing, and the counter stays at seven
// until a load succeeds.
void AdmobAdNetwork::RetryLoad(int& attempt, void (AdmobAdNetwork::*load)()) {
    // The pending call captures this, so it is linked to the component.
    if (const auto seconds = NextAdLoadRetry(attempt))
        engine::Tweens::DelayedCall(*seconds, [this, load] { (this->*load)(); }).SetLink(*this);
}

// Banner ---------------------------------------------------------------------------------------

void AdmobAdNetwork::CreateBanner() {
    bannerView_ = true;
    isBannerLoaded = false;
    bannerImp = {BOTTOM_BANNER_AD_UNIT_ID, AdFormat::Banner};
}

// Requests a banner only when the view exists and holds nothing loaded; otherwise it just resets
// the state, and the next call makes the request. A failed load has no timed retry:
// IsBannerAdLoaded or ShowBanner asks again when called.
void AdmobAdNetwork::LoadBanner() {
    if (!Utility::IsInternetAvailable())
        return;
    if (!bannerView_ || isBannerLoaded) {
        CreateBanner();
        return;
    }
    sdk_->Load(AdFormat::Banner, [this](Result result, const std::string&) {
        // A failure clears the flag too, so the flag reflects the latest finished load. Only a
        // banner that did load sets initComplete.
        isBannerLoaded = result == Result::Loaded;
        if (isBannerLoaded)
            initComplete = true;
    });
}

// More than a query: when the view exists but has no ad, asking also starts a load, so polling it
// keeps the banner requested.
bool AdmobAdNetwork::IsBannerAdLoaded() {
    if (!bannerView_)
        return false;
    if (!isBannerLoaded)
        LoadBanner();
    return isBannerLoaded;
}

// Without a loaded banner this only starts a load. The load's callback does not show anything, so
// the caller has to ask again later.
void AdmobAdNetwork::ShowBanner() {
    if (!bannerView_ || !isBannerLoaded) {
        LoadBanner();
        return;
    }
    GAManager::LogBannerShownEvent(AdNetwork::AdmobAdNetwork);
    // The callback reads bannerImp when revenue arrives, not when the strip is shown.
    sdk_->ShowStrip(AdFormat::Banner, [this](int64_t value) { Paid(value, bannerImp); });
}

void AdmobAdNetwork::HideBanner() {
    sdk_->HideStrip(AdFormat::Banner);
}

// MREC -----------------------------------------------------------------------------------------

void AdmobAdNetwork::CreateMRec() {
    mrecView_ = true;
    isMRecLoaded = false;
    mrecImp = {MREC_AD_UNIT_ID, AdFormat::MREC};
}

// Works as LoadBanner does, but StartUp does not create the MREC, so the first call here sets up
// its state and a later one requests the ad.
void AdmobAdNetwork::LoadMRec() {
    if (!Utility::IsInternetAvailable())
        return;
    if (!mrecView_ || isMRecLoaded) {
        CreateMRec();
        return;
    }
    sdk_->Load(AdFormat::MREC, [this](Result result, const std::string&) {
        isMRecLoaded = result == Result::Loaded;
    });
}

// Unlike the banner's check, this one starts no load.
bool AdmobAdNetwork::IsMrecAdLoaded() {
    return mrecView_ && isMRecLoaded;
}

void AdmobAdNetwork::ShowMRec(const std::string& placement) {
    if (!mrecView_ || !isMRecLoaded) {
        LoadMRec();
        return;
    }
    AnalyticsManager::LogMRecShownEvent(placement, AdNetwork::AdmobAdNetwork);
    sdk_->ShowStrip(AdFormat::MREC, [this](int64_t value) { Paid(value, mrecImp); });
}

void AdmobAdNetwork::HideMRec() {
    sdk_->HideStrip(AdFormat::MREC);
}

// Interstitial ---------------------------------------------------------------------------------

void AdmobAdNetwork::CreateInterstitial() {
    interstitialCreated_ = true;
    interImp = {INTER_AD_UNIT_ID, AdFormat::Interstitial};
}

void AdmobAdNetwork::LoadInterstitialAd() {
    // Before its object exists (start-up has not reached it) there is nothing to load into.
    if (!interstitialCreated_)
        return;
    // Success resets the back-off, so the next failure waits 2 seconds again. A failure schedules
    // this same method, which keeps the chain going until a load succeeds or the retries run out.
    sdk_->Load(AdFormat::Interstitial, [this](Result result, const std::string&) {
        if (result == Result::Loaded)
            _retryInterstitialAttempt = 0;
        else
            RetryLoad(_retryInterstitialAttempt, &AdmobAdNetwork::LoadInterstitialAd);
    });
}

bool AdmobAdNetwork::IsInterstitialAdLoaded() {
    return interstitialCreated_ && sdk_->IsLoaded(AdFormat::Interstitial);
}

// Returns without any callback or event when no ad is ready, so callers should check
// IsInterstitialAdLoaded first.
void AdmobAdNetwork::ShowInterstitial(const std::string& placement) {
    if (!IsInterstitialAdLoaded())
        return;
    sdk_->ShowFullScreen(
        AdFormat::Interstitial, placement,
        {[] { AnalyticsManager::LogInterVideoDisplayFailedEvent(AdNetwork::AdmobAdNetwork); },
         [this](int64_t value) { Paid(value, interImp); },
         [this](bool) {
             // The close is announced before the next load is requested. Rewarded ads fire this
             // same event when they close, so listeners cannot tell the two formats apart by it.
             VeskKit::Events::EventManager::DoFireOnAdmobInterAdClosed();
             LoadInterstitialAd();
         }});
}

// Rewarded -------------------------------------------------------------------------------------

void AdmobAdNetwork::CreateRewarded() {
    rewardedCreated_ = true;
    rewardedImp = {REWARDED_AD_UNIT_ID, AdFormat::Rewarded};
}

void AdmobAdNetwork::LoadRewardedAd() {
    if (!rewardedCreated_)
        return;
    sdk_->Load(AdFormat::Rewarded, [this](Result result, const std::string&) {
        if (result == Result::Loaded)
            _retryRewardedAttempt = 0;
        else
            RetryLoad(_retryRewardedAttempt, &AdmobAdNetwork::LoadRewardedAd);
    });
}

bool AdmobAdNetwork::IsRewardedAdLoaded() {
    return rewardedCreated_ && sdk_->IsLoaded(AdFormat::Rewarded);
}

// The callback is stored only once an ad is known to be ready, and it is called only with true,
// when the ad was watched. Closing early does not call it.
void AdmobAdNetwork::ShowRewardedAd(const std::string& placement,
                                    std::function<void(bool)> callback) {
    if (!IsRewardedAdLoaded())
        return;
    rewardedCallBack = std::move(callback);
    sdk_->ShowFullScreen(
        AdFormat::Rewarded, placement,
        {[] { AnalyticsManager::LogRewardedVideoDisplayFailedEvent(AdNetwork::AdmobAdNetwork); },
         [this](int64_t value) { Paid(value, rewardedImp); },
         [this](bool watched) {
             // The reward is earned before the ad closes, as the SDK reports them.
             if (watched && rewardedCallBack) {
                 // The callback is moved out and the member cleared before the call, so it runs
                 // once per ad, and a handler that stores a new callback does not have it wiped
                 // afterwards.
                 auto reward = std::move(rewardedCallBack);
                 rewardedCallBack = nullptr;
                 reward(true);
             }
             VeskKit::Events::EventManager::DoFireOnAdmobInterAdClosed();
             LoadRewardedAd();
         }});
}

void AdmobAdNetwork::OpenAdInspector() {
    ShowSdkDebugPanel("AdMob ad inspector", *sdk_,
                      "test device " + Masked(sdk_->Settings().testDeviceId),
                      {kAdFormats.begin(), kAdFormats.end()}, transform());
}

// App open -------------------------------------------------------------------------------------

bool AdmobAdNetwork::IsAppOpenAdAvailable() const {
    // The held flag is tested first because the load time means nothing until an ad has loaded. An
    // ad whose age equals the lifetime already counts as expired.
    return appOpenHeld_ &&
           engine::WallClock::Now().SecondsSince(appOpenLoadTime) < kAppOpenLifetimeSeconds;
}

void AdmobAdNetwork::LoadAppOpenAd() {
    // A fresh ad is kept, so repeated calls are cheap. Past this point any ad still held has
    // expired and is discarded before a new one is requested.
    if (IsAppOpenAdAvailable())
        return;
    appOpenHeld_ = false;
    sdk_->Discard(AdFormat::AppOpen);
    sdk_->Load(AdFormat::AppOpen, [this](Result result, const std::string& reason) {
        if (result != Result::Loaded) {
            engine::Log::Info("Failed to load APPOPEN ad. (reason: " + reason + ")");
            return;
        }
        // The flag and the load time are set together, since availability depends on both.
        appOpenHeld_ = true;
        appOpenImp = {APP_OPEN_AD_UNIT_ID, AdFormat::AppOpen};
        appOpenLoadTime = engine::WallClock::Now();
    });
}

void AdmobAdNetwork::ShowAppOpen() {
    // The second test keeps a repeated request from presenting over an app open ad that is already
    // up.
    if (!IsAppOpenAdAvailable() || isShowingAppOpenAd)
        return;
    // Shared by the display failure and the close, so either way the ad is used up. The held flag
    // must be cleared before the load, or LoadAppOpenAd would take the used ad for a fresh one and
    // return. It captures only this, so copies of it can outlive the call.
    const auto dropAndReload = [this] {
        appOpenHeld_ = false;
        isShowingAppOpenAd = false;
        LoadAppOpenAd();
    };
    // Set before the SDK call, so that a failure reported during that call can clear it without
    // being overwritten.
    isShowingAppOpenAd = true;  // presented
    sdk_->ShowFullScreen(AdFormat::AppOpen, "app_open",
                         {dropAndReload, [this](int64_t value) { Paid(value, appOpenImp); },
                          [dropAndReload](bool) { dropAndReload(); }});
}

namespace {
const engine::ComponentRegistration<AdmobAdNetwork> registration("AdmobAdNetwork");
}  // namespace
