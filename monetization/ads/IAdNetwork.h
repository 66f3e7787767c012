#pragma once
// What the ads manager asks of an ad network, in the order of the common network interface's
// slots. AdmobAdNetwork, MaxAdNetwork and EditorAdNetwork implement it.

#include <functional>
#include <string>

#include "engine/core/Component.h"

class SimulatedAdSdk;

class IAdNetwork : public engine::Component {
public:
    // AdMob and MAX set it once their first banner has loaded.
    bool initComplete = false;

    virtual void Initialize() = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool IsRewardedAdLoaded() = 0;
    // Shows the loaded ad; `callback(true)` once the player has earned the reward. Closing the ad
    // early calls nothing.
    virtual void ShowRewardedAd(const std::string& placement,
                                std::function<void(bool)> callback) = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual bool IsInterstitialAdLoaded() = 0;
    // Whether a bottom banner is ready; asking may start loading one.
    virtual bool IsBannerAdLoaded() = 0;
    virtual bool IsMrecAdLoaded() = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowMRec(const std::string& placement) = 0;
    virtual void HideMRec() = 0;
    virtual void ShowAppOpen() = 0;

    // What the scenario state shows of the network: a full-screen ad is up; the banner is up.
    virtual bool IsShowingFullScreen() const = 0;
    virtual bool IsBannerShown() const = 0;
    // The SDK stand-in under the network; none for the editor network, which has no SDK.
    virtual SimulatedAdSdk* StandInSdk() { return nullptr; }
};
