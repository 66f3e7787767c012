#pragma once
// Static or moving obstacles the ropes collide with (bolts, pin bodies): the primitive shapes of
// the physics module, seen by the solver through their signed distance.

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <variant>

#include "engine/physics/Shape.h"

namespace engine::rope {

// A cylinder (from a to b) that ropes leave only through its end at a: a body held up over the
// ropes, such as a carried pin's model, sends a rope it meets down under itself, and never lifts
// it or pushes it along (nor drags it by friction: ObstacleCenter). Its distance is measured to
// that end only: a point beside it or beyond its far end reads as out of reach.
struct Canopy {
    physics::Cylinder body;
    friend bool operator==(const Canopy&, const Canopy&) = default;
};

using ObstacleShape =
    std::variant<physics::Sphere, physics::Capsule, physics::Cylinder, physics::Box, Canopy>;

struct SignedDistance {
    float distance = 0.0f;               // negative inside
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // outward, unit length
};

// Distance from p to the surface of the shape, and the direction that leaves it fastest.
SignedDistance DistanceTo(const ObstacleShape& shape, const glm::vec3& p);

// The same distance, for many points against one shape: what every query would work out from
// the shape alone (a cylinder's axis and centre, a box's inverse rotation) is worked out once.
class ObstacleDistance {
public:
    explicit ObstacleDistance(const ObstacleShape& shape = physics::Sphere{});
    SignedDistance operator()(const glm::vec3& p) const;

private:
    struct Cylinder {
        glm::vec3 center;
        glm::vec3 axis;  // unit length
        float halfHeight;
        float radius;
    };
    struct Box {
        physics::Box box;
        glm::mat3 toLocal;  // the axes transposed
    };
    struct Canopy {
        glm::vec3 end;   // the end ropes leave by
        glm::vec3 axis;  // unit length, from that end into the body
        float height;
        float radius;
    };
    static SignedDistance CylinderDistance(const Cylinder& c, const glm::vec3& p);
    static SignedDistance CanopyDistance(const Canopy& c, const glm::vec3& p);

    std::variant<physics::Sphere, physics::Capsule, Cylinder, Box, Canopy> shape_;
};

// The shape a fraction t of the way from `from` to `to` (positions interpolated, orientation
// taken from `to`); used to sweep a moving obstacle through a step's substeps.
ObstacleShape Interpolate(const ObstacleShape& from, const ObstacleShape& to, float t);

// A point well inside the shape, whose motion stands for the obstacle's motion in friction. A
// canopy's is the origin wherever it is: it drags nothing along, and for friction reads as still.
glm::vec3 ObstacleCenter(const ObstacleShape& shape);

physics::Shape ToShape(const ObstacleShape& shape);

}  // namespace engine::rope
