/*
 * Ties a rope simulation to the scene. Actors and obstacles look up the hierarchy with FindFor and
 * enter themselves in the lists here, or are gathered by OnEnable when the solver arrives after
 * them. While enabled, the component is registered with RopeSimulation, whose fixed step calls
 * Step: attachments and obstacles are brought up to date, the simulation advances, then the
 * collision listeners are called. ActorOf leads back from a particle to the actor that owns its
 * rope.
 */
#include "engine/rope/RopeSolver.h"

#include <limits>

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeObstacle.h"
#include "engine/rope/RopeSimulation.h"

namespace engine {

RopeActor* RopeSolver::ActorOf(int solverIndex) const {
    const rope::RopeId rope = solver_.ParticleRope(solverIndex);
    if (rope.IsNull() || rope.index >= actorByRope_.size())
        return nullptr;
    RopeActor* actor = actorByRope_[rope.index];
    // The table is looked up by index alone. Comparing the whole id makes sure the actor found
    // there still holds this very rope.
    return actor && actor->id_ == rope ? actor : nullptr;
}

RopeSolver* RopeSolver::FindFor(const GameObject& object) {
    // Starts at the object itself, so its own solver comes before any above it, and the nearest
    // ancestor's before those further up.
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        if (RopeSolver* solver = t->gameObject().GetComponent<RopeSolver>())
            return solver;
    }
    return nullptr;
}

void RopeSolver::AddActor(RopeActor& actor) {
    if (std::find(actors_.begin(), actors_.end(), &actor) == actors_.end())
        actors_.push_back(&actor);
    const uint32_t index = actor.id_.index;
    // Slots follow rope indices, not the order of joining: index 5 in a table of 3 grows it to 6,
    // with the unused slots null.
    if (actorByRope_.size() <= index)
        actorByRope_.resize(index + 1, nullptr);
    actorByRope_[index] = &actor;
}

void RopeSolver::RemoveActor(RopeActor& actor) {
    std::erase(actors_, &actor);
    // Searches by pointer instead of using the actor's id, so no slot keeps pointing at an actor
    // that has left, whatever id it holds by now.
    std::replace(actorByRope_.begin(), actorByRope_.end(), &actor,
                 static_cast<RopeActor*>(nullptr));
}

void RopeSolver::AddObstacle(RopeObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), &obstacle) == obstacles_.end())
        obstacles_.push_back(&obstacle);
}

void RopeSolver::RemoveObstacle(RopeObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
}

void RopeSolver::OnEnable() {
    Engine::Current().System<RopeSimulation>().Add(*this);
    // Ropes and obstacles already running below a solver that arrives after them (added later,
    // or their object moved under it) join it now; those still to be enabled join by themselves.
    for (RopeActor* actor : gameObject().GetComponentsInChildren<RopeActor>()) {
        // The test for a solver leaves alone the ropes that are already held, by this solver or by
        // another.
        if (actor->isActiveAndEnabled() && !actor->solver())
            actor->MakeRope();
    }
    for (RopeObstacle* obstacle : gameObject().GetComponentsInChildren<RopeObstacle>()) {
        if (obstacle->isActiveAndEnabled() && !obstacle->solver())
            obstacle->Join();
    }
}

// Only the stepping ends here. The lists and the simulation's contents are left as they are, so
// enabling the component again carries on with them.
void RopeSolver::OnDisable() {
    // The engine or its rope system may already be gone when this runs; there is then no list to
    // leave.
    if (!Engine::HasCurrent())
        return;
    if (RopeSimulation* simulation = Engine::Current().FindSystem<RopeSimulation>())
        simulation->Remove(*this);
}

void RopeSolver::Step(float dt) {
    // Handles, not pointers: nothing here runs game code, but the lists are the actors' and
    // obstacles' to change, and a contact listener below may change them.
    actorScratch_.assign(actors_.begin(), actors_.end());
    for (const Handle<RopeActor>& actor : actorScratch_) {
        if (actor)
            actor->AttachEnds();
    }
    obstacleScratch_.assign(obstacles_.begin(), obstacles_.end());
    for (const Handle<RopeObstacle>& obstacle : obstacleScratch_) {
        if (obstacle)
            obstacle->Sync();
    }
    // Runs after both loops, so the simulation works with this step's attachments and obstacle
    // shapes rather than the last step's.
    solver_.Step(dt);
    // Fired last, so listeners find the particles where the step left them.
    OnParticleCollision.Fire(*this);
}

namespace {

void ReadSettings(RopeSolver& component, const FieldReader& fields) {
    // A reference, so each value read goes straight into the solver's own settings, and the value
    // already there serves as the fallback.
    rope::SolverSettings& s = component.solver().settings();
    // At least one substep, and below at least one iteration; the upper bound is merely the
    // largest int.
    s.substeps = fields.IntInRange("substeps", s.substeps, 1, std::numeric_limits<int>::max());
    s.iterations =
        fields.IntInRange("iterations", s.iterations, 1, std::numeric_limits<int>::max());
    s.longestSubstep = fields.NonNegativeFloat("longestSubstep", s.longestSubstep);
    s.gravity = fields.Vec3("gravity", s.gravity);
    s.damping = fields.NonNegativeFloat("damping", s.damping);
    s.settlingSpeed = fields.NonNegativeFloat("settlingSpeed", s.settlingSpeed);
    s.settlingAcceleration =
        fields.NonNegativeFloat("settlingAcceleration", s.settlingAcceleration);
    s.settlingDamping = fields.NonNegativeFloat("settlingDamping", s.settlingDamping);
    s.staticFriction = fields.NonNegativeFloat("staticFriction", s.staticFriction);
    s.dynamicFriction = fields.NonNegativeFloat("dynamicFriction", s.dynamicFriction);
    s.board = fields.Bool("board", s.board);
    s.boardHeight = fields.Float("boardHeight", s.boardHeight);
    s.particleCollisions = fields.Bool("particleCollisions", s.particleCollisions);
    s.collisionMargin = fields.NonNegativeFloat("collisionMargin", s.collisionMargin);
    s.contactReportDistance =
        fields.NonNegativeFloat("contactReportDistance", s.contactReportDistance);
}

const ComponentRegistration<RopeSolver> registration("RopeSolver", ReadSettings);

}  // namespace
}  // namespace engine
