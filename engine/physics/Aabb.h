#pragma once
// Axis-aligned bounding boxes: the broad phase's currency.

#include <glm/vec3.hpp>

#include "engine/physics/Shape.h"

namespace engine::physics {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
    Aabb Grown(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
};

Aabb Union(const Aabb& a, const Aabb& b);

// The tightest box around the shape (a convex shape without points gives an empty box at the
// origin; check IsEmpty first).
Aabb Bounds(const Shape& shape);

}  // namespace engine::physics
