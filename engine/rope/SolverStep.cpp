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
// Below this a constraint's gradient is not defined; the constraint is skipped for the substep.
constexpr float kDegenerateLengthSq = 1e-14f;
// Colours of the constraint graph: stretch constraints of one rope share a particle with the
// next one, bending triples with the next two.
constexpr size_t kStretchColours = 2;
constexpr size_t kBendColours = 3;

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
    WakeTouchedRopes(true);
    for (int s = 0; s < substeps; ++s) {
        const float t = float(s + 1) / float(substeps);
        Integrate(h, t, s > 0);
        MoveObstacles(t);
        std::fill(stretchLambda_.begin(), stretchLambda_.end(), 0.0f);
        std::fill(bendLambda_.begin(), bendLambda_.end(), 0.0f);
        for (int i = 0; i < iterations; ++i) {
            SolveStretch(h);
            SolveBending(h);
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
    stretch_.clear();
    bending_.clear();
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
    // Constraints sharing no particle are listed next to each other: the stretch constraints in
    // two colours (even segments of every rope, then odd ones), the bending triples in three.
    // Gauss-Seidel along a chain would make each projection wait for the previous one's square
    // root and division; independent neighbours let the processor overlap them, at the same
    // convergence (every constraint still sees its neighbours' latest positions from the
    // previous colour).
    for (size_t colour = 0; colour < kStretchColours; ++colour) {
        for (const RopeData& rope : ropes_) {
            if (!rope.live)
                continue;
            const float rest = rope.restLength / float(rope.particles.size() - 1);
            for (size_t k = colour; k + 1 < rope.particles.size(); k += kStretchColours) {
                stretch_.push_back({rope.particles[k], rope.particles[k + 1], rest,
                                    rope.stretchCompliance, 0.0f, int(stretch_.size())});
            }
        }
    }
    for (size_t colour = 0; colour < kBendColours; ++colour) {
        for (const RopeData& rope : ropes_) {
            if (!rope.live)
                continue;
            for (size_t k = 1 + colour; k + 1 < rope.particles.size(); k += kBendColours) {
                bending_.push_back({rope.particles[k - 1], rope.particles[k], rope.particles[k + 1],
                                    rope.bendCompliance, 0.0f, int(bending_.size())});
            }
        }
    }
    stretchLambda_.assign(stretch_.size(), 0.0f);
    bendLambda_.assign(bending_.size(), 0.0f);
}

void Solver::PrepareConstraints() {
    // Masses only change between steps (attach, release), so each constraint's denominator is
    // computed once per step instead of once per substep, and only for the ropes awake.
    const float inverseHSq = 1.0f / (substep_ * substep_);
    for (DistanceConstraint& c : activeStretch_) {
        const float w = particles_[size_t(c.a)].invMass + particles_[size_t(c.b)].invMass;
        const float alpha = c.compliance * inverseHSq;
        c.inverseDenominator = w + alpha > 0.0f ? 1.0f / (w + alpha) : 0.0f;
    }
    for (BendConstraint& c : activeBending_) {
        // Sum of w_i |grad_i C|^2 with gradients -1/3, 2/3, -1/3 of the unit direction.
        const float w = (particles_[size_t(c.a)].invMass + 4.0f * particles_[size_t(c.b)].invMass +
                         particles_[size_t(c.c)].invMass) *
                        (1.0f / 9.0f);
        const float alpha = c.compliance * inverseHSq;
        c.inverseDenominator = w + alpha > 0.0f ? 1.0f / (w + alpha) : 0.0f;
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

void Solver::SolveStretch(float h) {
    const float inverseHSq = 1.0f / (h * h);
    for (const DistanceConstraint& c : activeStretch_) {
        ParticleState& a = particles_[size_t(c.a)];
        ParticleState& b = particles_[size_t(c.b)];
        const glm::vec3 d = a.position - b.position;
        const float lengthSq = glm::dot(d, d);
        if (lengthSq < kDegenerateLengthSq || c.inverseDenominator == 0.0f)
            continue;
        const float inverseLength = 1.0f / std::sqrt(lengthSq);
        const float C = lengthSq * inverseLength - c.rest;
        float delta = -C * c.inverseDenominator;
        // Ropes are rigid by default (no compliance): then XPBD is plain PBD and the multiplier
        // need not be kept.
        if (c.compliance != 0.0f) {
            float& lambda = stretchLambda_[size_t(c.slot)];
            delta -= c.compliance * inverseHSq * lambda * c.inverseDenominator;
            lambda += delta;
        }
        const glm::vec3 step = d * (delta * inverseLength);
        a.position += step * a.invMass;
        b.position -= step * b.invMass;
    }
}

void Solver::SolveBending(float h) {
    // C = |x_b - centroid|, so grad_b C = 2/3 n and grad_a C = grad_c C = -1/3 n.
    const float inverseHSq = 1.0f / (h * h);
    for (const BendConstraint& c : activeBending_) {
        ParticleState& a = particles_[size_t(c.a)];
        ParticleState& b = particles_[size_t(c.b)];
        ParticleState& e = particles_[size_t(c.c)];
        const glm::vec3 d = b.position - (a.position + b.position + e.position) * (1.0f / 3.0f);
        const float lengthSq = glm::dot(d, d);
        if (lengthSq < kDegenerateLengthSq || c.inverseDenominator == 0.0f)
            continue;
        const float inverseLength = 1.0f / std::sqrt(lengthSq);
        const float C = lengthSq * inverseLength;
        float& lambda = bendLambda_[size_t(c.slot)];
        const float delta = (-C - c.compliance * inverseHSq * lambda) * c.inverseDenominator;
        lambda += delta;
        const glm::vec3 step = d * (delta * inverseLength * (1.0f / 3.0f));
        b.position += step * (2.0f * b.invMass);
        a.position -= step * a.invMass;
        e.position -= step * e.invMass;
    }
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
