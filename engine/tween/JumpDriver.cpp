/*
 * Adds parabolic hops on y to an eased straight move. Capture must run before Apply, which reads
 * the two ends it stores and writes the sum through the setter.
 */
#include "engine/tween/JumpDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

float JumpHeight(float power, int jumps, float progress) {
    jumps = std::max(jumps, 1);
    progress = std::clamp(progress, 0.0f, 1.0f);
    const float hops = progress * static_cast<float>(jumps);
    // A whole number of hops gives 0, so progress 1 lands at height 0. With 2 jumps, progress 0.25
    // gives 0.5, the top of the first hop.
    const float within = hops - std::floor(hops);
    // 4f(1 - f): 0 at take-off and landing, `power` at the top, the path of a thrown body.
    return power * 4.0f * within * (1.0f - within);
}

JumpDriver::JumpDriver(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                       glm::vec3 end, float power, int jumps)
    : get_(std::move(get)), set_(std::move(set)), endArgument_(end), power_(power), jumps_(jumps) {}

void JumpDriver::Capture(bool relative) {
    start_ = get_();
    end_ = relative ? start_ + endArgument_ : endArgument_;
}

void JumpDriver::Apply(float progress, Ease ease, int cycle) {
    const float k = Evaluate(ease, progress);
    const glm::vec3 change = end_ - start_;
    const glm::vec3 from = cycle == 0 ? start_ : start_ + change * static_cast<float>(cycle);
    const glm::vec3 to = cycle == 0 ? end_ : from + change;
    glm::vec3 value = Mix(from, to, k);
    // Takes the raw progress, not k, so the ease never distorts the hops.
    value.y += JumpHeight(power_, jumps_, progress);
    set_(value);
}

}  // namespace engine
