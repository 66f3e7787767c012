/*
 * Turns progress into a swing number and a position within that swing, then eases between the
 * reach of the previous swing and its own. Capture stores the start that Apply adds the offset to,
 * so it must run first.
 */
#include "engine/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Where swing `i` of `swings` ends, as a multiple of the punch.
float SwingReach(int i, int swings, float elasticity) {
    if (i == 0)
        return 1.0f;
    if (i >= swings - 1)
        return 0.0f;
    // With 5 swings and elasticity 0.5 the reaches are 1, -0.4, 0.6, -0.2 and 0.
    const float reach = 1.0f - static_cast<float>(i) / static_cast<float>(swings);
    return i % 2 == 1 ? -reach * elasticity : reach;
}

}  // namespace

int PunchSwingCount(float duration, int vibrato) {
    const float perDuration = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
    // The cast drops fractions: 10 per second over 0.25 s is 2.5, so 2 swings.
    return std::max(2, static_cast<int>(perDuration));
}

glm::vec3 PunchOffset(const glm::vec3& punch, int swings, float elasticity, float progress,
                      Ease ease) {
    swings = std::max(swings, 2);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    progress = std::clamp(progress, 0.0f, 1.0f);
    const float scaled = progress * static_cast<float>(swings);
    // At progress 1 the division would give one swing too many; the cap stays in the last one,
    // whose remainder is then 1 and whose reach is 0.
    const int swing = std::min(static_cast<int>(scaled), swings - 1);
    const float from = swing == 0 ? 0.0f : SwingReach(swing - 1, swings, elasticity);
    const float to = SwingReach(swing, swings, elasticity);
    const float k = Evaluate(ease, scaled - static_cast<float>(swing));
    return punch * Mix(from, to, k);
}

PunchDriver::PunchDriver(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set,
                         glm::vec3 punch, float duration, int vibrato, float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      swings_(PunchSwingCount(duration, vibrato)),
      elasticity_(elasticity) {}

void PunchDriver::Capture(bool /*relative*/) {
    start_ = get_();
}

void PunchDriver::Apply(float progress, Ease ease, int /*cycle*/) {
    set_(start_ + PunchOffset(punch_, swings_, elasticity_, progress, ease));
}

}  // namespace engine
