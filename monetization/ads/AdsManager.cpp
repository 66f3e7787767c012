#include "monetization/ads/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "kit/utils/Utility.h"
#include "monetization/ads/EditorAdNetwork.h"
#include "monetization/analytics/AnalyticsManager.h"

namespace {

// MAX is not started in this build (see AdsManager.h): attempts and results carry these labels.
constexpr AdNetwork kAttemptLabel = AdNetwork::AdmobOnly;
constexpr AdNetwork kResultLabel = AdNetwork::AdmobOnly;

}  // namespace

AdsManager& AdsManager::Instance() {
    static AdsManager instance;
    return instance;
}

bool AdsManager::CallInterstitial(AdsPlacement placement, std::function<void()>, bool) {
    requests_.emplace_back(AdsPlacementName(placement));
    return false;
}

EditorAdNetwork& AdsManager::Network() {
    if (EditorAdNetwork* network = network_.Get())
        return *network;
    engine::GameObject& holder = engine::GameObject::Create("AdsManager");
    engine::Engine::Current().scenes().DontDestroyOnLoad(holder);
    auto& network = holder.AddComponent<EditorAdNetwork>();
    network_ = &network;
    network.Initialize();
    return network;
}

EditorAdNetwork* AdsManager::FindNetwork() const {
    return network_.Get();
}

bool AdsManager::IsRewardedAdLoaded() {
    return Network().IsRewardedAdLoaded();
}

void AdsManager::ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback) {
    if (!VeskKit::Utils::Utility::IsInternetAvailable())
        return;
    rewardedRequests_.push_back(placement);
    AnalyticsManager::LogRewardedVideoTriedEvent(kAttemptLabel);
    EditorAdNetwork& network = Network();
    if (!network.IsRewardedAdLoaded()) {
        AnalyticsManager::LogRewardedVideoFailedEvent(kResultLabel);
        if (callback)
            callback(false);
        return;
    }
    AnalyticsManager::LogRewardedVideoSuccessEvent(kResultLabel);
    network.ShowRewardedAd(placement, [placement, callback = std::move(callback)](bool earned) {
        if (earned)
            AnalyticsManager::LogRewardedVideoShownEvent(placement, kResultLabel);
        if (callback)
            callback(earned);
    });
}

void AdsManager::ShowBanner() {
    EditorAdNetwork& network = Network();
    if (network.IsBannerAdLoaded())
        network.ShowBanner();
}

void AdsManager::HideBanner() {
    Network().HideBanner();
}

void AdsManager::RefreshBannerAd() {
    HideBanner();
    // On the network's object, which outlives every scene: the showing half survives the screen
    // that asked for it closing within the frame.
    Network().StartRoutine([]() -> engine::Routine {
        co_await engine::NextFrame{};
        AdsManager::Instance().ShowBanner();
    }());
}
