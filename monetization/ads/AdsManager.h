#pragma once
// The advertising service the game asks for interstitials. No ad network runs in this build yet:
// every request is recorded (the scenario state shows them) and refused, as the pacing would
// refuse it, so no follow-up action runs. The networks, pacing and rewarded path come with the
// advertising work, behind these same calls.

#include <functional>
#include <string>
#include <vector>

#include "monetization/ads/AdsPlacement.h"

class AdsManager {
public:
    static AdsManager& Instance();

    // True if an interstitial was shown; `actionToCall` runs when it ends.
    bool CallInterstitial(AdsPlacement placement, std::function<void()> actionToCall,
                          bool isQuickAd);

    // The bottom banner; none is served until an ad network runs.
    void ShowBanner() {}

    // Placements asked for, oldest first.
    const std::vector<std::string>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
};
