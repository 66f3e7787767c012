#pragma once
// What the ads manager asks of an ad network: the rewarded and banner slots of the common network
// interface, in their order. The interstitial, MREC and app-open slots join with the vendor
// networks.

#include <functional>
#include <string>

#include "engine/core/Component.h"

class IAdNetwork : public engine::Component {
public:
    bool initComplete = false;

    virtual void Initialize() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    // Shows the loaded ad; `callback(true)` once the player has earned the reward. Closing the ad
    // early calls nothing.
    virtual void ShowRewardedAd(const std::string& placement,
                                std::function<void(bool)> callback) = 0;
    // Whether a bottom banner is ready; asking may start loading one.
    virtual bool IsBannerAdLoaded() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};
