/*
 * Turns a finger's current or previous screen position into a ray or world point through the given
 * camera, passing distance as the third coordinate.
 */
#include "engine/input/Finger.h"

#include "engine/render/Camera.h"

namespace engine {

Ray Finger::GetRay(const Camera& camera) const {
    return camera.ScreenPointToRay(screenPosition);
}

glm::vec3 Finger::GetWorldPosition(float distance, const Camera& camera) const {
    return camera.ScreenToWorldPoint({screenPosition, distance});
}

glm::vec3 Finger::GetLastWorldPosition(float distance, const Camera& camera) const {
    return camera.ScreenToWorldPoint({lastScreenPosition, distance});
}

}  // namespace engine
