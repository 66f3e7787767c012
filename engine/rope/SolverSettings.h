#pragma once
// What a rope solver simulates with: shared by every rope in it.

#include <glm/vec3.hpp>

namespace engine::rope {

struct SolverSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    // Each step is split into this many substeps with one constraint pass each (more iterations
    // per substep are allowed but buy less accuracy than the same work spent on substeps).
    int substeps = 8;
    int iterations = 1;
    // Fraction of velocity lost per second, so that ropes come to rest instead of trembling.
    float damping = 1.0f;
    // A rope none of whose particles moved faster than this (units per second) over a step is
    // put to rest: the step's motion is undone and its velocities zeroed. Without it a settled
    // rope never stands still: float rounding in the substeps' velocity updates keeps it
    // trembling by about a thousandth of a unit per second, and damping only bounds that noise.
    float sleepSpeed = 0.01f;
    // Friction between ropes, and of ropes on the board and obstacles (position-based Coulomb:
    // a sliding contact stops while its tangential slip is below static × penetration).
    float staticFriction = 0.6f;
    float dynamicFriction = 0.4f;
    // The board: a plane y = boardHeight that particles rest on.
    bool board = true;
    float boardHeight = 0.0f;
    // Contacts between particles of different ropes and of distant parts of one rope.
    bool particleCollisions = true;
    // Extra distance, beyond the travel a particle can make in one step, at which a pair becomes
    // a contact candidate for the whole step.
    float collisionMargin = 0.01f;
    // Particle pairs closer than this at the end of a step are reported as contacts.
    float contactReportDistance = 0.02f;

    friend bool operator==(const SolverSettings&, const SolverSettings&) = default;
};

}  // namespace engine::rope
