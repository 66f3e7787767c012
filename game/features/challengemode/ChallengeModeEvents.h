#pragma once
// The challenge mode's part of the event registry.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<> OnLoadChallengeLevel{ObserverType::Default, "OnLoadChallengeLevel"};
inline constinit Observable<> OnQuitChallengeLevel{ObserverType::Default, "OnQuitChallengeLevel"};
// How many challenge levels can be played now.
inline constinit Observable<int> OnCheckChallengeLevel{ObserverType::Parameter, "OnCheckChallengeLevel"};

inline void DoFireLoadChallengeLevel() {
    OnLoadChallengeLevel.Fire();
}
inline void DoFireQuitChallengeLevel() {
    OnQuitChallengeLevel.Fire();
}
inline void DoFireCheckChallengeLevel(int available) {
    OnCheckChallengeLevel.Fire(available);
}

}  // namespace VeskKit::Events::EventManager
