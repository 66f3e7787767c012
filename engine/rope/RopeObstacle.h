#pragma once
// A shape the ropes of its RopeSolver (the solver on its object or an ancestor) cannot enter: a
// pin's body, a bolt. Authored in the object's frame like the colliders (LocalShapes.h) and moved
// with its transform every step, swept through the step's substeps so a dragged pin pushes ropes
// rather than jumping through them. With ignoreOwnRope the rope of the RopeActor on its object or
// nearest ancestor passes through it (a pin and its own rope).
//
// Template fields: "shape" ("Sphere", "Capsule", "Cylinder", "Box" or "Canopy", a cylinder ropes
// leave only through its lower end, Obstacle.h; "Sphere"), "center"
// [x, y, z], "radius" (0.5), "height" (2, caps included), "direction" (local axis 0, 1, 2; 1),
// "size" [x, y, z] ([1, 1, 1], boxes), "ignoreOwnRope" (false).

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rope/Ids.h"
#include "engine/rope/Obstacle.h"

namespace engine {

class RopeActor;
class RopeSolver;

class RopeObstacle : public Component {
public:
    enum class Kind { Sphere, Capsule, Cylinder, Box, Canopy };

    Kind shape = Kind::Sphere;
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    glm::vec3 size{1.0f};
    bool ignoreOwnRope = false;

    // The shape in world space now.
    rope::ObstacleShape WorldShape() const;
    // The solver holding it; null while it is in none.
    RopeSolver* solver() const { return solver_.Get(); }
    rope::ObstacleId id() const { return solver_ ? id_ : rope::ObstacleId{}; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class RopeSolver;
    void Join();
    // Brings the solver's copy up to date before a step: moves it, or adds it again when the rope
    // it lets through has changed (made anew, or made after this obstacle).
    void Sync();
    rope::RopeId RopeToIgnore();

    Handle<RopeSolver> solver_;
    rope::ObstacleId id_;
    rope::RopeId ignored_;
    // The actor whose rope passes through, as last found up the hierarchy, and the count of
    // parent changes then: a step asks for it for every obstacle, and the walk up the hierarchy
    // was most of what an idle step cost.
    Handle<RopeActor> ownActor_;
    uint64_t ownActorFoundAt_ = 0;
};

}  // namespace engine
