#pragma once
// The count-up every coin display runs when a reward arrives: after a 1 s pause the label counts
// from the balance to the balance plus the reward, linearly, over 0.03 s a coin and at most 1.5 s,
// in the coin pattern "####0". `onDone` runs when the count ends (a granting display adds the
// coins then).

#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace engine {
class GameObject;
}

namespace Vesk::Casual::Cash {

// How long the count itself takes for `cash` coins (the pause not included).
float CountUpSeconds(double cash);

// Linked to `owner`: the count stops with it.
engine::Tween CountUp(const engine::Handle<engine::ui::Label>& label, double from, double cash,
                      engine::GameObject& owner, std::function<void()> onDone = {});

}  // namespace Vesk::Casual::Cash
