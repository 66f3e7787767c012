#pragma once
// Closest points between points and segments: the core of every capsule test, here and in the
// rope solver's obstacles.

#include <glm/vec3.hpp>

namespace engine::physics {

// Parameter in 0..1 of the point of segment a–b closest to p.
float ClosestOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b);

// Squared distance between segments p1–q1 and p2–q2.
float SegmentSegmentDistanceSq(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2,
                               const glm::vec3& q2);

}  // namespace engine::physics
