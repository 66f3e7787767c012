#include "monetization/ads/AdsManager.h"

AdsManager& AdsManager::Instance() {
    static AdsManager instance;
    return instance;
}

bool AdsManager::CallInterstitial(AdsPlacement placement, std::function<void()>, bool) {
    requests_.emplace_back(AdsPlacementName(placement));
    return false;
}
