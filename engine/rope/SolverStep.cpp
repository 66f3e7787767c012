// The rope solver's step: topology, integration and the constraint stages, in the order Step
// runs them. Contacts are in SolverCollisions.cpp.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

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
    // With every rope asleep and no obstacle stirring, the step would find the same candidates
    // and report the same contacts as the last one, and move nothing: a level left alone costs
    // next to nothing once its ropes sleep. (Anything done to a rope wakes it.)
    if (NothingStirs())
        return;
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
    LoadLanes(LaneCopy::StepEnds);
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
    if (!chain_.empty())
        VelocitiesFromMotion(lanes_, 1.0f / h);
    StoreLanes(LaneCopy::StepEnds);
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

bool Solver::NothingStirs() const {
    for (const RopeData& rope : ropes_) {
        if (rope.live && !rope.asleep)
            return false;
    }
    return std::none_of(obstacles_.begin(), obstacles_.end(), [](const ObstacleData& obstacle) {
        return obstacle.live && obstacle.Stirs();
    });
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
    if (!chain_.empty()) {
        const float keep = std::max(0.0f, 1.0f - settings_.damping * h);
        rope::Integrate(lanes_, settings_.gravity * h, keep, h, velocitiesFromMotion);
    }
    // A sleeping rope's pins stay where they are (their path has no length).
    for (const Pin& pin : pins_) {
        const glm::vec3 at = glm::mix(pin.from, pin.to, t);
        if (pin.lane >= 0)
            lanes_.SetPosition(pin.lane, at);
        else
            particles_[size_t(pin.particle)].position = at;
    }
}

void Solver::SolveStretchAndBending(float h) {
    if (chain_.empty())
        return;
    ProjectStretch(lanes_, h);
    ProjectBending(lanes_, h);
}

void Solver::SolveBoard() {
    if (settings_.board && !chain_.empty()) {
        ApplyBoard(lanes_,
                   {settings_.boardHeight, settings_.staticFriction, settings_.dynamicFriction});
    }
}

}  // namespace engine::rope
