#pragma once
// The pins' part of the event registry.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

inline constinit Observable<> OnPinSelected{ObserverType::Default, "OnPinSelected"};
inline constinit Observable<> OnPinDeselected{ObserverType::Default, "OnPinDeselected"};
// A pin was dropped into a new slot.
inline constinit Observable<> OnMoveUsed{ObserverType::Default, "OnMoveUsed"};
// A moved pin has settled: time to test the ropes.
inline constinit Observable<> OnCheckCollision{ObserverType::Default, "OnCheckCollision"};

inline void DoFirePinSelected() {
    OnPinSelected.Fire();
}
inline void DoFirePinDeselected() {
    OnPinDeselected.Fire();
}
inline void DoFireMoveUsed() {
    OnMoveUsed.Fire();
}
inline void DoFireCheckCollision() {
    OnCheckCollision.Fire();
}

}  // namespace VeskKit::Events::EventManager
