#pragma once
// A level's rope solver as a component (on the level's root): owns a rope::Solver, which holds
// the level's ropes (RopeActor) and rope obstacles (RopeObstacle) found below it. While enabled it
// is stepped once per fixed step by RopeSimulation, in this order:
//   1. each rope's ends are attached where its attachment transforms are now;
//   2. each obstacle is moved to where its transform is now (swept through the step);
//   3. the solver steps;
//   4. OnParticleCollision fires; the step's contacts are in solver().ParticleContacts().
// Disabled, its ropes stay as they are and do not move. Enabled, it also takes in the ropes and
// obstacles below it that are running without a solver (it arrived after them).
//
// Template fields (the solver's settings, SolverSettings.h): "substeps" (8), "iterations" (1),
// "longestSubstep" (1/480 s; 0 lets substeps grow with the step),
// "gravity" [x, y, z] ([0, -9.81, 0]), "damping" (1), "settlingSpeed" (1),
// "settlingAcceleration" (6), "settlingDamping" (15; 0 turns settling off), "staticFriction" (0.6),
// "dynamicFriction" (0.4), "board" (true), "boardHeight" (0), "particleCollisions" (true),
// "collisionMargin" (0.01), "contactReportDistance" (0.02).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/rope/Solver.h"

namespace engine {

class RopeActor;
class RopeObstacle;

class RopeSolver : public Component {
public:
    rope::Solver& solver() { return solver_; }
    const rope::Solver& solver() const { return solver_; }

    // After each step.
    Signal<RopeSolver&> OnParticleCollision;

    // The rope a particle (solver index) belongs to: the particle-to-actor table. Null for a
    // dead index or a rope no actor owns.
    RopeActor* ActorOf(int solverIndex) const;
    // The solver on the object or its nearest ancestor that has one.
    static RopeSolver* FindFor(const GameObject& object);

    // Called by actors and obstacles as their ropes and shapes come and go.
    void AddActor(RopeActor& actor);
    void RemoveActor(RopeActor& actor);
    void AddObstacle(RopeObstacle& obstacle);
    void RemoveObstacle(RopeObstacle& obstacle);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RopeSimulation;
    void Step(float dt);

    rope::Solver solver_;
    std::vector<RopeActor*> actors_;        // in the order they were added
    std::vector<RopeActor*> actorByRope_;   // RopeId::index -> actor
    std::vector<RopeObstacle*> obstacles_;  // in the order they were added
    std::vector<Handle<RopeActor>> actorScratch_;
    std::vector<Handle<RopeObstacle>> obstacleScratch_;
};

}  // namespace engine
