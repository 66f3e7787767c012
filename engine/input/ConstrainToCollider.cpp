/*
 * Pulls its object back into a linked collider's volume in LateUpdate. The collider's world shape
 * is asked for afresh on each call, so a moving volume is followed, and an unset link leaves the
 * object alone.
 */
#include "engine/input/ConstrainToCollider.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <variant>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
glm::vec3 NearestInside(const Collider& volume, const glm::vec3& p) {
    const physics::Shape shape = volume.WorldShape();
    if (const auto* box = std::get_if<physics::Box>(&shape)) {
        // The transpose undoes the box's rotation, its axes being orthonormal. With half extents
        // of 2, a local x of 5 is clamped to 2.
        const glm::vec3 local = glm::transpose(box->axes) * (p - box->center);
        return box->center + box->axes * glm::clamp(local, -box->halfExtents, box->halfExtents);
    }
    const physics::Aabb bounds = volume.WorldBounds();
    return glm::clamp(p, bounds.min, bounds.max);
}
}  // namespace

void ConstrainToCollider::LateUpdate() {
    const Collider* volume = collider.Get();
    if (!volume)
        return;
    const glm::vec3 position = transform().Position();
    const glm::vec3 inside = NearestInside(*volume, position);
    // Writing would mark the whole subtree's world values stale, so a position that needs no
    // change is left alone.
    if (inside != position)
        transform().SetPosition(inside);
}

namespace {
const ComponentRegistration<ConstrainToCollider> registration(
    "ConstrainToCollider", [](ConstrainToCollider& constrain, const FieldReader& fields) {
        fields.Link("collider", constrain.collider);
    });
}  // namespace

}  // namespace engine
