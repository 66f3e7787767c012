/*
 * Offers stateless helpers that work on the transform passed in, so a caller keeps the resting
 * position itself and hands it over as `from` on each move.
 */
#pragma once
// Transform shortcuts for view animations: set at once, or tween after killing what the transform
// was already running.

#include <glm/vec3.hpp>

#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace VeskKit::UIView {

class UIAnimationHandler {
public:
    static void ForceScale(engine::Transform& transform, const glm::vec3& scale);
    static void ForceScale(engine::Transform& transform, float scale);
    // Does not kill running tweens, so one still moving the transform can overwrite the position
    // set here.
    static void ForceMoveHorizontally(engine::Transform& transform, const glm::vec3& from,
                                      float delta);
    static void ForceMoveVertically(engine::Transform& transform, const glm::vec3& from,
                                    float delta);
    // A scale and a move started one after the other on the same transform do not combine; the
    // second ends the first.
    static void Scale(engine::Transform& transform, const glm::vec3& scale, float duration,
                      engine::Ease ease);
    static void MoveHorizontally(engine::Transform& transform, const glm::vec3& from, float delta,
                                 float duration, engine::Ease ease);
    // The kill happens at the call, before `delay` has passed.
    static void MoveVertically(engine::Transform& transform, const glm::vec3& from, float delta,
                               float duration, engine::Ease ease, float delay);
};

}  // namespace VeskKit::UIView
