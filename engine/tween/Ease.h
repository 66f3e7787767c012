#pragma once
// Easing curves: how a tween's progress through one cycle (0 to 1 in time) maps to progress
// through its values. The standard set: linear, and in, out and in-out forms of sine, quad, cubic,
// quart, quint, expo, circ, back, elastic and bounce. "In" starts slowly, "out" ends slowly,
// "in-out" does both. Back overshoots its ends; elastic rings around them; bounce settles like a
// dropped ball.
//
// Every curve maps 0 to exactly 0 and 1 to exactly 1, so a tween always lands on its end value.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased progress for `t` in [0, 1]. Values outside that range are clamped first.
float Evaluate(Ease ease, float t);

// The name used in authored content ("OutBack", "InOutSine", "Linear").
std::string_view EaseName(Ease ease);
// The ease with that name, or nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
