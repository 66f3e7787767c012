/*
 * Applies scales and offsets to a transform, either at once or as a tween. The tweened versions
 * first kill whatever is running on that transform, whichever property it animates, so starting a
 * move also ends a scale in progress.
 */
#include "kit/uiview/UIAnimationHandler.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace VeskKit::UIView {

void UIAnimationHandler::ForceScale(engine::Transform& transform, const glm::vec3& scale) {
    transform.SetLocalScale(scale);
}

void UIAnimationHandler::ForceScale(engine::Transform& transform, float scale) {
    transform.SetLocalScale(glm::vec3(scale));
}

void UIAnimationHandler::ForceMoveHorizontally(engine::Transform& transform, const glm::vec3& from,
                                               float delta) {
    // All three axes are written from `from`, so calling this repeatedly with the same arguments
    // does not accumulate the offset.
    transform.SetLocalPosition(from + glm::vec3(delta, 0.0f, 0.0f));
}

void UIAnimationHandler::ForceMoveVertically(engine::Transform& transform, const glm::vec3& from,
                                             float delta) {
    transform.SetLocalPosition(from + glm::vec3(0.0f, delta, 0.0f));
}

void UIAnimationHandler::Scale(engine::Transform& transform, const glm::vec3& scale, float duration,
                               engine::Ease ease) {
    engine::Tweens::Kill(&transform);
    engine::Tweens::Scale(transform, scale, duration).SetEase(ease);
}

void UIAnimationHandler::MoveHorizontally(engine::Transform& transform, const glm::vec3& from,
                                          float delta, float duration, engine::Ease ease) {
    engine::Tweens::Kill(&transform);
    // Only the destination uses `from`: with `from.x` 100 and `delta` -30 the tween heads for x =
    // 70 from wherever the transform stands. The y and z positions are left alone.
    engine::Tweens::LocalMoveX(transform, from.x + delta, duration).SetEase(ease);
}

void UIAnimationHandler::MoveVertically(engine::Transform& transform, const glm::vec3& from,
                                        float delta, float duration, engine::Ease ease,
                                        float delay) {
    engine::Tweens::Kill(&transform);
    engine::Tweens::LocalMoveY(transform, from.y + delta, duration).SetEase(ease).SetDelay(delay);
}

}  // namespace VeskKit::UIView
