#pragma once
// Static or moving obstacles the ropes collide with (bolts, pin bodies): the primitive shapes of
// the physics module, seen by the solver through their signed distance.

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <variant>

#include "engine/physics/Shape.h"

namespace engine::rope {

using ObstacleShape =
    std::variant<physics::Sphere, physics::Capsule, physics::Cylinder, physics::Box>;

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
    static SignedDistance CylinderDistance(const Cylinder& c, const glm::vec3& p);

    std::variant<physics::Sphere, physics::Capsule, Cylinder, Box> shape_;
};

// The shape a fraction t of the way from `from` to `to` (positions interpolated, orientation
// taken from `to`); used to sweep a moving obstacle through a step's substeps.
ObstacleShape Interpolate(const ObstacleShape& from, const ObstacleShape& to, float t);

// A point well inside the shape, whose motion stands for the obstacle's motion in friction.
glm::vec3 ObstacleCenter(const ObstacleShape& shape);

physics::Shape ToShape(const ObstacleShape& shape);

}  // namespace engine::rope
