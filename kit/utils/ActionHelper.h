#pragma once
// A delayed action as a routine, started by whichever component owns it (and stopped with it):
//
//   StartRoutine(ActionHelper::StartAction([this] { ShowBanner(); }, 2.0f));

#include <functional>

#include "engine/core/Routine.h"

namespace VeskKit::Utils {

class ActionHelper {
public:
    // Waits `delay` seconds of game time (scaled), then runs `action` if one is given.
    static engine::Routine StartAction(std::function<void()> action, float delay);
};

}  // namespace VeskKit::Utils
