/*
 * Finds points on a shape by visiting its variant: the one farthest along a direction, or one to
 * serve as its middle. For the farthest point, each case first picks a core point by the sign or
 * size of dot products, then the shapes with a radius push outwards from it. Nothing is kept
 * between calls, and the visitor refers to the caller's direction only for the length of one
 * visit.
 */
#include "engine/physics/Support.h"

#include <glm/geometric.hpp>

namespace engine::physics {
namespace {

// Zero input gives the zero vector instead of a division by zero, so a sphere asked along a zero
// direction answers with its centre rather than NaN.
inline glm::vec3 Direction(const glm::vec3& v) {
    const float lengthSq = glm::dot(v, v);
    return lengthSq > 0.0f ? v / std::sqrt(lengthSq) : glm::vec3(0.0f);
}

}  // namespace

glm::vec3 Support(const Shape& shape, const glm::vec3& direction) {
    // The rounded shapes need the unit direction; it is worked out once, here, since support
    // calls are the inner loop of every GJK and portal test.
    struct Visitor {
        const glm::vec3& d;
        glm::vec3 unit;
        glm::vec3 operator()(const Sphere& s) const { return s.center + s.radius * unit; }
        glm::vec3 operator()(const Capsule& c) const {
            const glm::vec3& end = glm::dot(c.b - c.a, d) > 0.0f ? c.b : c.a;
            return end + c.radius * unit;
        }
        glm::vec3 operator()(const Cylinder& c) const {
            // The rim point: d with its component along the axis removed, then normalised (one
            // square root; the axis itself need not be unit length for the projection).
            const glm::vec3 axis = c.b - c.a;
            const float axisSq = glm::dot(axis, axis);
            const float along = glm::dot(d, axis);
            const glm::vec3& end = along > 0.0f ? c.b : c.a;
            // With axis (0,2,0) and d (3,4,0), along is 8 and axisSq 4, which leaves (3,0,0) and a
            // rim direction of (1,0,0). When d runs along the axis nothing is left and the cap's
            // centre is returned, which lies as far along d as the rim does.
            const glm::vec3 across = axisSq > 0.0f ? d - axis * (along / axisSq) : d;
            return end + c.radius * Direction(across);
        }
        glm::vec3 operator()(const Box& b) const {
            glm::vec3 p = b.center;
            for (int k = 0; k < 3; ++k) {
                // Each axis is decided on its own, so the result is a corner; a zero dot takes the
                // positive side.
                const float side = glm::dot(b.axes[k], d) >= 0.0f ? 1.0f : -1.0f;
                p += b.axes[k] * (side * b.halfExtents[k]);
            }
            return p;
        }
        glm::vec3 operator()(const Convex& c) const {
            if (c.points.empty())
                return glm::vec3(0.0f);
            size_t best = 0;
            float bestDot = glm::dot(c.points[0], d);
            for (size_t i = 1; i < c.points.size(); ++i) {
                const float dot = glm::dot(c.points[i], d);
                // The strict comparison keeps the earliest of equally far points.
                if (dot > bestDot) {
                    bestDot = dot;
                    best = i;
                }
            }
            return c.points[best] + c.radius * unit;
        }
    };
    // A box uses only signs and a cylinder normalises its own vector, so both skip this square
    // root.
    const bool needsUnit =
        !std::holds_alternative<Box>(shape) && !std::holds_alternative<Cylinder>(shape);
    return std::visit(Visitor{direction, needsUnit ? Direction(direction) : glm::vec3(0.0f)},
                      shape);
}

glm::vec3 Center(const Shape& shape) {
    struct Visitor {
        glm::vec3 operator()(const Sphere& s) const { return s.center; }
        glm::vec3 operator()(const Capsule& c) const { return (c.a + c.b) * 0.5f; }
        glm::vec3 operator()(const Cylinder& c) const { return (c.a + c.b) * 0.5f; }
        glm::vec3 operator()(const Box& b) const { return b.center; }
        glm::vec3 operator()(const Convex& c) const {
            glm::vec3 sum(0.0f);
            for (const glm::vec3& p : c.points) sum += p;
            // This is the mean of the points, not the hull's centroid: crowded points pull it
            // towards them. An empty cloud gives the origin, avoiding a division by zero.
            return c.points.empty() ? sum : sum / static_cast<float>(c.points.size());
        }
    };
    return std::visit(Visitor{}, shape);
}

}  // namespace engine::physics
