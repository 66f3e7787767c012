#pragma once
// The single entry point for advertisements.
//
// Interstitials: no ad network serves them in this build yet; every request is recorded (the
// scenario state shows them) and refused, as the pacing would refuse it, so no follow-up action
// runs. The vendor networks and the pacing come behind these same calls.
//
// Rewarded ads and the banner run on the simulated network (EditorAdNetwork.h), made on first use
// on an object that survives scene loads: offline a rewarded request is dropped without an answer;
// with no ad loaded the callback hears false at once; otherwise the ad is shown and the callback
// hears true when the reward was earned (an ad closed early answers nothing).
//
// Every rewarded attempt is reported to analytics (AnalyticsManager.h). The simulated network
// stands where AdMob stands on a phone, and the memory-gated MAX network is not started in this
// build, so the reports carry the label of an AdMob-only device. The banner's reports come with
// the vendor networks, which serve real banners.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "monetization/ads/AdNetwork.h"
#include "monetization/ads/AdsPlacement.h"

class EditorAdNetwork;

class AdsManager {
public:
    static AdsManager& Instance();

    // Starts the ad network (it begins loading a rewarded ad).
    void Initialize() { Network(); }

    // True if an interstitial was shown; `actionToCall` runs when it ends.
    bool CallInterstitial(AdsPlacement placement, std::function<void()> actionToCall,
                          bool isQuickAd);

    void ShowRewardedAd(const std::string& placement, std::function<void(bool)> callback);
    bool IsRewardedAdLoaded();

    // The bottom banner. Refreshing hides it and shows it again one frame later, so that a screen
    // just shown gets a freshly placed banner under it.
    void ShowBanner();
    void HideBanner();
    void RefreshBannerAd();

    // Interstitial placements asked for, oldest first.
    const std::vector<std::string>& Requests() const { return requests_; }
    // Rewarded placements asked for while online, oldest first.
    const std::vector<std::string>& RewardedRequests() const { return rewardedRequests_; }
    void ClearRequests() {
        requests_.clear();
        rewardedRequests_.clear();
    }

    // The simulated network of the running engine, made (and started) on first use.
    EditorAdNetwork& Network();
    // The network if it exists in the running engine.
    EditorAdNetwork* FindNetwork() const;

private:
    std::vector<std::string> requests_;
    std::vector<std::string> rewardedRequests_;
    engine::Handle<EditorAdNetwork> network_;
};
