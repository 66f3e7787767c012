#include "engine/input/DragPlane.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"

namespace engine {

std::optional<glm::vec3> DragPlane::Intersect(const Ray& ray) const {
    const glm::vec3 normal = transform().Up();
    const float facing = glm::dot(normal, ray.direction);
    // A ray (nearly) along the plane gives wild points; treat it as a miss.
    if (std::abs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = glm::dot(transform().Position() - ray.origin, normal) / facing;
    if (distance < 0.0f)
        return std::nullopt;
    return ray.GetPoint(distance);
}

namespace {
const ComponentRegistration<DragPlane> registration("DragPlane");
}  // namespace

}  // namespace engine
