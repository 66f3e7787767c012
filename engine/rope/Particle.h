#pragma once
// The per-particle data the solver's inner loops touch, and what a step reports.

#include <glm/vec3.hpp>

namespace engine::rope {

// Hot state, one per solver index: everything integration and constraint projection read and
// write, in 32 bytes so that two particles share a cache line. Bookkeeping (which rope, where
// along it, the mass to restore when an end is released) lives in separate cold arrays.
struct ParticleState {
    glm::vec3 position{0.0f};
    float invMass = 0.0f;  // 0 while pinned to an attachment
    glm::vec3 velocity{0.0f};
    float radius = 0.0f;
};
static_assert(sizeof(ParticleState) == 32);

// Two particles that were within the report distance at the end of a step. The simplices lead to
// particles through Solver::Simplices(), the particles to ropes through Solver::ParticleRope().
struct ParticleContact {
    int simplexA = -1;
    int simplexB = -1;
    float distance = 0.0f;               // between the surfaces; negative while they overlap
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // from B towards A
};

}  // namespace engine::rope
