/*
 * Computes world-axis boxes for the collision shapes. Bounds dispatches on the shape variant, and
 * each case finds how far the shape reaches from its centre, end points or point cloud along x, y
 * and z.
 */
#include "engine/physics/Aabb.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine::physics {
namespace {

Aabb SegmentBounds(const glm::vec3& a, const glm::vec3& b, float radius) {
    return {glm::min(a, b) - glm::vec3(radius), glm::max(a, b) + glm::vec3(radius)};
}

}  // namespace

Aabb Union(const Aabb& a, const Aabb& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// Only a convex shape can be empty; the other kinds have an extent or at least a position.
bool IsEmpty(const Shape& shape) {
    const auto* convex = std::get_if<Convex>(&shape);
    return convex && convex->points.empty();
}

Aabb Bounds(const Shape& shape) {
    struct Visitor {
        Aabb operator()(const Sphere& s) const {
            return {s.center - glm::vec3(s.radius), s.center + glm::vec3(s.radius)};
        }
        Aabb operator()(const Capsule& c) const { return SegmentBounds(c.a, c.b, c.radius); }
        Aabb operator()(const Cylinder& c) const {
            // A disc of radius r around axis u reaches r * sqrt(1 - u_k^2) along world axis k.
            const glm::vec3 axis = c.b - c.a;
            const float lengthSq = glm::dot(axis, axis);
            const glm::vec3 u = lengthSq > 0.0f ? axis / std::sqrt(lengthSq) : glm::vec3(0.0f);
            // An axis of (0.6, 0.8, 0) with radius 1 reaches (0.8, 0.6, 1). The max with 0 keeps
            // rounding in u * u from giving the square root a negative input. With equal end
            // points u is zero, and the reach is the full radius on each axis.
            const glm::vec3 reach = c.radius * glm::sqrt(glm::max(glm::vec3(1.0f) - u * u, 0.0f));
            return {glm::min(c.a, c.b) - reach, glm::max(c.a, c.b) + reach};
        }
        Aabb operator()(const Box& b) const {
            // The absolute values sum the corner farthest along each world axis: half extents of 1
            // turned 45 degrees about z reach about 1.41 in x and y, and 1 in z.
            const glm::vec3 reach = glm::abs(b.axes[0]) * b.halfExtents.x +
                                    glm::abs(b.axes[1]) * b.halfExtents.y +
                                    glm::abs(b.axes[2]) * b.halfExtents.z;
            return {b.center - reach, b.center + reach};
        }
        Aabb operator()(const Convex& c) const {
            if (c.points.empty())
                return {};
            Aabb box{c.points[0], c.points[0]};
            for (const glm::vec3& p : c.points) {
                box.min = glm::min(box.min, p);
                box.max = glm::max(box.max, p);
            }
            return box.Grown(c.radius);
        }
    };
    return std::visit(Visitor{}, shape);
}

}  // namespace engine::physics
