#include "monetization/ads/AdsManager.h"

#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/WallClock.h"
#include "engine/tween/Tweens.h"
#include "kit/database/GlobalPrefs.h"
#include "kit/events/Handler.h"
#include "kit/utils/Utility.h"
#include "monetization/ads/AdmobAdNetwork.h"
#include "monetization/ads/AdsEvents.h"
#include "monetization/ads/EditorAdNetwork.h"
#include "monetization/ads/MaxAdNetwork.h"
#include "monetization/ads/MaxSdkEvents.h"
#include "monetization/ads/RamInfo.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/analytics/GAManager.h"
#include "monetization/remoteconfig/RemoteConfig.h"
#include "monetization/services/ServiceSettings.h"

namespace {

using VeskKit::Events::Bind;
using VeskKit::Utils::Utility;
namespace EventManager = VeskKit::Events::EventManager;

// Filled by Awake and cleared by OnDestroy, so it follows the component's lifetime.
engine::SceneInstance<AdsManager> instance;

template <class Network>
IAdNetwork& AddNetwork(engine::GameObject& parent, const char* name) {
    engine::GameObject& holder = engine::GameObject::Create(name, &parent.transform());
    return holder.AddComponent<Network>();
}

}  // namespace

AdsManager& AdsManager::Instance() {
    if (AdsManager* found = instance.Get())
        return *found;
    engine::GameObject& holder = engine::GameObject::Create("AdsManager");
    return holder.AddComponent<AdsManager>();
}

void AdsManager::Awake() {
    instance.Register(*this);
    engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
    // Only the exact text "editor" selects the editor network; any other value gives MAX. The rest
    // of the class sees IAdNetwork either way.
    if (Services::Current().settings.maxSlot == "editor")
        adNetwork = &AddNetwork<EditorAdNetwork>(gameObject(), "EditorAdNetwork");
    else
        adNetwork = &AddNetwork<MaxAdNetwork>(gameObject(), "MaxAdNetwork");
    admobAdNetwork = &AddNetwork<AdmobAdNetwork>(gameObject(), "AdmobAdNetwork");
}

void AdsManager::OnEnable() {
    MaxSdkEvents& max = MaxSdkEvents::Current();
    // OnDisable removes these by position, so the order here is a contract. A new subscription
    // needs its own Remove there and a higher expected count than 5.
    maxTokens_ = {
        max.OnSdkInitialized.Add([this](bool success) { OnMaxSdkInitialized(success); }),
        max.OnInterstitialHidden.Add([this] { OnInterstitialClosed(); }),
        max.OnRewardedHidden.Add([this] { OnInterstitialClosed(); }),
        max.OnInterstitialDisplayFailed.Add([this] { OnMaxInterstitialDisplayFailed(); }),
        max.OnBannerLoaded.Add([this] { UpdateBanner(); }),
    };
    // AdMob reports its closes through the event registry, not MaxSdkEvents, so this one has no
    // token. It is removed by passing an equal Bind to -=.
    EventManager::OnAdmobInterAdClosed += Bind<&AdsManager::OnInterstitialClosed>(this);
}

void AdsManager::OnDisable() {
    EventManager::OnAdmobInterAdClosed -= Bind<&AdsManager::OnInterstitialClosed>(this);
    // The engine or its MAX event system may already be gone when this runs at shutdown. The
    // lookup then gives null and there is nothing to unsubscribe from.
    MaxSdkEvents* found = engine::Engine::HasCurrent()
                              ? engine::Engine::Current().FindSystem<MaxSdkEvents>()
                              : nullptr;
    if (!found || maxTokens_.size() != 5)
        return;
    MaxSdkEvents& max = *found;
    max.OnSdkInitialized.Remove(maxTokens_[0]);
    max.OnInterstitialHidden.Remove(maxTokens_[1]);
    max.OnRewardedHidden.Remove(maxTokens_[2]);
    max.OnInterstitialDisplayFailed.Remove(maxTokens_[3]);
    max.OnBannerLoaded.Remove(maxTokens_[4]);
    maxTokens_.clear();
}

void AdsManager::OnDestroy() {
    instance.Unregister(*this);
}

// Labels an attempt before a network is chosen, so it names the set of networks that could answer.
AdNetwork AdsManager::AttemptLabel() const {
    return isMaxAvailable ? AdNetwork::MaxAndAdmob : AdNetwork::AdmobOnly;
}

// Labels AdMob's own results, keeping AdMob as the fallback behind MAX apart from AdMob as the
// only network started.
AdNetwork AdsManager::AdmobLabel() const {
    return isMaxAvailable ? AdNetwork::AdmobAdNetwork : AdNetwork::AdmobOnly;
}

// Replaces the default threshold with the remote value, then starts the networks. The comparison
// is strict: with a threshold of 400, a reading of 400 leaves MAX off and 401 starts it. Remote
// config must therefore be loaded before this call for its value to count.
void AdsManager::Initialize() {
    MemoryThreshold = RemoteConfig::admob_only_memory;
    admobAdNetwork->Initialize();
    const float available = RamInfo::GetAvailableRam(Services::Current().settings.memoryReport);
    // Once started, MAX stays on for the process: a second measure can only turn it on.
    if (available > static_cast<float>(MemoryThreshold) && !isMaxAvailable) {
        isMaxAvailable = true;
        adNetwork->Initialize();
        // The editor network has no SDK to report its start.
        if (!dynamic_cast<MaxAdNetwork*>(adNetwork.Get()))
            isMaxInitialized = true;
    }
    // Start-up counts as a close for pacing, so the first interstitial also has to wait out its
    // delay.
    lastDisplayInterstitialTime = engine::WallClock::Now();
}

// A failed start leaves isMaxAvailable true, so analytics still counts MAX as a candidate, while
// the load checks that need isMaxInitialized send requests to AdMob.
void AdsManager::OnMaxSdkInitialized(bool success) {
    isMaxInitialized = success;
}

// Interstitials ---------------------------------------------------------------------------------

bool AdsManager::IsMaxInterAdLoaded() {
    return isMaxInitialized && adNetwork->IsInterstitialAdLoaded();
}

bool AdsManager::IsAdmobInterAdLoaded() {
    return admobAdNetwork->IsInterstitialAdLoaded();
}

bool AdsManager::IsInterstitialAdLoaded() {
    return IsAdmobInterAdLoaded() || IsMaxInterAdLoaded();
}

bool AdsManager::CallInterstitial(AdsPlacement placement, std::function<void()> actionToCall,
                                  bool isQuickAd) {
    // Recorded before any check, so Requests() also lists placements that were then refused.
    requests_.Add(std::string(AdsPlacementName(placement)));
    if (!Utility::IsInternetAvailable())
        return false;
    // A player exactly at ad_start_level already gets ads; only lower levels are refused.
    if (Orvane::Tools::GlobalPrefs::NormalModeCurrentLevel() < RemoteConfig::ad_start_level)
        return false;
    try {
        timePassedSinceLastInter =
            engine::WallClock::Now().SecondsSince(lastDisplayInterstitialTime);
        // A quick ad has its own delay and must already be loaded to pass. Without a loaded ad it
        // is refused here, with no analytics event and without running the action. A normal
        // request passes on time alone and meets the load check below.
        const bool paced =
            isQuickAd ? Utility::IsInternetAvailable() &&
                            timePassedSinceLastInter >= RemoteConfig::interstitialQuickAdDelay &&
                            IsInterstitialAdLoaded()
                      : timePassedSinceLastInter >= RemoteConfig::interstitialAdDelay;
        if (!paced || !canShowInterstitial)
            return false;
        AnalyticsManager::LogInterstitialTriedEvent(AttemptLabel());
        // The action runs now because no close event will come to run it. The result is still
        // false, since nothing was shown.
        if (!IsInterstitialAdLoaded()) {
            if (actionToCall)
                actionToCall();
            return false;
        }
        // The continuation and the gate are set before the show call, so a close or failure
        // reported from inside that call finds the action to run, and a close can open the gate
        // again.
        actionToCallOnInterstitialClose = std::move(actionToCall);
        canShowInterstitial = false;
        ShowInterstitialAd(std::string(AdsPlacementName(placement)));
        // One time-out exists at a time; an older one left running could fire this ad's
        // continuation too early.
        interstitialTimeoutTimer.Kill();
        interstitialTimeoutTimer =
            engine::Tweens::DelayedCall(kInterstitialTimeoutSeconds,
                                        [this] { RunPendingContinuation(); })
                .SetUpdate(engine::UpdateType::Real)
                .SetLink(*this);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("interstitial request failed: ") + e.what());
        return false;
    }
}

// Tries MAX, then AdMob, and logs each step. With MAX started but empty and AdMob loaded, the log
// reads: failed for MAX, success for AdMob, shown for AdMob. If both are empty, only failures are
// logged.
void AdsManager::ShowInterstitialAd(const std::string& placement) {
    canShowAppOpenAd = false;
    if (isMaxAvailable) {
        if (IsMaxInterAdLoaded()) {
            AnalyticsManager::LogInterstitialSuccessEvent(AdNetwork::MaxAdNetwork);
            adNetwork->ShowInterstitial(placement);
            AnalyticsManager::LogInterstitialShownEvent(placement, AdNetwork::MaxAdNetwork);
            return;
        }
        AnalyticsManager::LogInterstitialFailedEvent(AdNetwork::MaxAdNetwork);
    }
    if (IsAdmobInterAdLoaded()) {
        AnalyticsManager::LogInterstitialSuccessEvent(AdmobLabel());
        admobAdNetwork->ShowInterstitial(placement);
        AnalyticsManager::LogInterstitialShownEvent(placement, AdmobLabel());
    } else {
        AnalyticsManager::LogInterstitialFailedEvent(AdmobLabel());
    }
}

void AdsManager::RunPendingContinuation() {
    // The member is emptied before the call because the continuation may ask for another
    // interstitial and store a new action, which clearing afterwards would erase. It also makes a
    // second call, such as a close after the time-out, do nothing.
    auto continuation = std::move(actionToCallOnInterstitialClose);
    actionToCallOnInterstitialClose = nullptr;
    if (continuation)
        continuation();
}

// The gate and the close time are updated before the continuation runs, so an interstitial
// requested from inside it is measured against this close, with about zero seconds passed.
// App-open ads are allowed again three seconds later.
void AdsManager::OnInterstitialClosed() {
    interstitialTimeoutTimer.Kill();
    canShowInterstitial = true;
    lastDisplayInterstitialTime = engine::WallClock::Now();
    RunPendingContinuation();
    engine::Tweens::DelayedCall(kAppOpenDelaySeconds, [this] { canShowAppOpenAd = true; })
        .SetLink(*this);
}

// Lets the waiting action run at once instead of after the 20-second time-out.
void AdsManager::OnMaxInterstitialDisplayFailed() {
    interstitialTimeoutTimer.Kill();
    RunPendingContinuation();
}

// Rewarded --------------------------------------------------------------------------------------

bool AdsManager::IsMaxRewardedAdLoaded() {
    return isMaxAvailable && isMaxInitialized && adNetwork->IsRewardedAdLoaded();
}

bool AdsManager::IsAdmobRewardedAdLoaded() {
    return admobAdNetwork->IsRewardedAdLoaded();
}

bool AdsManager::IsRewardedAdLoaded() {
    return IsAdmobRewardedAdLoaded() || IsMaxRewardedAdLoaded();
}

void AdsManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
    if (!Utility::IsInternetAvailable())
        return;
    rewardedRequests_.Add(placement);
    try {
        AnalyticsManager::LogRewardedVideoTriedEvent(AttemptLabel());
        // Works in two stages: calling it with a label gives the callback for that network.
        // Placement and callback are held by value because the ad ends long after this method has
        // returned. The shown event is logged only on success.
        const auto onOutcome = [placement, callback = std::move(callback)](AdNetwork label) {
            return [placement, callback, label](bool success) {
                if (success)
                    AnalyticsManager::LogRewardedVideoShownEvent(placement, label);
                if (callback)
                    callback(success);
            };
        };
        if (IsMaxRewardedAdLoaded()) {
            AnalyticsManager::LogRewardedVideoSuccessEvent(AdNetwork::MaxAdNetwork);
            canShowAppOpenAd = false;
            adNetwork->ShowRewardedAd(placement, onOutcome(AdNetwork::MaxAdNetwork));
            return;
        }
        if (isMaxAvailable)
            AnalyticsManager::LogRewardedVideoFailedEvent(AdNetwork::MaxAdNetwork);
        if (IsAdmobRewardedAdLoaded()) {
            AnalyticsManager::LogRewardedVideoSuccessEvent(AdmobLabel());
            canShowAppOpenAd = false;
            admobAdNetwork->ShowRewardedAd(placement, onOutcome(AdmobLabel()));
            return;
        }
        AnalyticsManager::LogRewardedVideoFailedEvent(AdmobLabel());
        // No network has an ad, so the caller hears false at once through the same path.
        onOutcome(AdmobLabel())(false);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("rewarded request failed: ") + e.what());
    }
}

// Banner and MREC -------------------------------------------------------------------------------

void AdsManager::StartShowingBanner() {
    // The handle is passed as a parameter, not captured: parameters are copied into the coroutine
    // frame, while the temporary lambda's captures would be gone after the first suspension. The
    // wait also ends when the manager is destroyed, so the routine cannot hang on it.
    StartRoutine([](engine::Handle<AdsManager> self) -> engine::Routine {
        co_await engine::WaitUntil{[self] {
            AdsManager* ads = self.Get();
            return !ads || (ads->admobAdNetwork.Get() && ads->admobAdNetwork->initComplete);
        }};
        if (AdsManager* ads = self.Get())
            ads->ShowBanner();
    }(this));
}

void AdsManager::ShowBanner() {
    AnalyticsManager::LogBannerTriedEvent(AttemptLabel());
    if (isMaxInitialized && adNetwork->IsBannerAdLoaded()) {
        if (isMaxAvailable)
            GAManager::LogBannerLoadSuccessEvent(AdNetwork::MaxAdNetwork);
        // AdMob's banner may be up from an earlier fallback; hiding it first avoids two banners at
        // once.
        admobAdNetwork->HideBanner();
        adNetwork->ShowBanner();
        return;
    }
    if (isMaxAvailable)
        GAManager::LogBannerLoadFailedEvent(AdNetwork::MaxAdNetwork);
    if (admobAdNetwork->IsBannerAdLoaded()) {
        GAManager::LogBannerLoadSuccessEvent(AdmobLabel());
        admobAdNetwork->ShowBanner();
    } else {
        GAManager::LogBannerLoadFailedEvent(AdmobLabel());
    }
}

// Called on a MAX banner load. When ShowBanner had fallen back to AdMob, this is how the MAX
// banner takes over.
void AdsManager::UpdateBanner() {
    admobAdNetwork->HideBanner();
    adNetwork->ShowBanner();
}

// Either network may own the visible banner, so both are told to hide; MAX only once its start has
// been reported.
void AdsManager::HideBanner() {
    if (isMaxInitialized)
        adNetwork->HideBanner();
    admobAdNetwork->HideBanner();
}

void AdsManager::RefreshBannerAd() {
    HideBanner();
    // On the manager's object, which outlives every scene: the showing half survives the screen
    // that asked for it closing within the frame.
    StartRoutine([](engine::Handle<AdsManager> self) -> engine::Routine {
        co_await engine::NextFrame{};
        if (AdsManager* ads = self.Get())
            ads->ShowBanner();
    }(this));
}

void AdsManager::ShowMRec(const std::string& placement) {
    AnalyticsManager::LogMrecTriedEvent(AttemptLabel());
    // The banner makes way for the MREC; HideMRec brings it back through ShowBanner.
    HideBanner();
    if (isMaxAvailable && adNetwork->IsMrecAdLoaded()) {
        GAManager::LogMrecLoadSuccessEvent(AdNetwork::MaxAdNetwork);
        adNetwork->ShowMRec(placement);
        return;
    }
    if (isMaxAvailable)
        GAManager::LogMrecLoadFailedEvent(AdNetwork::MaxAdNetwork);
    if (admobAdNetwork->IsMrecAdLoaded()) {
        GAManager::LogMrecLoadSuccessEvent(AdmobLabel());
        admobAdNetwork->ShowMRec(placement);
    } else {
        GAManager::LogMrecLoadFailedEvent(AdmobLabel());
        // Asking to show an MREC that is not there starts loading one.
        admobAdNetwork->ShowMRec(placement);
    }
}

void AdsManager::HideMRec(const std::string& placement) {
    AnalyticsManager::LogMRecHideEvent(placement);
    if (isMaxInitialized)
        adNetwork->HideMRec();
    admobAdNetwork->HideMRec();
    ShowBanner();
}

// Served as a normal interstitial, so the level, pacing and gate checks apply too. The flag starts
// false and is set three seconds after a full-screen close, so none appears before the first
// close.
void AdsManager::ShowAppOpenAd() {
    if (RemoteConfig::enableappopen && canShowAppOpenAd)
        CallInterstitial(AdsPlacement::int_app_open, nullptr, false);
}

// Stand-ins -------------------------------------------------------------------------------------

void AdStandIns::Simulate(AdSimulation next) {
    ServiceSettings& settings = Services::Current().settings;
    // The fill settings change before any load is started below, so those loads already follow the
    // new outcome.
    for (AdNetworkSettings* network : {&settings.max, &settings.admob})
        network->Simulation(AdFormat::Rewarded).fill = next.fill ? 1.0 : 0.0;
    // With a Player viewer, `earn` has no effect and the setting is kept.
    if (settings.viewer != AdViewer::Player)
        settings.viewer = next.earn ? AdViewer::Watch : AdViewer::Close;
    for (IAdNetwork* network : {ads_.adNetwork.Get(), ads_.admobAdNetwork.Get()}) {
        SimulatedAdSdk* sdk = network ? network->StandInSdk() : nullptr;
        if (!sdk)
            continue;
        if (!next.fill)
            sdk->Discard(AdFormat::Rewarded);
        else if (!network->IsRewardedAdLoaded())
            network->LoadRewardedAd();
    }
}

bool AdStandIns::IsShowing() const {
    // A network not yet created gives a null handle and counts as not showing.
    for (IAdNetwork* network : {ads_.adNetwork.Get(), ads_.admobAdNetwork.Get()})
        if (network && network->IsShowingFullScreen())
            return true;
    return false;
}

bool AdStandIns::IsBannerShown() const {
    for (IAdNetwork* network : {ads_.adNetwork.Get(), ads_.admobAdNetwork.Get()})
        if (network && network->IsBannerShown())
            return true;
    return false;
}

namespace {
const engine::ComponentRegistration<AdsManager> registration("AdsManager");
}  // namespace
