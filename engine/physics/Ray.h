#pragma once
// A ray and raycasts against single shapes.

#include <glm/vec3.hpp>
#include <optional>

#include "engine/physics/Shape.h"

namespace engine::physics {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // normalised by Raycast
};

// Distance along the ray to where it first enters the shape, within maxDistance. A ray that starts
// inside the shape hits it at distance 0. Spheres, capsules and boxes are solved in closed form;
// cylinders and convex shapes by bisection on the length of a segment along the ray against the
// shape (GJK), which is exact to a micrometre over the picking distances of a board and needs
// only support points.
std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance);

// The parameter interval [enter, exit] in which the ray is inside the box, if it meets it within
// maxDistance.
std::optional<std::pair<float, float>> RaycastAabb(const glm::vec3& min, const glm::vec3& max,
                                                   const Ray& ray, float maxDistance);

}  // namespace engine::physics
