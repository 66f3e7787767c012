/*
 * Moves transforms by reading a position and writing it back through the setters.
 */
#include "kit/utils/HelperFunctions.h"

#include "engine/core/GameObject.h"

namespace VeskKit::Utils {

// Position() is read into a local copy, so nothing moves until SetPosition writes it back.
void HelperFunctions::SetY(engine::Transform& transform, float y) {
    glm::vec3 position = transform.Position();
    position.y = y;
    transform.SetPosition(position);
}

void HelperFunctions::CopyPositionFrom(engine::Transform& target, const engine::Transform& source,
                                       bool isLocal) {
    // A local (0, 2, 0) is copied as those numbers, so under different parents the two can end up
    // apart in the world.
    if (isLocal) {
        target.SetLocalPosition(source.LocalPosition());
    } else {
        target.SetPosition(source.Position());
    }
}

}  // namespace VeskKit::Utils
