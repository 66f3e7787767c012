// The rope solver's chain of awake ropes: which slots the ropes take, the lanes the substeps
// work on, and the copies of the particles' state in and out of the lanes.
#include <algorithm>
#include <limits>

#include "engine/rope/Solver.h"

namespace engine::rope {
namespace {

// A particle strays once it is this far beyond its margin (see RefreshStrayCandidates).
constexpr float kStrayToleranceInRadii = 0.25f;

float InverseDenominator(float w, float alpha) {
    return w + alpha > 0.0f ? 1.0f / (w + alpha) : 0.0f;
}

}  // namespace

void Solver::UnchainRopes() {
    chain_.clear();
    chainedRopes_.clear();
    for (RopeData& rope : ropes_) rope.chained = false;
    // The lanes keep their layout: the next chain is likely the same.
    laidOutThisStep_ = false;
}

void Solver::ChainAwakeRopes() {
    // Ropes woken during a step are appended: the slots of the ropes chained before stay where
    // they are, and so do their multipliers. Ropes do not share constraints, so the order in
    // which they are chained changes nothing in the result.
    bool appended = false;
    for (RopeData& rope : ropes_) {
        if (!rope.live || rope.asleep || rope.chained)
            continue;
        rope.chained = true;
        appended = true;
        const size_t start = (chain_.size() + kChainGroups - 1) / kChainGroups * kChainGroups;
        chain_.resize(start);
        const size_t n = rope.particles.size();
        chainedRopes_.push_back({int(start), int(n)});
        const float rest = rope.restLength / float(n - 1);
        for (size_t k = 0; k < n; ++k) {
            chain_.push_back({rope.particles[k], k + 1 < n, k + 2 < n, rest, rope.stretchCompliance,
                              rope.bendCompliance});
        }
    }
    if (!appended)
        return;
    if (laidOutThisStep_ || !LanesFitChain())
        LayOutLanes();
    laidOutThisStep_ = true;
}

bool Solver::LanesFitChain() const {
    // Masses are checked as the particles are copied in (LoadLanes).
    return chain_ == lanesChain_ && substep_ == lanesSubstep_ &&
           laneOf_.size() == particles_.size();
}

void Solver::LayOutLanes() {
    const int slots = int(chain_.size());
    // Only a layout made earlier in this step has multipliers to keep (rare: a rope woken
    // between substeps).
    ChainLanes old;
    std::vector<int> oldFirst;
    std::vector<float> oldStretchLambda;
    if (laidOutThisStep_) {
        old.count = lanes_.count;
        old.particle = lanes_.particle;
        old.bendLambda = lanes_.bendLambda;
        oldFirst = bundles_.first;
        oldStretchLambda = bundles_.lambda;
    }
    ChainLanes& l = lanes_;
    l.count = LanesPerGroup(slots);
    const size_t size = size_t(kChainGroups * l.count);
    for (std::vector<float>* lane : {&l.baseX,
                                     &l.baseY,
                                     &l.baseZ,
                                     &l.x,
                                     &l.y,
                                     &l.z,
                                     &l.invMass,
                                     &l.previousX,
                                     &l.previousY,
                                     &l.previousZ,
                                     &l.velocityX,
                                     &l.velocityY,
                                     &l.velocityZ,
                                     &l.radius,
                                     &l.originX,
                                     &l.originY,
                                     &l.originZ,
                                     &l.bendCompliance,
                                     &l.bendInverseDenominator,
                                     &l.bendLambda}) {
        lane->assign(size, 0.0f);
    }
    l.strayLimit.assign(size, std::numeric_limits<float>::infinity());
    l.particle.assign(size, -1);
    laneOf_.assign(particles_.size(), -1);
    lanesChain_ = chain_;
    lanesSubstep_ = substep_;

    for (int s = 0; s < slots; ++s) {
        const ChainSlot& slot = chain_[size_t(s)];
        if (slot.particle < 0)
            continue;
        const size_t lane = size_t(LaneOf(l, s));
        l.particle[lane] = slot.particle;
        laneOf_[size_t(slot.particle)] = int(lane);
        if (slot.bends)
            l.bendCompliance[lane] = slot.bendCompliance;
    }
    // The stretch bundles: chained rope q is lane q % kStretchBundle of bundle q / kStretchBundle,
    // its particle r in row r.
    StretchBundles& b = bundles_;
    const int ropes = int(chainedRopes_.size());
    const int bundles = (ropes + kStretchBundle - 1) / kStretchBundle;
    b.first.assign(size_t(bundles) + 1, 0);
    for (int q = 0; q < ropes; ++q) {
        int& next = b.first[size_t(q / kStretchBundle) + 1];
        next = std::max(next, chainedRopes_[size_t(q)].count);
    }
    for (int bundle = 0; bundle < bundles; ++bundle)
        b.first[size_t(bundle) + 1] += b.first[size_t(bundle)];
    b.Resize(b.first.back());
    for (int q = 0; q < ropes; ++q) {
        const ChainedRope& rope = chainedRopes_[size_t(q)];
        for (int r = 0; r < rope.count; ++r) {
            const int s = rope.start + r;
            const size_t e = size_t((b.first[size_t(q / kStretchBundle)] + r) * kStretchBundle +
                                    q % kStretchBundle);
            b.lane[e] = LaneOf(l, s);
            const ChainSlot& slot = chain_[size_t(s)];
            if (slot.stretches) {
                b.rest[e] = slot.stretchRest;
                b.compliance[e] = slot.stretchCompliance;
                b.exists[e] = 1.0f;
            }
        }
    }
    SetLaneMasses();
    // Ropes woken during a step keep the multipliers of the ropes chained before them: slots
    // and ropes are only appended, so slot s of the old layout is slot s now, and rope q the same
    // bundle's lane.
    for (int q = 0; q < ropes; ++q) {
        const size_t bundle = size_t(q / kStretchBundle);
        if (bundle + 1 >= oldFirst.size())
            break;
        const int rows = oldFirst[bundle + 1] - oldFirst[bundle];
        for (int r = 0; r < std::min(rows, chainedRopes_[size_t(q)].count); ++r) {
            b.lambda[size_t((b.first[bundle] + r) * kStretchBundle + q % kStretchBundle)] =
                oldStretchLambda[size_t((oldFirst[bundle] + r) * kStretchBundle +
                                        q % kStretchBundle)];
        }
    }
    for (size_t oldLane = 0; oldLane < old.particle.size(); ++oldLane) {
        if (old.particle[oldLane] < 0)
            continue;
        const int s = int(oldLane) % old.count * kChainGroups + int(oldLane) / old.count;
        const size_t lane = size_t(LaneOf(l, s));
        l.bendLambda[lane] = old.bendLambda[oldLane];
    }
}

void Solver::SetLaneMasses() {
    // Masses only change between steps (attach, release), so each denominator is computed when
    // the masses are copied in instead of once per substep.
    ChainLanes& l = lanes_;
    const float inverseHSq = 1.0f / (substep_ * substep_);
    auto w = [&](int slot) {
        return particles_[size_t(chain_[size_t(slot)].particle)].invMass;
    };
    for (int s = 0; s < int(chain_.size()); ++s) {
        const ChainSlot& slot = chain_[size_t(s)];
        if (slot.particle < 0)
            continue;
        const size_t lane = size_t(LaneOf(l, s));
        l.invMass[lane] = w(s);
        if (slot.bends) {
            // Sum of w_i |grad_i C|^2 with gradients -1/3, 2/3, -1/3 of the unit direction.
            const float sum = (w(s) + 4.0f * w(s + 1) + w(s + 2)) * (1.0f / 9.0f);
            l.bendInverseDenominator[lane] =
                InverseDenominator(sum, slot.bendCompliance * inverseHSq);
        }
    }
    SetBundleMasses();
}

void Solver::SetBundleMasses() {
    StretchBundles& b = bundles_;
    for (size_t e = 0; e < b.lane.size(); ++e)
        b.invMass[e] = b.lane[e] >= 0 ? lanes_.invMass[size_t(b.lane[e])] : 0.0f;
}

void Solver::LoadLanes(LaneCopy copy) {
    if (chain_.empty())
        return;
    ChainLanes& l = lanes_;
    bool massesChanged = false;
    for (size_t lane = 0; lane < l.particle.size(); ++lane) {
        const int p = l.particle[lane];
        if (p < 0)
            continue;
        const ParticleState& s = particles_[size_t(p)];
        massesChanged |= s.invMass != l.invMass[lane];
        // The particle's base is where it is now: its offset starts at 0 (SolverChains.h). In the
        // middle of a step (rare: after a search for strays) the base moves to where the particle
        // got to, and the previous offset is rounded once to the position's magnitude.
        const int i = int(lane);
        l.baseX[lane] = s.position.x;
        l.baseY[lane] = s.position.y;
        l.baseZ[lane] = s.position.z;
        l.SetOffset(i, glm::vec3(0.0f));
        l.velocityX[lane] = s.velocity.x;
        l.velocityY[lane] = s.velocity.y;
        l.velocityZ[lane] = s.velocity.z;
        l.radius[lane] = s.radius;
        if (copy == LaneCopy::MidStep) {
            const glm::vec3 previous = previous_[size_t(p)] - s.position;
            l.previousX[lane] = previous.x;
            l.previousY[lane] = previous.y;
            l.previousZ[lane] = previous.z;
        }
        const glm::vec3 origin = candidateOrigin_[size_t(p)] - s.position;
        l.originX[lane] = origin.x;
        l.originY[lane] = origin.y;
        l.originZ[lane] = origin.z;
        l.strayLimit[lane] = margin_[size_t(p)] + kStrayToleranceInRadii * s.radius;
    }
    if (massesChanged)
        SetLaneMasses();
    SetBendBases(l);
    SetStretchBases(l, bundles_);
    PrepareLanePairs();
    for (Pin& pin : pins_) pin.lane = laneOf_[size_t(pin.particle)];
}

void Solver::PrepareLanePairs() {
    // None of this changes during the substeps: masses change between steps, bases only where
    // the lanes are loaded.
    const ChainLanes& l = lanes_;
    for (LanePair& pair : activePairs_) {
        const float wa = l.invMass[size_t(pair.a)];
        const float wb = l.invMass[size_t(pair.b)];
        const float w = wa + wb;
        pair.baseDifference = l.Base(pair.a) - l.Base(pair.b);
        pair.reach = l.radius[size_t(pair.a)] + l.radius[size_t(pair.b)];
        pair.shareA = wa / w;
        pair.shareB = wb / w;
    }
}

void Solver::StoreLanes(LaneCopy copy) {
    if (chain_.empty())
        return;
    const ChainLanes& l = lanes_;
    for (size_t lane = 0; lane < l.particle.size(); ++lane) {
        const int p = l.particle[lane];
        if (p < 0)
            continue;
        ParticleState& s = particles_[size_t(p)];
        const int i = int(lane);
        s.position = l.Position(i);
        s.velocity = {l.velocityX[lane], l.velocityY[lane], l.velocityZ[lane]};
        if (copy == LaneCopy::MidStep)
            previous_[size_t(p)] = l.Base(i) + l.PreviousOffset(i);
    }
}

}  // namespace engine::rope
