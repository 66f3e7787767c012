#pragma once
// The market's part of the event registry: the free-coins notification dot and the ad coin
// multiplier's claim.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<bool> OnUpdateNotifDot{ObserverType::Parameter, "OnUpdateNotifDot"};
inline constinit Observable<> OnAdCoinMultRewardClaimed{ObserverType::Default,
                                                        "OnAdCoinMultRewardClaimed"};

inline void DoFireUpdateFreeCoinNotif(bool available) {
    OnUpdateNotifDot.Fire(available);
}
inline void DoFireAdCoinMultClaimedEvent() {
    OnAdCoinMultRewardClaimed.Fire();
}

}  // namespace VeskKit::Events::EventManager
