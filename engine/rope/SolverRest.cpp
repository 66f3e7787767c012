// The rope solver's rest and sleep: ropes that hardly moved over a step are put back still, and
// ropes that rest undisturbed are left out of the substeps until something may touch them.
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/rope/Solver.h"

namespace engine::rope {
namespace {

// Rests a rope must make undisturbed before it sleeps: the first of them may start from a moving
// state, the second starts from that rest or from the trembling that followed it (kStill).
constexpr int kQuietRestsToSleep = 2;

// A rope whose particles all move slower than this many sleep speeds over a step is trembling,
// not on its way anywhere: such a step neither counts as a rest nor undoes the rests counted
// before it (kStill). Ropes lying on each other and on the board tremble so between their rests,
// held by contacts and friction resolved in one pass a substep; when each such step undid the
// count they never slept. Whatever moves faster than this starts the count again.
constexpr float kStillInSleepSpeeds = 5.0f;

// What the rest stage found for a rope in this step. kStill: no particle faster than
// kStillInSleepSpeeds, but the rope not at rest over this step, so the step stands.
enum Rest : uint8_t { kMoved = 0, kRested = 1, kRestedButStirred = 2, kStill = 3 };

}  // namespace

bool Solver::IsAsleep(RopeId id) const {
    const RopeData* rope = Find(id);
    return rope && rope->asleep;
}

void Solver::PutSlowRopesToRest(float dt) {
    // Rope by rope rather than particle by particle: freezing some particles of a rope and not
    // their neighbours would strain the constraints between them and start the trembling again.
    // Undoing the whole step (not just zeroing velocities) makes rest exact: the next step
    // starts from the same still state, repeats the same rounding and is undone again. A rope
    // that is pushed or pulled moves faster than this within a step and wakes by itself.
    rested_.assign(ropes_.size(), kMoved);
    const float limit = settings_.sleepSpeed * dt;
    if (limit > 0.0f) {
        const float limitSq = limit * limit;
        const float stillSq = limitSq * kStillInSleepSpeeds * kStillInSleepSpeeds;
        for (size_t r = 0; r < ropes_.size(); ++r) {
            const RopeData& rope = ropes_[r];
            if (!rope.live || rope.asleep)
                continue;
            bool atRest = true;
            bool still = true;
            for (int p : rope.particles) {
                const glm::vec3 moved = particles_[size_t(p)].position - stepStart_[size_t(p)];
                const float movedSq = glm::dot(moved, moved);
                atRest = atRest && movedSq < limitSq;
                still = movedSq < stillSq;
                if (!still)
                    break;
            }
            if (!atRest) {
                if (still)
                    rested_[r] = kStill;
                continue;
            }
            rested_[r] = kRested;
            // Pinned ends stay at their targets, however close those were.
            for (int p : rope.particles) {
                ParticleState& s = particles_[size_t(p)];
                if (s.invMass == 0.0f)
                    continue;
                s.position = stepStart_[size_t(p)];
                s.velocity = glm::vec3(0.0f);
            }
        }
    }
    CountQuietRests();
}

void Solver::CountQuietRests() {
    // A rest counts towards sleep only when nothing that moved had a say in it: no candidate
    // partner that was not at rest itself, no moving or new obstacle, no pinned end travelling
    // to a new target. The next step then starts from this same state in these same
    // surroundings, and would repeat this step exactly.
    auto stir = [&](uint32_t rope) {
        if (rope != kNoRope && (rested_[rope] == kRested || rested_[rope] == kStill))
            rested_[rope] = kRestedButStirred;
    };
    auto calm = [&](uint32_t rope) {
        return rope == kNoRope || rested_[rope] != kMoved || ropes_[rope].asleep;
    };
    // While every rope moves or sleeps already, there is nothing to count.
    if (std::any_of(rested_.begin(), rested_.end(),
                    [](uint8_t rest) { return rest == kRested || rest == kStill; })) {
        for (const ParticlePair& pair : pairs_) {
            const uint32_t a = info_[size_t(pair.a)].rope;
            const uint32_t b = info_[size_t(pair.b)].rope;
            if (!calm(a))
                stir(b);
            if (!calm(b))
                stir(a);
        }
        for (const ObstaclePair& pair : obstaclePairs_) {
            if (obstacles_[size_t(pair.obstacle)].Stirs())
                stir(info_[size_t(pair.particle)].rope);
        }
        for (const Pin& pin : pins_) {
            if (pin.from != pin.to)
                stir(info_[size_t(pin.particle)].rope);
        }
    }
    for (size_t r = 0; r < ropes_.size(); ++r) {
        RopeData& rope = ropes_[r];
        if (rope.live && !rope.asleep)
            rope.quietRests = rested_[r] == kRested  ? rope.quietRests + 1
                              : rested_[r] == kStill ? rope.quietRests
                                                     : 0;
    }
}

void Solver::ChooseSleepers(float dt) {
    // Every step of a sleeping rope must be the step it rested in: another length of step or
    // other settings would have moved it differently.
    if (dt != lastDt_ || !(settings_ == lastSettings_)) {
        WakeAllRopes();
        lastDt_ = dt;
        lastSettings_ = settings_;
    }
    for (RopeData& rope : ropes_) {
        if (rope.live)
            rope.asleep = rope.quietRests >= kQuietRestsToSleep;
    }
    // Ropes that touch fall asleep together or not at all: one put to sleep while a rope it
    // touches is still counting its rests would be woken by it at once (WakeTouchedRopes), lose
    // its count, and put to sleep again just as the other was ready, so that the two took turns
    // for good. A rope that is ready keeps its count and waits for the ropes it touches.
    for (bool held = true; held;) {
        held = false;
        for (const ParticlePair& pair : pairs_) {
            const uint32_t ra = info_[size_t(pair.a)].rope;
            const uint32_t rb = info_[size_t(pair.b)].rope;
            if (ra == kNoRope || rb == kNoRope)
                continue;
            RopeData& a = ropes_[ra];
            RopeData& b = ropes_[rb];
            if (a.live && b.live && a.asleep != b.asleep) {
                (a.asleep ? a : b).asleep = false;
                held = true;
            }
        }
    }
    sleepers_ = 0;
    for (RopeData& rope : ropes_) {
        if (!rope.live)
            continue;
        sleepers_ += rope.asleep ? 1 : 0;
        for (int p : rope.particles) asleep_[size_t(p)] = rope.asleep;
    }
}

void Solver::WakeRope(uint32_t index) {
    RopeData& rope = ropes_[index];
    rope.quietRests = 0;
    if (!rope.asleep)
        return;
    rope.asleep = false;
    --sleepers_;
    for (int p : rope.particles) {
        asleep_[size_t(p)] = 0;
        // After a substep, integration takes the velocity from the motion since `previous_`: a
        // rope woken between substeps starts from rest where it lies.
        previous_[size_t(p)] = particles_[size_t(p)].position;
    }
}

void Solver::WakeAllRopes() {
    for (size_t r = 0; r < ropes_.size(); ++r) {
        if (ropes_[r].live)
            WakeRope(uint32_t(r));
    }
}

void Solver::WakePartnersOfRope(uint32_t rope) {
    for (const ParticlePair& pair : pairs_) {
        const uint32_t a = info_[size_t(pair.a)].rope;
        const uint32_t b = info_[size_t(pair.b)].rope;
        if (a == rope && b != rope && b != kNoRope)
            WakeRope(b);
        if (b == rope && a != rope && a != kNoRope)
            WakeRope(a);
    }
}

void Solver::WakePartnersOfObstacle(int obstacle) {
    for (const ObstaclePair& pair : obstaclePairs_) {
        const uint32_t rope = info_[size_t(pair.particle)].rope;
        if (pair.obstacle == obstacle && rope != kNoRope)
            WakeRope(rope);
    }
}

void Solver::WakeTouchedRopes(bool stepStarts) {
    // Waking a rope can join another sleeping rope to an awake one: repeat until none wakes.
    const int sleepersBefore = sleepers_;
    bool woke = sleepers_ > 0;
    while (woke) {
        woke = false;
        for (const ParticlePair& pair : pairs_) {
            if (asleep_[size_t(pair.a)] == asleep_[size_t(pair.b)])
                continue;
            WakeRope(info_[size_t(asleep_[size_t(pair.a)] ? pair.a : pair.b)].rope);
            woke = true;
        }
        for (const ObstaclePair& pair : obstaclePairs_) {
            if (asleep_[size_t(pair.particle)] && obstacles_[size_t(pair.obstacle)].Stirs()) {
                WakeRope(info_[size_t(pair.particle)].rope);
                woke = true;
            }
        }
    }
    BuildActiveLists(stepStarts || sleepers_ != sleepersBefore);
}

void Solver::BuildActiveLists(bool ropesWoke) {
    // Filtering keeps the order of every list, so the awake ropes are stepped exactly as if no
    // rope slept. After WakeTouchedRopes no pair joins a sleeping particle to an awake one.
    auto awake = [&](int p) {
        return asleep_[size_t(p)] == 0;
    };
    if (ropesWoke) {
        ChainAwakeRopes();
        if (sleepers_ == 0) {
            activeParticles_ = simplices_;
        } else {
            activeParticles_.clear();
            std::copy_if(simplices_.begin(), simplices_.end(), std::back_inserter(activeParticles_),
                         awake);
        }
    }
    // The pairs are projected on the lanes, which the chain has just laid out.
    activePairs_.clear();
    for (const ParticlePair& pair : pairs_) {
        if (awake(pair.a))
            activePairs_.push_back({laneOf_[size_t(pair.a)], laneOf_[size_t(pair.b)]});
    }
    activeObstaclePairs_.clear();
    for (const ObstaclePair& pair : obstaclePairs_) {
        if (awake(pair.particle))
            activeObstaclePairs_.push_back({laneOf_[size_t(pair.particle)], pair.obstacle});
    }
}

}  // namespace engine::rope
