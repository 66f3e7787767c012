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
    // No substep is longer than this (seconds): a longer step (a dropped frame, a coarser fixed
    // step) is split into more substeps, up to the solver's limit of 64, and past that the step is
    // clamped (the time beyond 64 substeps of this length is dropped, as the engine drops a
    // backlog of fixed steps). The default is the game's own substep, its fixed step of 1/60 s
    // over the 8 substeps above, so that at the game's rate nothing changes.
    //
    // Why bounded: the error of every iterative projection grows with the square of the substep
    // (gravity moves a particle g h^2 a substep, and that is what the constraints must take back),
    // so one frame of 1/30 s at 8 substeps quadruples the stretch, and 1/15 s made ropes of 200
    // particles stretch their segments by half until the particles' spheres no longer overlapped.
    // Rejected: a step clamped to 1/60 s always (time would run slow in every long frame, and pins
    // dragged by a finger would lag it), and more iterations instead of substeps (they buy less
    // accuracy for the same work, Macklin et al. 2019).
    float longestSubstep = 1.0f / 480.0f;
    // Fraction of velocity lost per second, so that ropes come to rest instead of trembling.
    float damping = 1.0f;
    // Settling: a rope whose particles all move slower than settlingSpeed (units per second)
    // and whose velocities change by less than settlingAcceleration (units per second squared,
    // root mean square over its particles) also loses settlingDamping of its velocity per
    // second. Those are its last swings, between the pins, boards and ropes that hold it: nearly
    // rigid, so neither bending nor the board's friction takes their energy, and with the
    // damping above alone a swing of 0.5 units/s took 8 s to fall below the sleep speed, where a
    // real cord loses it within a swing or two to internal friction and contact losses this
    // solver does not model. A drag only takes energy: a rope still settles where gravity and its
    // contacts balance it, and a fall or a swing larger than that is left alone. The price: a
    // rope that starts from rest under a pull weaker than settlingAcceleration (a slide off a
    // bolt at less than 0.6 g) slides at the pull over the damping (at most 0.4 units/s) instead
    // of speeding up. Rejected: the same drag on every motion (4/s was needed, which slowed every
    // fall and damped a pendulum a unit long to a single swing), a settling decided from the
    // rope's speed over the last second (state outside the particles', so that a rope's state
    // written back no longer replayed as it went), and damping of bending (the last swings
    // hardly bend).
    float settlingSpeed = 1.0f;
    float settlingAcceleration = 6.0f;
    float settlingDamping = 15.0f;
    // Sleep: a rope is put to rest (the step's motion undone, its velocities zeroed) only when it
    // is at rest and in equilibrium, every particle that is not pinned
    //   - still: its motion over the step is below sleepSpeed x dt (units per second), and
    //   - balanced: its motion changed from the last step's by less than sleepAcceleration x dt^2
    //     (units per second squared; the second difference of its positions, the last step's
    //     motion taken as the settling above left it), that is, gravity, its constraints,
    //     contacts and friction leave no more net acceleration on it than that.
    // Stillness alone held a rope wherever its motion happened to be small: at the turning point
    // of a swing, or displaced from hanging and released from rest, where a step moves a particle
    // only a dt^2 / 2 (any a up to 0.12 g was held, a rope 6 degrees off vertical stayed there).
    // The balance is the equilibrium test: a rope held at rest is released again when its first
    // step from rest moves it by more than sleepAcceleration dt^2, so an unbalanced acceleration of
    // 0.1 units/s^2 (1% of gravity, the restoring pull of a rope 0.6 degrees off vertical) is
    // never held, while the rounding of a step from rest, a few units in the last place of the
    // positions, is a hundredth of that 30 units up. Put to rest in two steps running, untouched,
    // a rope sleeps (Solver.h).
    float sleepSpeed = 0.01f;
    float sleepAcceleration = 0.05f;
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
