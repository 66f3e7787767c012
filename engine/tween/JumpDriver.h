#pragma once
// A jump: the value travels to its end like a plain move (eased with the tween's ease) while
// hopping along the up axis: `jumps` hops of height `power`, each a parabola, evenly spaced in
// time whatever the ease, landing exactly on the end.

#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

// Height above the straight path at `progress` (0 to 1) through `jumps` hops of `power`.
float JumpHeight(float power, int jumps, float progress);

class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<glm::vec3()> get, std::function<void(glm::vec3)> set, glm::vec3 end,
               float power, int jumps);

    void Capture(bool relative) override;
    void Apply(float progress, Ease ease, int cycle) override;

private:
    std::function<glm::vec3()> get_;
    std::function<void(glm::vec3)> set_;
    glm::vec3 endArgument_;
    float power_;
    int jumps_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
};

}  // namespace engine
