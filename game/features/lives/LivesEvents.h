#pragma once
// The lives' part of the event registry.

#include "kit/events/Observable.h"

namespace VeskKit::Events::EventManager {

// Spend this many lives; answered true when they could be spent (or lives are infinite).
inline constinit Observable<int, bool> OnLivesUsed{ObserverType::CallbackAndParameter, "OnLivesUsed"};

inline bool DoFireOnLivesUsedEvent(int lives) {
    return OnLivesUsed.Fire(lives);
}

}  // namespace VeskKit::Events::EventManager
