#pragma once
// The step every tween-making function shares: a new tween in the current manager. For the
// shortcut files; game code makes tweens through Tweens.h.

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenState.h"

namespace engine {

TweenState& NewTween(TweenKind kind, float duration);
Tween NewTweener(std::unique_ptr<TweenDriver> driver, float duration);

}  // namespace engine
