/*
 * Makes value tweens, delayed calls and sequences, and kills or looks up tweens by target. Value
 * tweens all pass through NewValueTween, which packs the getter, setter and end value into a
 * driver. The target functions ask for the active manager without creating one, so with none they
 * do nothing and report 0 or false.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/tween/TweenFactory.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

namespace engine::Tweens {
namespace {

template <class T>
Tween NewValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    return NewTweener(std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end),
                      duration);
}

}  // namespace

Tween DelayedCall(float delay, std::function<void()> call) {
    // The wait is stored as the cycle's duration, not as `delay`, so it repeats with loops: 1.5 s
    // with three loops calls at 1.5, 3 and 4.5 s.
    TweenState& s = NewTween(TweenKind::DelayedCall, delay);
    s.call = std::move(call);
    return Tween(s.id);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return NewValueTween(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<glm::vec2()> get, std::function<void(glm::vec2)> set, glm::vec2 end,
         float duration) {
    return NewValueTween(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
         float duration) {
    return NewValueTween(std::move(get), std::move(set), end, duration);
}

Tween To(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
         float duration) {
    return NewValueTween(std::move(get), std::move(set), end, duration);
}

Tween Float(float from, float to, float duration, std::function<void(float)> onValue) {
    // The getter ignores outside state, so the start is `from` whenever the tween begins.
    return To([from] { return from; }, std::move(onValue), to, duration);
}

Tween Color(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 end,
            float duration) {
    return To(std::move(get), std::move(set), end, duration);
}

Tween Fade(std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float alpha,
           float duration) {
    // Captures a copy of `get`, because writeAlpha moves the original away below.
    auto readAlpha = [get] {
        return get().w;
    };
    auto writeAlpha = [get = std::move(get), set = std::move(set)](float a) {
        // The colour is read again on every write, so changes made to the other channels while the
        // fade runs are kept.
        glm::vec4 c = get();
        c.w = a;
        set(c);
    };
    return To(std::move(readAlpha), std::move(writeAlpha), alpha, duration);
}

engine::Sequence Sequence() {
    TweenState& s = NewTween(TweenKind::Sequence, 0.0f);
    // Replaces the OutQuad default, which would bend the timeline and run items away from the
    // times they were placed at.
    s.ease = Ease::Linear;
    return engine::Sequence(s.id);
}

int Kill(const void* target, bool complete) {
    TweenManager* manager = TweenManager::Active();
    return manager ? manager->KillTarget(target, complete) : 0;
}

void KillAll(bool complete) {
    if (TweenManager* manager = TweenManager::Active())
        manager->KillAll(complete);
}

bool IsTweening(const void* target) {
    TweenManager* manager = TweenManager::Active();
    return manager && manager->IsTweening(target);
}

}  // namespace engine::Tweens
