// The rope solver's step: topology, integration and the constraint stages, in the order Step
// runs them. Contacts are in SolverCollisions.cpp.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/rope/Friction.h"
#include "engine/rope/Solver.h"

namespace engine::rope {
namespace {

// Limits on the settings, so that a bad value slows the game rather than stalling it.
constexpr int kMaxSubsteps = 64;
constexpr int kMaxIterations = 16;

}  // namespace

void Solver::Step(float dt) {
    if (!(dt > 0.0f))
        return;
    // Particles freed since the last step may be reused from now on: no contact refers to them.
    freeParticles_.insert(freeParticles_.end(), retiredParticles_.begin(), retiredParticles_.end());
    retiredParticles_.clear();
    if (topologyDirty_)
        RebuildTopology();
    ChooseSleepers(dt);
    contacts_.clear();

    const int substeps = std::clamp(settings_.substeps, 1, kMaxSubsteps);
    const int iterations = std::clamp(settings_.iterations, 1, kMaxIterations);
    const float h = dt / float(substeps);

    for (size_t p = 0; p < particles_.size(); ++p) stepStart_[p] = particles_[p].position;
    CollectPins();
    substep_ = h;
    PrepareObstacles(substeps);
    FindCandidates(dt);
    UnchainRopes();
    WakeTouchedRopes(true);
    for (int s = 0; s < substeps; ++s) {
        const float t = float(s + 1) / float(substeps);
        Integrate(h, t, s > 0);
        MoveObstacles(t);
        std::fill(lanes_.stretchLambda.begin(), lanes_.stretchLambda.end(), 0.0f);
        std::fill(lanes_.bendLambda.begin(), lanes_.bendLambda.end(), 0.0f);
        for (int i = 0; i < iterations; ++i) {
            SolveStretchAndBending(h);
            RefreshStrayCandidates(dt - float(s) * h);
            SolveObstacles();
            SolveBoard();
            SolveParticleContacts();
        }
    }
    UpdateVelocities(h);
    PutSlowRopesToRest(dt);
    ReportContacts();
    for (ObstacleData& obstacle : obstacles_) {
        obstacle.previous = obstacle.current;
        obstacle.moving = false;
        obstacle.added = false;
    }
}

void Solver::RebuildTopology() {
    topologyDirty_ = false;
    simplices_.clear();
    std::fill(simplexOf_.begin(), simplexOf_.end(), -1);
    for (const RopeData& rope : ropes_) {
        if (!rope.live)
            continue;
        for (size_t k = 0; k < rope.particles.size(); ++k) {
            const int p = rope.particles[k];
            info_[size_t(p)].order = int(k);
            simplexOf_[size_t(p)] = int(simplices_.size());
            simplices_.push_back(p);
        }
    }
}

void Solver::CollectPins() {
    pins_.clear();
    for (const RopeData& rope : ropes_) {
        if (!rope.live)
            continue;
        for (int end = 0; end < 2; ++end) {
            if (!rope.ends[end].attached)
                continue;
            const int p = end == 0 ? rope.particles.front() : rope.particles.back();
            pins_.push_back({p, particles_[size_t(p)].position, rope.ends[end].target});
        }
    }
}

void Solver::Integrate(float h, float t, bool velocitiesFromMotion) {
    const glm::vec3 gravityStep = settings_.gravity * h;
    const float keep = std::max(0.0f, 1.0f - settings_.damping * h);
    const float inverseH = 1.0f / h;
    for (int i : activeParticles_) {
        const size_t p = size_t(i);
        ParticleState& s = particles_[p];
        if (s.invMass != 0.0f) {
            // After the first substep, the velocity is what the last substep's projections made
            // of the motion (the XPBD velocity update, folded into this pass).
            if (velocitiesFromMotion)
                s.velocity = (s.position - previous_[p]) * inverseH;
            s.velocity = (s.velocity + gravityStep) * keep;
            previous_[p] = s.position;
            s.position += s.velocity * h;
        } else {
            previous_[p] = s.position;
        }
    }
    for (const Pin& pin : pins_)
        particles_[size_t(pin.particle)].position = glm::mix(pin.from, pin.to, t);
}

void Solver::SolveStretchAndBending(float h) {
    if (chain_.empty())
        return;
    GatherLanes();
    ProjectStretch(lanes_, h);
    ProjectBending(lanes_, h);
    ScatterLanes();
}

void Solver::SolveBoard() {
    if (!settings_.board)
        return;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (int i : activeParticles_) {
        const size_t p = size_t(i);
        ParticleState& s = particles_[p];
        if (s.invMass == 0.0f)
            continue;
        const float penetration = settings_.boardHeight + s.radius - s.position.y;
        if (penetration <= 0.0f)
            continue;
        s.position.y += penetration;
        const glm::vec3 slip = Tangential(s.position - previous_[p], up);
        s.position -= FrictionCorrection(slip, penetration, settings_.staticFriction,
                                         settings_.dynamicFriction);
    }
}

void Solver::UpdateVelocities(float h) {
    const float inverseH = 1.0f / h;
    for (int i : activeParticles_) {
        const size_t p = size_t(i);
        ParticleState& s = particles_[p];
        s.velocity = (s.position - previous_[p]) * inverseH;
    }
}

}  // namespace engine::rope
