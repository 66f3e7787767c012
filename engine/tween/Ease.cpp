/*
 * Turns a tween's linear progress into an eased fraction. Evaluate settles both ends itself and
 * passes everything strictly between to Inner, which picks the curve's closed form; the power
 * curves share Power through three wrappers, and the bounce curves all derive from OutBounce.
 * EaseName and EaseFromName translate between enumerators and text through one table indexed by
 * enumerator value. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far back curves pull past their ends: about 10% of the distance, the customary amount.
constexpr float kBackOvershoot = 1.70158f;
// In-out back uses a larger constant so that each half overshoots by the same 10%.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Elastic ringing: the angular step of the oscillation for the one-sided and two-sided forms.
constexpr float kElasticStep = 2.0f * kPi / 3.0f;
// Multiplied by 20t, this step completes a cycle every 0.225 of t; the one-sided step, multiplied
// by 10t, takes 0.3.
constexpr float kElasticStepInOut = 2.0f * kPi / 4.5f;

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
// InPower reversed in both time and value: t = 0.5 with n = 2 gives 1 - 0.25 = 0.75.
float OutPower(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPower(float t, int n) {
    // The factor 2^(n-1) makes the first half equal (2t)^n / 2, so both halves meet at 0.5. With n
    // = 3, t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(2.0f - 2.0f * t, n) / 2.0f;
}

// The ball's height fallen so far: four parabolic arcs, each a quarter as high as the last.
float OutBounce(float t) {
    // This is d squared, so the first arc reaches exactly 1 at t = 1/d. The arcs span 1, 1, 0.5
    // and 0.25 over d, which add up to 2.75.
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d) {
        // Recentres t on the middle of the arc. At its edges t is ±0.5/d and the square term is
        // 0.25, which with the 0.75 offset meets the neighbouring arcs at 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The curves for t strictly between 0 and 1; Evaluate handles the ends.
float Inner(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            // Choosing the half first keeps both radicands from going negative for t between 0 and
            // 1.
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - Power(2.0f - 2.0f * t, 2)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Negative until t passes about 0.63, where the cubic term overtakes the square: t =
            // 0.5 gives about -0.088.
            return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackOvershootInOut;
            const float u = 2.0f * t;
            return t < 0.5f
                       ? u * u * ((c + 1.0f) * u - c) / 2.0f
                       : ((u - 2.0f) * (u - 2.0f) * ((c + 1.0f) * (u - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            // The phase offset puts the sine at -1 when t = 1, so the curve closes on 1.
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticStep);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticStep) + 1.0f;
        case Ease::InOutElastic: {
            // At t = 0.5 the phase is -1.125 steps, a quarter turn back, so s = -1 and both
            // branches give 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * kElasticStepInOut);
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * s) / 2.0f
                            : std::exp2(-20.0f * t + 10.0f) * s / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value that matches no enumerator above, which then eases linearly.
    return t;
}

// Entry i must name the enumerator whose value is i, since both lookups below convert by position.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",      "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
    "InOutQuad",   "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
    "InOutQuart",  "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
    "InOutExpo",   "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
    "InOutBack",   "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
    "InOutBounce",
};

}  // namespace

// A NaN t fails the first comparison and yields 0. Results between the ends are not clamped, so
// back and elastic curves can leave the 0 to 1 range.
float Evaluate(Ease ease, float t) {
    // The ends are answered exactly: the closed forms above miss them by rounding (back, expo)
    // or by design (expo never reaches 0 or 1), and a tween must land on its end value.
    if (!(t > 0.0f))
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    return Inner(ease, t);
}

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    // The view refers to a string literal, so it stays valid for the whole run; a value outside
    // the table gives an empty view.
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case: "inquad" finds nothing.
        if (kNames[i] == name)
            return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
