#pragma once
// The paged game menu's part of the event registry.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<int> OnShowGameMenuView{ObserverType::Parameter, "OnShowGameMenuView"};  // page index
inline constinit Observable<> OnScrollSnap{ObserverType::Default, "OnScrollSnap"};
inline constinit Observable<int> OnScrollSnapIndex{ObserverType::Parameter, "OnScrollSnapIndex"};  // page index

inline void DoFireShowGameMenuViewEvent(int page) {
    OnShowGameMenuView.Fire(page);
}
inline void DoFireScrollSnapEvent() {
    OnScrollSnap.Fire();
}
inline void DoFireScrollSnapIndex(int page) {
    OnScrollSnapIndex.Fire(page);
}

}  // namespace VeskKit::Events::EventManager
