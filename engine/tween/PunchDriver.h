#pragma once
// A punch: the value is knocked by an offset and springs back to where it started, swinging past
// it and back with a shrinking reach until it settles exactly on the start.
//
// The motion is a chain of equal-length swings. The first goes out to the full offset; each later
// one turns around and reaches a little less far (linearly less, reaching nothing at the end), and
// the swings back past the start are scaled by the elasticity (0: never past the start, 1: as far
// as the swing out). The last swing returns to the start. Each swing is eased on its own with the
// tween's ease, which is what gives a punch its snap.

#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

// How many swings a punch makes: `vibrato` per second of its duration, and never fewer than
// two (out, and back home).
int PunchSwingCount(float duration, int vibrato);
// The offset from the start at `progress` (0 to 1) through a punch of `swings` swings.
glm::vec3 PunchOffset(const glm::vec3& punch, int swings, float elasticity, float progress,
                      Ease ease);

class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 punch,
                float duration, int vibrato, float elasticity);

    void Capture(bool relative) override;
    // A punch always comes back to its start, so incremental loops have nothing to add up.
    void Apply(float progress, Ease ease, int cycle) override;

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    glm::vec3 punch_;
    int swings_;
    float elasticity_;
    glm::vec3 start_{0.0f};
};

}  // namespace engine
