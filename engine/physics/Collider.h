#pragma once
// Colliders: the shapes of objects for trigger overlaps and picking (Physics.h). A collider is
// part of the physics world while it is enabled and its object is active. Switching it off,
// deactivating its object or destroying the object removes it at once, ending its overlaps
// without exit calls; a collider destroyed on its own leaves at the end of the frame, when its
// destruction takes effect, in the same way.
//
// Shapes are authored in the object's local frame and follow its transform (LocalShapes.h for the
// scale rules), except the convex collider, whose points are already in world space.
//
// Template fields (every collider): "isTrigger" (bool, false). Per type:
//   SphereCollider    "center" [x, y, z], "radius" (0.5)
//   BoxCollider       "center", "size" [x, y, z] ([1, 1, 1])
//   CapsuleCollider   "center", "radius" (0.5), "height" (2, caps included), "direction"
//                     (local axis: 0 x, 1 y, 2 z; 1)
//   CylinderCollider  the capsule's fields, flat caps
//   ConvexCollider    "radius" (0); its points are set in code (SetPoints)
// Lengths below zero and directions other than 0, 1, 2 are reported and read as the default.

#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider : public Component {
public:
    Collider();

    // Overlaps with this collider call the trigger methods of both objects' components.
    bool isTrigger = false;

    // The shape in world space, from the fields and the object's transform now.
    virtual physics::Shape WorldShape() const = 0;
    physics::Aabb WorldBounds() const;

    // Order of creation, across all colliders: the physics world's deterministic order.
    uint64_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t serial_;
};

class SphereCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;

    physics::Shape WorldShape() const override;
};

class BoxCollider final : public Collider {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

    physics::Shape WorldShape() const override;
};

// The fields of the shapes laid along one local axis `direction` (0 x, 1 y, 2 z).
class AxialCollider : public Collider {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
};

// Height includes the caps.
class CapsuleCollider final : public AxialCollider {
public:
    physics::Shape WorldShape() const override;
};

// As the capsule, with flat caps.
class CylinderCollider final : public AxialCollider {
public:
    physics::Shape WorldShape() const override;
};

// The convex hull of a point cloud in world space, grown by `radius`: an enclosing volume of
// something that is not rigid (a rope, from its particles). It owns its points; without points it
// overlaps and is hit by nothing.
class ConvexCollider final : public Collider {
public:
    float radius = 0.0f;

    void SetPoints(std::span<const glm::vec3> worldPoints);
    std::span<const glm::vec3> points() const { return points_; }

    // Borrows this collider's points: valid until the next SetPoints or the collider's end.
    physics::Shape WorldShape() const override;

private:
    std::vector<glm::vec3> points_;
};

}  // namespace engine
