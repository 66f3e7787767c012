/*
 * Keeps a world-space copy of an authored shape in a rope solver while the component is enabled.
 * Join adds the copy and records where it went; Sync, which RopeSolver calls before each step,
 * moves or replaces it; OnDisable takes it out. Join and Sync both ask RopeToIgnore which rope may
 * pass, and ignored_ remembers the answer the present copy was added with.
 */
#include "engine/rope/RopeObstacle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/LocalShapes.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeSolver.h"

namespace engine {

rope::ObstacleShape RopeObstacle::WorldShape() const {
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    switch (shape) {
        case Kind::Capsule:
            return physics::PlaceCapsule(toWorld, center, radius, height, direction);
        case Kind::Cylinder:
            return physics::PlaceCylinder(toWorld, center, radius, height, direction);
        case Kind::Box:
            return physics::PlaceBox(toWorld, center, size);
        case Kind::Canopy:
            // Placed exactly like a cylinder; only the wrapping type tells the two apart.
            return rope::Canopy{physics::PlaceCylinder(toWorld, center, radius, height, direction)};
        case Kind::Sphere:
            break;
    }
    return physics::PlaceSphere(toWorld, center, radius);
}

rope::RopeId RopeObstacle::RopeToIgnore() {
    if (!ignoreOwnRope)
        return {};
    // The actor found earlier serves until it is gone or some parent changes. A search that found
    // nothing leaves ownActor_ empty and so runs again on the next call, which finds an actor
    // added later without any change of parents.
    if (!ownActor_ || ownActorFoundAt_ != Transform::ParentChanges()) {
        ownActor_ = gameObject().GetComponentInParent<RopeActor>();
        ownActorFoundAt_ = Transform::ParentChanges();
    }
    // Only the actor is remembered, not its rope's id, so a rope made anew or removed shows here
    // at the next call.
    return ownActor_ ? ownActor_->id() : rope::RopeId{};
}

void RopeObstacle::OnEnable() {
    Join();
}

void RopeObstacle::Start() {
    // The solver's object may have come in above this one only after it was enabled.
    if (!solver())
        Join();
}

void RopeObstacle::OnDisable() {
    if (RopeSolver* s = solver_.Get()) {
        s->solver().RemoveObstacle(id_);
        s->RemoveObstacle(*this);
    }
    solver_ = nullptr;
    id_ = {};
}

void RopeObstacle::Join() {
    RopeSolver* target = RopeSolver::FindFor(gameObject());
    // An obstacle that is already in a solver stays there, so repeated calls add no second copy.
    if (!target || solver())
        return;
    ignored_ = RopeToIgnore();
    id_ = target->solver().AddObstacle(WorldShape(), ignored_);
    solver_ = target;
    target->AddObstacle(*this);
}

void RopeObstacle::Sync() {
    RopeSolver* s = solver_.Get();
    if (!s)
        return;
    const rope::RopeId ignore = RopeToIgnore();
    // MoveObstacle takes only a shape, so another rope to ignore means removing the copy and
    // adding it under a new id. An obstacle that joined before its actor had a rope holds a null
    // ignored_; once the rope exists the ids differ and the copy is replaced. The RopeSolver
    // component lists the obstacle itself, not its id, so that list needs no change.
    if (ignore == ignored_) {
        s->solver().MoveObstacle(id_, WorldShape());
        return;
    }
    s->solver().RemoveObstacle(id_);
    ignored_ = ignore;
    id_ = s->solver().AddObstacle(WorldShape(), ignored_);
}

namespace {

const ComponentRegistration<RopeObstacle> registration(
    "RopeObstacle", [](RopeObstacle& obstacle, const FieldReader& fields) {
        // Only a shape that is present is compared, so leaving it out keeps the default without an
        // error.
        if (fields.Has("shape")) {
            const std::string kind = fields.String("shape");
            if (kind == "Sphere")
                obstacle.shape = RopeObstacle::Kind::Sphere;
            else if (kind == "Capsule")
                obstacle.shape = RopeObstacle::Kind::Capsule;
            else if (kind == "Cylinder")
                obstacle.shape = RopeObstacle::Kind::Cylinder;
            else if (kind == "Box")
                obstacle.shape = RopeObstacle::Kind::Box;
            else if (kind == "Canopy")
                obstacle.shape = RopeObstacle::Kind::Canopy;
            else
                fields.Error("shape",
                             "\"Sphere\", \"Capsule\", \"Cylinder\", \"Box\" or \"Canopy\"");
        }
        obstacle.center = fields.Vec3("center", obstacle.center);
        obstacle.radius =
            fields.NonNegativeFloat("radius", obstacle.radius, FieldReader::kMaxLength);
        obstacle.height =
            fields.NonNegativeFloat("height", obstacle.height, FieldReader::kMaxLength);
        obstacle.direction = fields.IntInRange("direction", obstacle.direction, 0, 2);
        obstacle.size = fields.Vec3InRange("size", obstacle.size, 0.0f, FieldReader::kMaxLength);
        obstacle.ignoreOwnRope = fields.Bool("ignoreOwnRope", obstacle.ignoreOwnRope);
    });

}  // namespace
}  // namespace engine
