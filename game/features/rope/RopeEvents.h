#pragma once
// The ropes' part of the event registry.

#include "kit/events/CallbackList.h"
#include "kit/events/Observable.h"

class RopeTrigger;

namespace VeskKit::Events::EventManager {

// A finger moved too fast or a rope is over-stretched: the held pin goes back.
inline constinit Observable<> OnRopeMovementReset{ObserverType::Default, "OnRopeMovementReset"};
inline constinit Observable<> OnRopeUntangle{ObserverType::Default, "OnRopeUntangle"};
// The rope whose trigger found it free.
inline constinit CallbackList<void(RopeTrigger*)> OnRopeClear{"OnRopeClear"};

inline void DoFireRopeMovementReset() {
    OnRopeMovementReset.Fire();
}
inline void DoFireRopeUntangle() {
    OnRopeUntangle.Fire();
}
inline void DoFireRopeClear(RopeTrigger* rope) {
    if (!OnRopeClear.Empty())
        OnRopeClear.Invoke(rope);
}

}  // namespace VeskKit::Events::EventManager
