#pragma once
// Turns a transform, locally or in world space, to Euler angles given in degrees.
//
// An absolute rotation takes the shortest way between the start and end orientations (a
// quaternion slerp), so turning to (0, 0, 270) from rest goes back 90 degrees rather than
// forward 270, and no Euler-angle wrap can send it the long way round. A relative rotation adds
// the angles to the start's Euler angles, so +360 about an axis is a full spin and a yoyo of
// +40 swings there and back.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/TweenDriver.h"

namespace engine {

class Transform;

enum class Space { Local, World };

class RotationDriver final : public TweenDriver {
public:
    RotationDriver(Transform& transform, Space space, glm::vec3 eulerDegrees)
        : transform_(transform), space_(space), endArgument_(eulerDegrees) {}

    void Capture(bool relative) override;
    void Apply(float progress, Ease ease, int cycle) override;

private:
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 Euler() const;
    void SetEuler(const glm::vec3& degrees);

    Transform& transform_;
    Space space_;
    glm::vec3 endArgument_;
    bool relative_ = false;
    glm::vec3 startEuler_{0.0f};  // relative rotations
    glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat end_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
