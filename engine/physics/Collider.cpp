/*
 * Connects collider components to the physics world and builds their world shapes. Enabling adds a
 * collider to Physics and disabling removes it, while the shape is computed from the current
 * transform at each WorldShape call rather than cached. The registrations at the end tie each type
 * name to a function that reads its fields, with shared helpers for the common ones.
 */
#include "engine/physics/Collider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/physics/LocalShapes.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

uint64_t nextSerial = 1;

}  // namespace

Collider::Collider() : serial_(nextSerial++) {}

// Goes through the virtual WorldShape, so it serves all collider types. A convex collider without
// points gives a box at the origin, which does not mean it is there.
physics::Aabb Collider::WorldBounds() const {
    return physics::Bounds(WorldShape());
}

void Collider::OnEnable() {
    Physics::Instance().Add(*this);
}

// During shutdown a collider can be disabled when the engine or its physics system no longer
// exists, so both are checked; OnEnable, by contrast, needs a running engine.
void Collider::OnDisable() {
    if (!Engine::HasCurrent())
        return;
    if (Physics* physics = Engine::Current().FindSystem<Physics>())
        physics->Remove(*this);
}

physics::Shape SphereCollider::WorldShape() const {
    return physics::PlaceSphere(transform().LocalToWorldMatrix(), center, radius);
}

physics::Shape BoxCollider::WorldShape() const {
    return physics::PlaceBox(transform().LocalToWorldMatrix(), center, size);
}

physics::Shape CapsuleCollider::WorldShape() const {
    return physics::PlaceCapsule(transform().LocalToWorldMatrix(), center, radius, height,
                                 direction);
}

physics::Shape CylinderCollider::WorldShape() const {
    return physics::PlaceCylinder(transform().LocalToWorldMatrix(), center, radius, height,
                                  direction);
}

// Copies the points, so the caller's buffer may go afterwards. The span must not refer to this
// collider's own points, as a vector cannot be assigned from its own elements.
void ConvexCollider::SetPoints(std::span<const glm::vec3> worldPoints) {
    points_.assign(worldPoints.begin(), worldPoints.end());
}

// The transform is deliberately not applied: the points are already in world space, and applying
// it would move them twice.
physics::Shape ConvexCollider::WorldShape() const {
    return physics::Convex{points_, radius};
}

namespace {

void ReadCollider(Collider& collider, const FieldReader& fields) {
    collider.isTrigger = fields.Bool("isTrigger", collider.isTrigger);
}

// Passing each member's present value as the fallback keeps the defaults in one place, the class
// definition. Direction is limited to 0 to 2 because it names a local axis.
void ReadAxial(AxialCollider& c, const FieldReader& fields) {
    ReadCollider(c, fields);
    c.center = fields.Vec3("center", c.center);
    c.radius = fields.NonNegativeFloat("radius", c.radius, FieldReader::kMaxLength);
    c.height = fields.NonNegativeFloat("height", c.height, FieldReader::kMaxLength);
    c.direction = fields.IntInRange("direction", c.direction, 0, 2);
}

const ComponentRegistration<SphereCollider> sphere("SphereCollider", [](SphereCollider& c,
                                                                        const FieldReader& fields) {
    ReadCollider(c, fields);
    c.center = fields.Vec3("center", c.center);
    c.radius = fields.NonNegativeFloat("radius", c.radius, FieldReader::kMaxLength);
});

const ComponentRegistration<BoxCollider> box("BoxCollider", [](BoxCollider& c,
                                                               const FieldReader& fields) {
    ReadCollider(c, fields);
    c.center = fields.Vec3("center", c.center);
    c.size = fields.Vec3InRange("size", c.size, 0.0f, FieldReader::kMaxLength);
});

const ComponentRegistration<CapsuleCollider> capsule("CapsuleCollider",
                                                     [](CapsuleCollider& c, const FieldReader& f) {
                                                         ReadAxial(c, f);
                                                     });

const ComponentRegistration<CylinderCollider> cylinder(
    "CylinderCollider", [](CylinderCollider& c, const FieldReader& f) { ReadAxial(c, f); });

// The points are not read here, so a convex collider made from a template stays empty until
// SetPoints is called.
const ComponentRegistration<ConvexCollider> convex("ConvexCollider", [](ConvexCollider& c,
                                                                        const FieldReader& fields) {
    ReadCollider(c, fields);
    c.radius = fields.NonNegativeFloat("radius", c.radius, FieldReader::kMaxLength);
});

}  // namespace
}  // namespace engine
