#pragma once
// The ad networks' part of the event registry.

#include "kit/events/CallbackList.h"
#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

// An AdMob interstitial or rewarded advertisement has closed.
inline constinit Observable<> OnAdmobInterAdClosed{ObserverType::Default, "OnAdmobInterAdClosed"};
inline constinit CallbackList<void()> onMaxBannerLoaded{"onMaxBannerLoaded"};

inline void DoFireOnAdmobInterAdClosed() {
    OnAdmobInterAdClosed.Fire();
}
inline void DoFireMaxBannerLoaded() {
    if (!onMaxBannerLoaded.Empty())
        onMaxBannerLoaded.Invoke();
}

}  // namespace VeskKit::Events::EventManager
