#pragma once
// Drives any value that interpolates linearly (float, glm vectors, colours as glm::vec4) through
// a getter and a setter, so that anything with a readable and writable property can be tweened
// without the tween library knowing its type.

#include <functional>
#include <utility>

#include "engine/tween/TweenDriver.h"

namespace engine {

template <class T>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endArgument_(end) {}

    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + endArgument_ : endArgument_;
    }

    void Apply(float progress, Ease ease, int cycle) override {
        const float k = Evaluate(ease, progress);
        if (cycle == 0) {
            set_(Mix(start_, end_, k));
            return;
        }
        const T change = end_ - start_;
        const T from = start_ + change * static_cast<float>(cycle);
        set_(Mix(from, from + change, k));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endArgument_;
    T start_{};
    T end_{};
};

}  // namespace engine
