#include "engine/physics/Ray.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/physics/Aabb.h"
#include "engine/physics/Overlap.h"
#include "engine/physics/Segment.h"

namespace engine::physics {
namespace {

// Bisection stops when the bracket is this small (world units) or after the iteration cap.
constexpr float kBisectionTolerance = 1e-6f;
constexpr int kBisectionMaxIterations = 48;

std::optional<float> RaycastSphere(const Sphere& s, const Ray& ray, float maxDistance) {
    const glm::vec3 m = ray.origin - s.center;
    const float c = glm::dot(m, m) - s.radius * s.radius;
    if (c <= 0.0f)
        return 0.0f;
    const float b = glm::dot(m, ray.direction);
    if (b > 0.0f)
        return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f)
        return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t > maxDistance)
        return std::nullopt;
    return std::max(t, 0.0f);
}

// The capsule is the union of its body (a finite cylinder) and two end spheres; from outside,
// the first entry into a union is the first entry into any part. The body's flat ends lie inside
// the spheres, so only its round side needs solving.
std::optional<float> RaycastCapsule(const Capsule& c, const Ray& ray, float maxDistance) {
    const glm::vec3 ab = c.b - c.a;
    const float length = glm::length(ab);
    const float radiusSq = c.radius * c.radius;
    const glm::vec3 closest = c.a + ab * ClosestOnSegment(ray.origin, c.a, c.b);
    if (glm::dot(ray.origin - closest, ray.origin - closest) <= radiusSq)
        return 0.0f;
    std::optional<float> best;
    auto keep = [&](std::optional<float> t) {
        if (t && (!best || *t < *best))
            best = t;
    };
    keep(RaycastSphere({c.a, c.radius}, ray, maxDistance));
    keep(RaycastSphere({c.b, c.radius}, ray, maxDistance));
    if (length > 0.0f) {
        const glm::vec3 axis = ab / length;
        const glm::vec3 m = ray.origin - c.a;
        const glm::vec3 mAcross = m - glm::dot(m, axis) * axis;
        const glm::vec3 dAcross = ray.direction - glm::dot(ray.direction, axis) * axis;
        const float a = glm::dot(dAcross, dAcross);
        const float b = glm::dot(mAcross, dAcross);
        const float discriminant = b * b - a * (glm::dot(mAcross, mAcross) - radiusSq);
        if (a > 0.0f && discriminant >= 0.0f) {
            const float t = (-b - std::sqrt(discriminant)) / a;
            const float along = glm::dot(m + ray.direction * t, axis);
            if (t >= 0.0f && t <= maxDistance && along >= 0.0f && along <= length)
                keep(t);
        }
    }
    return best;
}

std::optional<float> RaycastBox(const Box& box, const Ray& ray, float maxDistance) {
    const glm::mat3 toLocal = glm::transpose(box.axes);
    const Ray local{toLocal * (ray.origin - box.center), toLocal * ray.direction};
    const auto span = RaycastAabb(-box.halfExtents, box.halfExtents, local, maxDistance);
    if (!span)
        return std::nullopt;
    return span->first;
}

// The smallest t for which the segment from the ray's entry into the shape's bounds to t touches
// the shape. Touching is monotonic in t (a longer segment contains the shorter one), so bisection
// finds the first contact whatever the shape.
std::optional<float> RaycastBySegment(const Shape& shape, const Ray& ray, float maxDistance) {
    const Aabb bounds = Bounds(shape);
    const auto span = RaycastAabb(bounds.min, bounds.max, ray, maxDistance);
    if (!span)
        return std::nullopt;
    // Named copies rather than a structured binding, which a lambda cannot capture before
    // clang 16 (the fuzz targets build this file with clang).
    const float enter = span->first;
    const float exit = span->second;
    auto touches = [&](float t) {
        return OverlapGjk(
            Capsule{ray.origin + ray.direction * enter, ray.origin + ray.direction * t, 0.0f},
            shape);
    };
    if (!touches(exit))
        return std::nullopt;
    if (touches(enter))
        return enter;
    float lo = enter;
    float hi = exit;
    for (int i = 0; i < kBisectionMaxIterations && hi - lo > kBisectionTolerance; ++i) {
        const float mid = 0.5f * (lo + hi);
        (touches(mid) ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace

std::optional<std::pair<float, float>> RaycastAabb(const glm::vec3& min, const glm::vec3& max,
                                                   const Ray& ray, float maxDistance) {
    float enter = 0.0f;
    float exit = maxDistance;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(ray.direction[k]) < std::numeric_limits<float>::epsilon()) {
            if (ray.origin[k] < min[k] || ray.origin[k] > max[k])
                return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / ray.direction[k];
        float t0 = (min[k] - ray.origin[k]) * inverse;
        float t1 = (max[k] - ray.origin[k]) * inverse;
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit)
            return std::nullopt;
    }
    return std::pair{enter, exit};
}

std::optional<float> Raycast(const Shape& shape, const Ray& ray, float maxDistance) {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f) || IsEmpty(shape))
        return std::nullopt;
    const Ray unit{ray.origin, ray.direction / length};
    if (const auto* sphere = std::get_if<Sphere>(&shape)) {
        return RaycastSphere(*sphere, unit, maxDistance);
    }
    if (const auto* capsule = std::get_if<Capsule>(&shape))
        return RaycastCapsule(*capsule, unit, maxDistance);
    if (const auto* box = std::get_if<Box>(&shape))
        return RaycastBox(*box, unit, maxDistance);
    return RaycastBySegment(shape, unit, maxDistance);
}

}  // namespace engine::physics
