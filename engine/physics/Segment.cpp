#include "engine/physics/Segment.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine::physics {
namespace {

// Below this squared length a segment is treated as a point.
constexpr float kDegenerateSq = 1e-12f;

}  // namespace

float ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float lengthSq = glm::dot(ab, ab);
    if (lengthSq <= kDegenerateSq)
        return 0.0f;
    return std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
}

float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2) {
    // Minimise |(p1 + s d1) - (p2 + t d2)| over s, t in [0, 1]: solve the unclamped problem, then
    // clamp one parameter and re-solve the other, which is exact for segments.
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kDegenerateSq && e <= kDegenerateSq) {
        return glm::dot(r, r);
    }
    if (a <= kDegenerateSq) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kDegenerateSq) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;  // zero for parallel segments: any s works, take 0
            s = denom > 0.0f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const glm::vec3 delta = (p1 + d1 * s) - (p2 + d2 * t);
    return glm::dot(delta, delta);
}

}  // namespace engine::physics
