#pragma once
// The boss mode's part of the event registry.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<> OnLoadBossLevel{ObserverType::Default, "OnLoadBossLevel"};
inline constinit Observable<> OnQuitBossLevel{ObserverType::Default, "OnQuitBossLevel"};

inline void DoFireLoadBossLevel() {
    OnLoadBossLevel.Fire();
}
inline void DoFireQuitBossLevel() {
    OnQuitBossLevel.Fire();
}

}  // namespace VeskKit::Events::EventManager
