#include "engine/tween/RotationDriver.h"

#include <glm/ext/quaternion_exponential.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void RotationDriver::Capture(bool relative) {
    relative_ = relative;
    if (relative_) {
        startEuler_ = Euler();
        return;
    }
    start_ = Rotation();
    // The end orientation in the transform's own Euler convention (in the space being turned).
    end_ = Transform::EulerToQuaternion(endArgument_);
}

void RotationDriver::Apply(float progress, Ease ease, int cycle) {
    const float k = Evaluate(ease, progress);
    if (relative_) {
        SetEuler(startEuler_ + endArgument_ * (static_cast<float>(cycle) + k));
        return;
    }
    if (cycle == 0) {
        // The ends are set as captured, so the tween lands exactly on its end orientation.
        SetRotation(k == 0.0f ? start_ : k == 1.0f ? end_ : glm::slerp(start_, end_, k));
        return;
    }
    // An incremental loop turns on by the same step every cycle.
    glm::quat step = end_ * glm::inverse(start_);
    if (step.w < 0.0f)
        step = -step;  // the short way round, as the first cycle went
    const glm::quat from = glm::normalize(glm::pow(step, static_cast<float>(cycle)) * start_);
    SetRotation(glm::slerp(from, step * from, k));
}

glm::quat RotationDriver::Rotation() const {
    return space_ == Space::Local ? transform_.LocalRotation() : transform_.Rotation();
}

void RotationDriver::SetRotation(const glm::quat& q) {
    if (space_ == Space::Local) {
        transform_.SetLocalRotation(q);
    } else {
        transform_.SetRotation(q);
    }
}

glm::vec3 RotationDriver::Euler() const {
    return space_ == Space::Local ? transform_.LocalEulerAngles() : transform_.EulerAngles();
}

void RotationDriver::SetEuler(const glm::vec3& degrees) {
    if (space_ == Space::Local) {
        transform_.SetLocalEulerAngles(degrees);
    } else {
        transform_.SetEulerAngles(degrees);
    }
}

}  // namespace engine
