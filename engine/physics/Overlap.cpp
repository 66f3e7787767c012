#include "engine/physics/Overlap.h"

#include <ccd/ccd.h>

#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/physics/Segment.h"
#include "engine/physics/Support.h"

namespace engine::physics {
namespace {

// GJK and portal refinement converge in a handful of iterations on the smooth, small shapes of a
// board; the cap only guards against a degenerate cloud looping on rounding.
constexpr unsigned long kMaxIterations = 100;
// Cross products of nearly parallel box edges are skipped as separating axes: the face axes
// already cover that case.
constexpr float kParallelAxisSq = 1e-10f;

void SupportOf(const void* object, const ccd_vec3_t* direction, ccd_vec3_t* out) {
    const Shape& shape = *static_cast<const Shape*>(object);
    const glm::vec3 d(static_cast<float>(direction->v[0]), static_cast<float>(direction->v[1]),
                      static_cast<float>(direction->v[2]));
    const glm::vec3 p = Support(shape, d);
    ccdVec3Set(out, p.x, p.y, p.z);
}

bool SphereSphere(const Sphere& a, const Sphere& b) {
    const glm::vec3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) < reach * reach;
}

bool SphereCapsule(const Sphere& s, const Capsule& c) {
    const glm::vec3 closest = c.a + (c.b - c.a) * ClosestOnSegment(s.center, c.a, c.b);
    const glm::vec3 d = s.center - closest;
    const float reach = s.radius + c.radius;
    return glm::dot(d, d) < reach * reach;
}

bool CapsuleCapsule(const Capsule& a, const Capsule& b) {
    const float reach = a.radius + b.radius;
    return SegmentSegmentDistanceSq(a.a, a.b, b.a, b.b) < reach * reach;
}

bool SphereBox(const Sphere& s, const Box& b) {
    const glm::vec3 local = glm::transpose(b.axes) * (s.center - b.center);
    const glm::vec3 outside = glm::abs(local) - b.halfExtents;
    const glm::vec3 gap = glm::max(outside, 0.0f);
    return glm::dot(gap, gap) < s.radius * s.radius;
}

// Separating axis test: two boxes are apart exactly when one of their 3 + 3 face normals or 9
// edge cross products separates their projections.
bool BoxBox(const Box& a, const Box& b) {
    const glm::vec3 t = b.center - a.center;
    auto separated = [&](const glm::vec3& axis) {
        float reachA = 0.0f;
        float reachB = 0.0f;
        for (int k = 0; k < 3; ++k) {
            reachA += std::abs(glm::dot(a.axes[k], axis)) * a.halfExtents[k];
            reachB += std::abs(glm::dot(b.axes[k], axis)) * b.halfExtents[k];
        }
        return std::abs(glm::dot(t, axis)) > reachA + reachB;
    };
    for (int k = 0; k < 3; ++k) {
        if (separated(a.axes[k]) || separated(b.axes[k]))
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            if (glm::dot(axis, axis) > kParallelAxisSq && separated(axis))
                return false;
        }
    }
    return true;
}

void CenterOf(const void* object, ccd_vec3_t* out) {
    const glm::vec3 c = Center(*static_cast<const Shape*>(object));
    ccdVec3Set(out, c.x, c.y, c.z);
}

ccd_t Settings() {
    ccd_t ccd;
    CCD_INIT(&ccd);
    ccd.support1 = SupportOf;
    ccd.support2 = SupportOf;
    ccd.center1 = CenterOf;
    ccd.center2 = CenterOf;
    ccd.max_iterations = kMaxIterations;
    ccd.epa_tolerance = 1e-4;
    ccd.mpr_tolerance = 1e-4;
    ccd.dist_tolerance = 1e-6;
    return ccd;
}

// Minkowski portal refinement: a yes-or-no answer from a portal between the shapes' centres.
bool OverlapMpr(const Shape& a, const Shape& b) {
    if (IsEmpty(a) || IsEmpty(b))
        return false;
    const ccd_t ccd = Settings();
    return ccdMPRIntersect(&a, &b, &ccd) != 0;
}

}  // namespace

bool OverlapGjk(const Shape& a, const Shape& b) {
    if (IsEmpty(a) || IsEmpty(b))
        return false;
    const ccd_t ccd = Settings();
    return ccdGJKIntersect(&a, &b, &ccd) != 0;
}

namespace {

// Closed form where there is one, MPR for everything else.
struct PairTest {
    const Shape& a;
    const Shape& b;
    bool operator()(const Sphere& x, const Sphere& y) const { return SphereSphere(x, y); }
    bool operator()(const Sphere& x, const Capsule& y) const { return SphereCapsule(x, y); }
    bool operator()(const Capsule& x, const Sphere& y) const { return SphereCapsule(y, x); }
    bool operator()(const Capsule& x, const Capsule& y) const { return CapsuleCapsule(x, y); }
    bool operator()(const Sphere& x, const Box& y) const { return SphereBox(x, y); }
    bool operator()(const Box& x, const Sphere& y) const { return SphereBox(y, x); }
    bool operator()(const Box& x, const Box& y) const { return BoxBox(x, y); }
    bool operator()(const auto&, const auto&) const { return OverlapMpr(a, b); }
};

}  // namespace

bool Overlap(const Shape& a, const Shape& b) {
    return std::visit(PairTest{a, b}, a, b);
}

}  // namespace engine::physics
