/*
 * Answers how far a point lies from an obstacle and which way leads out. The ObstacleDistance
 * constructor converts a public shape into a prepared form once, and its call operator then picks
 * the distance formula for that form without changing it, so one object can serve many points.
 * DistanceTo does both steps for a single point. The remaining functions work on the public
 * shapes: blending two poses, unwrapping to a physics shape and choosing a reference point.
 */
#include "engine/rope/Obstacle.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>
#include <type_traits>

#include "engine/physics/Segment.h"
#include "engine/physics/Support.h"

namespace engine::rope {
namespace {

// Lengths below this give no usable direction; dividing by them could produce infinities or NaN in
// a normal.
constexpr float kTiny = 1e-9f;

// A unit vector perpendicular to u, the same one every time for the same u.
glm::vec3 AnyPerpendicular(const glm::vec3& u) {
    // The helper axis must not be nearly parallel to u, or the cross product would vanish. Below
    // 0.9 in x, the product with the x axis is at least about 0.43 long; otherwise y is at most
    // about 0.44, and the y axis serves.
    const glm::vec3 other = std::abs(u.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(u, other));
}

SignedDistance FromPoint(const glm::vec3& p, const glm::vec3& center, float radius) {
    const glm::vec3 d = p - center;
    const float length = glm::length(d);
    // At the centre every direction is equally short, so up is chosen to keep the normal at unit
    // length.
    if (length < kTiny)
        return {-radius, {0.0f, 1.0f, 0.0f}};
    return {length - radius, d / length};
}

}  // namespace

ObstacleDistance::ObstacleDistance(const ObstacleShape& shape) {
    // Inside this class, plain Cylinder, Box and Canopy name the private prepared structs; the
    // public shapes need their physics:: or rope:: prefix.
    struct Visitor {
        ObstacleDistance& out;
        void operator()(const physics::Sphere& s) const { out.shape_ = s; }
        void operator()(const physics::Capsule& c) const { out.shape_ = c; }
        void operator()(const physics::Cylinder& c) const {
            // An axis from (0, 0, 0) to (0, 4, 0) is stored as centre (0, 2, 0), direction (0, 1,
            // 0) and half height 2.
            const glm::vec3 axis = c.b - c.a;
            const float height = glm::length(axis);
            // Too short to have an axis: as close to a point as makes no difference.
            if (height < kTiny)
                out.shape_ = physics::Sphere{c.a, c.radius};
            else
                out.shape_ = Cylinder{(c.a + c.b) * 0.5f, axis / height, height * 0.5f, c.radius};
        }
        void operator()(const physics::Box& b) const {
            // The transpose undoes the rotation only while the box's axes are perpendicular and of
            // unit length.
            out.shape_ = Box{b, glm::transpose(b.axes)};
        }
        void operator()(const rope::Canopy& c) const {
            const glm::vec3 axis = c.body.b - c.body.a;
            const float height = glm::length(axis);
            // Unlike a cylinder, a canopy without height keeps its form and takes up as its axis,
            // so its exit normal points down.
            const glm::vec3 unit = height < kTiny ? glm::vec3(0.0f, 1.0f, 0.0f) : axis / height;
            out.shape_ = Canopy{c.body.a, unit, height, c.body.radius};
        }
    };
    std::visit(Visitor{*this}, shape);
}

SignedDistance ObstacleDistance::CanopyDistance(const Canopy& c, const glm::vec3& p) {
    const glm::vec3 v = p - c.end;
    // Depth into the body from the exit end; negative for a point in front of that end.
    const float along = glm::dot(v, c.axis);
    const float rho = glm::length(v - along * c.axis);
    // The largest float keeps such a point beyond any contact distance, while the normal stays
    // valid.
    if (rho >= c.radius || along > c.height)
        return {std::numeric_limits<float>::max(), -c.axis};
    // With the end at y = 2 and the axis up, a point inside at y = 2.5 gives -0.5 and a normal
    // pointing down; one at y = 1 gives 1.
    return {-along, -c.axis};
}

SignedDistance ObstacleDistance::CylinderDistance(const Cylinder& c, const glm::vec3& p) {
    const glm::vec3& u = c.axis;
    const glm::vec3 v = p - c.center;
    const float along = glm::dot(v, u);
    const glm::vec3 radial = v - along * u;
    const float rho = glm::length(radial);
    // On the axis there is no radial direction, so a fixed perpendicular stands in, and repeated
    // queries agree.
    const glm::vec3 out = rho > kTiny ? radial / rho : AnyPerpendicular(u);
    const glm::vec3 capNormal = along >= 0.0f ? u : -u;
    const float side = rho - c.radius;
    const float cap = std::abs(along) - c.halfHeight;
    // Beyond both the side and a cap, the nearest point is on the rim. A side of 3 and a cap of 4
    // give distance 5 and a normal of 0.6 out plus 0.8 capNormal.
    if (side > 0.0f && cap > 0.0f) {
        const float distance = std::sqrt(side * side + cap * cap);
        return {distance, (out * side + capNormal * cap) / distance};
    }
    // Here at most one value is positive, and the larger is the distance. Inside, side -0.2 and
    // cap -0.5 leave through the side at -0.2; a tie goes to the cap.
    if (side > cap)
        return {side, out};
    return {cap, capNormal};
}

SignedDistance ObstacleDistance::operator()(const glm::vec3& p) const {
    // Bolts are cylinders: they skip the visit.
    if (const Cylinder* cylinder = std::get_if<Cylinder>(&shape_))
        return CylinderDistance(*cylinder, p);
    struct Visitor {
        const glm::vec3& p;
        SignedDistance operator()(const physics::Sphere& s) const {
            return FromPoint(p, s.center, s.radius);
        }
        SignedDistance operator()(const physics::Capsule& c) const {
            const float t = physics::ClosestOnSegment(p, c.a, c.b);
            return FromPoint(p, c.a + (c.b - c.a) * t, c.radius);
        }
        // Still required, because std::visit must be able to call the visitor with every
        // alternative.
        SignedDistance operator()(const Cylinder& c) const { return CylinderDistance(c, p); }
        SignedDistance operator()(const Canopy& c) const { return CanopyDistance(c, p); }
        SignedDistance operator()(const Box& prepared) const {
            const physics::Box& b = prepared.box;
            const glm::vec3 local = prepared.toLocal * (p - b.center);
            // glm::sign gives 0 for 0, which would leave a zero normal at the centre; adding 1
            // there counts it as the positive side.
            const glm::vec3 sign =
                glm::sign(local) + glm::vec3(local.x == 0, local.y == 0, local.z == 0);
            const glm::vec3 q = glm::abs(local) - b.halfExtents;
            const glm::vec3 outside = glm::max(q, 0.0f);
            const float outsideLength = glm::length(outside);
            // For half extents of 1 and local (2, 0.5, -3), outside is (1, 0, 2), the distance
            // about 2.24 and the local normal (1, 0, -2) / 2.24.
            if (outsideLength > 0.0f) {
                return {outsideLength, b.axes * (sign * outside / outsideLength)};
            }
            // Inside, every q is zero or less, and the largest belongs to the nearest face. The
            // strict comparisons let ties go to the earlier axis.
            int axis = 0;
            if (q.y > q[axis])
                axis = 1;
            if (q.z > q[axis])
                axis = 2;
            return {q[axis], b.axes[axis] * sign[axis]};
        }
    };
    return std::visit(Visitor{p}, shape_);
}

SignedDistance DistanceTo(const ObstacleShape& shape, const glm::vec3& p) {
    return ObstacleDistance(shape)(p);
}

ObstacleShape Interpolate(const ObstacleShape& from, const ObstacleShape& to, float t) {
    // Different kinds have nothing to blend, so the shape jumps to its target whatever t is. This
    // check also keeps the std::get calls below from throwing.
    if (from.index() != to.index())
        return to;
    struct Visitor {
        const ObstacleShape& from;
        float t;
        ObstacleShape operator()(const physics::Sphere& s) const {
            const auto& a = std::get<physics::Sphere>(from);
            return physics::Sphere{glm::mix(a.center, s.center, t), s.radius};
        }
        ObstacleShape operator()(const physics::Capsule& c) const {
            const auto& a = std::get<physics::Capsule>(from);
            return physics::Capsule{glm::mix(a.a, c.a, t), glm::mix(a.b, c.b, t), c.radius};
        }
        ObstacleShape operator()(const physics::Cylinder& c) const {
            const auto& a = std::get<physics::Cylinder>(from);
            return physics::Cylinder{glm::mix(a.a, c.a, t), glm::mix(a.b, c.b, t), c.radius};
        }
        ObstacleShape operator()(const physics::Box& b) const {
            const auto& a = std::get<physics::Box>(from);
            // Only the centre moves gradually; a turning box has its final axes at every t.
            return physics::Box{glm::mix(a.center, b.center, t), b.axes, b.halfExtents};
        }
        ObstacleShape operator()(const Canopy& c) const {
            const auto& a = std::get<Canopy>(from).body;
            return Canopy{{glm::mix(a.a, c.body.a, t), glm::mix(a.b, c.body.b, t), c.body.radius}};
        }
    };
    return std::visit(Visitor{from, t}, to);
}

physics::Shape ToShape(const ObstacleShape& shape) {
    return std::visit(
        [](const auto& s) -> physics::Shape {
            // A canopy becomes its plain cylinder, so the result no longer carries the one-way
            // exit.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, Canopy>)
                return s.body;
            else
                return s;
        },
        shape);
}

glm::vec3 ObstacleCenter(const ObstacleShape& shape) {
    // A constant point makes the difference between any two poses zero, however far the body
    // moved.
    if (std::holds_alternative<Canopy>(shape))
        return glm::vec3(0.0f);
    return physics::Center(ToShape(shape));
}

}  // namespace engine::rope
