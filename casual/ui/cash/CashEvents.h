#pragma once
// The coin displays' part of the event registry.

#include "casual/ui/cash/AnimateCashModel.h"
#include "kit/events/CallbackList.h"

namespace VeskKit::Events::EventManager {

// Answered true by a display that grants the coins when its count-up ends.
inline constinit CallbackList<bool(Vesk::Casual::Cash::AnimateCashModel)> OnAnimateCash{"OnAnimateCash"};

// The last subscriber's answer; false with no subscriber, and the reward giver then adds the
// coins itself.
inline bool DoFireAnimateCashEvent(const Vesk::Casual::Cash::AnimateCashModel& model) {
    if (OnAnimateCash.Empty())
        return false;
    return OnAnimateCash.Invoke(model).value_or(false);
}

}  // namespace VeskKit::Events::EventManager
