#pragma once
// Shapes described in an object's own frame (a centre, a radius, a height along one local axis, a
// box size), placed in the world by the object's local-to-world matrix. Colliders and the rope
// solver's obstacles are authored the same way and share these.
//
// Scale follows the usual engine rules: a sphere's radius grows with the largest axis scale; a
// capsule's or cylinder's radius with the larger of the two scales across its axis and its height
// with the scale along it; a box's size with each axis's scale. Rotation is taken from the matrix's
// columns, so a parent scaled unevenly under a rotated child (a skewed frame) is approximated by
// the nearest box-aligned one.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace engine::physics {

Sphere PlaceSphere(const glm::mat4& toWorld, const glm::vec3& center, float radius);

Box PlaceBox(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size);

// `height` is the full length along local axis `direction` (0 x, 1 y, 2 z; other values read as
// 1), caps included; a capsule shorter than its diameter is a sphere.
Capsule PlaceCapsule(const glm::mat4& toWorld, const glm::vec3& center, float radius, float height,
                     int direction);

// As the capsule, with flat caps: the end discs are `height` apart.
Cylinder PlaceCylinder(const glm::mat4& toWorld, const glm::vec3& center, float radius,
                       float height, int direction);

}  // namespace engine::physics
