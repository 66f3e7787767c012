#pragma once
// Support points: the point of a shape farthest along a direction. GJK (through libccd) and the
// generic raycast need nothing else from a shape.

#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace engine::physics {

// The farthest point of `shape` along `direction` (which need not be normalised; a zero direction
// gives some point of the shape).
glm::vec3 Support(const Shape& shape, const glm::vec3& direction);

// A point well inside the shape.
glm::vec3 Center(const Shape& shape);

}  // namespace engine::physics
