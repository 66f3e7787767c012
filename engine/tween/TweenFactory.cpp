/*
 * Creates tweens in the manager in use with a non-negative duration; a tweener also receives its
 * driver before its handle is returned.
 */
#include "engine/tween/TweenFactory.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

TweenState& NewTween(TweenKind kind, float duration) {
    TweenState& s = TweenManager::Get().Create(kind);
    s.duration = NonNegativeSeconds(duration);
    return s;
}

Tween NewTweener(std::unique_ptr<TweenDriver> driver, float duration) {
    TweenState& s = NewTween(TweenKind::Tweener, duration);
    s.driver = std::move(driver);
    return Tween(s.id);
}

}  // namespace engine
