/*
 * Suspends for the delay as a coroutine, then makes one guarded call.
 */
#include "kit/utils/ActionHelper.h"

namespace VeskKit::Utils {

// The action is taken by value, so the routine's frame owns it for the whole wait.
engine::Routine ActionHelper::StartAction(std::function<void()> action, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (action)
        action();
}

}  // namespace VeskKit::Utils
