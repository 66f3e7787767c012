#pragma once
// Collision shapes in world space, as plain values. Colliders produce them from their fields and
// their transform; bounds, overlap tests and raycasts work on these alone, so they can be used and
// tested without a scene.

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <variant>

namespace engine::physics {

struct Sphere {
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    friend bool operator==(const Sphere&, const Sphere&) = default;
};

// The segment a–b swept by a sphere.
struct Capsule {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.5f;
    friend bool operator==(const Capsule&, const Capsule&) = default;
};

// A round cylinder with flat caps at a and b.
struct Cylinder {
    glm::vec3 a{0.0f};
    glm::vec3 b{0.0f};
    float radius = 0.5f;
    friend bool operator==(const Cylinder&, const Cylinder&) = default;
};

// An oriented box: `axes` holds the box's orthonormal local axes as columns.
struct Box {
    glm::vec3 center{0.0f};
    glm::mat3 axes{1.0f};
    glm::vec3 halfExtents{0.5f};
    friend bool operator==(const Box&, const Box&) = default;
};

// The convex hull of a point cloud, grown by `radius` in every direction. The points are borrowed:
// whoever makes the shape keeps them alive while it is used. No hull is ever built: every test
// only needs the support point in a direction, which is a scan of the cloud.
struct Convex {
    std::span<const glm::vec3> points;
    float radius = 0.0f;
};

using Shape = std::variant<Sphere, Capsule, Cylinder, Box, Convex>;

// True for a shape with nothing in it (a convex shape without points).
bool IsEmpty(const Shape& shape);

}  // namespace engine::physics
