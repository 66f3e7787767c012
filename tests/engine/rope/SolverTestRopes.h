#pragma once
// Small helpers for driving a rope solver in tests: straight and slack ropes, stepping at the
// game's fixed rate, and reading ropes back as point lists.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <vector>

#include "engine/core/Time.h"
#include "engine/rope/RopeDef.h"
#include "engine/rope/RopePath.h"
#include "engine/rope/Solver.h"

namespace rope_test {

using engine::rope::RopeDef;
using engine::rope::RopeId;
using engine::rope::Solver;

// The game's fixed step, as the engine sets it.
constexpr float kStep = engine::TimeState{}.fixedDeltaTime;
constexpr float kRadius = 0.07f;

inline RopeDef StraightRope(const glm::vec3& start, const glm::vec3& end, float restLength = 0.0f) {
    RopeDef def;
    def.path = {start, end};
    def.restLength = restLength;
    return def;
}

// A rope of `length` between two ends closer than that, laid as an arc bulging towards
// bowNormal x (end - start); its rest length is the arc's length.
inline RopeDef SlackRope(const glm::vec3& start, const glm::vec3& end, float length,
                         const glm::vec3& bowNormal) {
    RopeDef def;
    def.path = engine::rope::SlackPath(start, end, length, bowNormal, 64);
    def.restLength = length;
    return def;
}

inline void StepFor(Solver& solver, float seconds) {
    const int steps = int(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) solver.Step(kStep);
}

inline std::vector<glm::vec3> Points(const Solver& solver, RopeId rope) {
    std::vector<glm::vec3> points;
    for (int p : solver.SolverIndices(rope)) points.push_back(solver.Position(p));
    return points;
}

// Smallest distance between the surfaces of particles of two ropes (negative: overlapping).
inline float Gap(const Solver& solver, RopeId a, RopeId b) {
    float gap = std::numeric_limits<float>::max();
    for (int p : solver.SolverIndices(a)) {
        for (int q : solver.SolverIndices(b)) {
            const float d = glm::distance(solver.Position(p), solver.Position(q)) -
                            solver.Particles()[size_t(p)].radius -
                            solver.Particles()[size_t(q)].radius;
            gap = std::min(gap, d);
        }
    }
    return gap;
}

// Particles of `upper` seen from above over a particle of `lower` (their discs overlap in plan)
// but not higher than it: each is a place where one rope has gone through the other.
inline int OrderViolations(const Solver& solver, RopeId lower, RopeId upper) {
    int violations = 0;
    for (const glm::vec3& a : Points(solver, lower)) {
        for (const glm::vec3& b : Points(solver, upper)) {
            const float plan = glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
            if (plan < kRadius && b.y <= a.y)
                ++violations;
        }
    }
    return violations;
}

// The largest distance any particle moved between two snapshots of the same ropes.
inline float LargestMove(const std::vector<glm::vec3>& before,
                         const std::vector<glm::vec3>& after) {
    float largest = 0.0f;
    for (size_t k = 0; k < before.size() && k < after.size(); ++k) {
        largest = std::max(largest, glm::distance(before[k], after[k]));
    }
    return largest;
}

}  // namespace rope_test
