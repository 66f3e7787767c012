#include "monetization/ads/AdsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "kit/utils/Utility.h"
#include "monetization/ads/EditorAdNetwork.h"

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
    EditorAdNetwork& network = Network();
    if (!network.IsRewardedAdLoaded()) {
        if (callback)
            callback(false);
        return;
    }
    network.ShowRewardedAd(placement, std::move(callback));
}
