/*
 * Grows an axis-aligned box to take in points or other boxes. The first point replaces the zero
 * corners, so the origin is not drawn in.
 */
#include <glm/common.hpp>

#include "engine/render/FramePlan.h"

namespace engine {

void Bounds::Encapsulate(const glm::vec3& point) {
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    // An empty box still holds zero corners, which would wrongly stretch this one to the origin.
    if (other.empty)
        return;
    Encapsulate(other.min);
    Encapsulate(other.max);
}

}  // namespace engine
