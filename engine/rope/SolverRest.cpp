// The rope solver's rest and sleep: ropes that hardly moved over a step are put back still, and
// ropes that rest undisturbed are left out of the substeps until something may touch them.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/rope/Solver.h"

namespace engine::rope {
namespace {

// Rests a rope must make undisturbed before it sleeps: the first of them may start from a moving
// state, the second starts from that rest or from the trembling that followed it (kStill).
constexpr int kQuietRestsToSleep = 2;
// The rest test's window, in seconds (see PutSlowRopesToRest): ten steps at the game's rate, a
// third of the period of the quickest swings seen on the levels.
constexpr float kRestWindow = 1.0f / 6.0f;

// A rope whose particles all move slower than this many sleep speeds over a step is trembling,
// not on its way anywhere: such a step neither counts as a rest nor undoes the rests counted
// before it (kStill). Ropes lying on each other and on the board tremble so between their rests
// over a window (PutSlowRopesToRest), by a few hundredths of a millimetre, never balanced over a
// single step; when each such step undid the count they never slept. Whatever moves faster than
// this starts the count again.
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
    // that is pushed or pulled, or whose own weight is not held, changes its velocity faster than
    // this and wakes by itself (SolverSettings::sleepAcceleration).
    //
    // Each test is made over the step and over a window of steps (kRestWindow; for every rope at
    // once, so that ropes lying on each other are judged over the same steps): a rope passing
    // either is put to rest. Ropes lying across each other and on the board, held by contacts
    // and friction resolved in one pass a substep, tremble by a tenth of a millimetre a step:
    // still, but never two steps alike (a second difference of 2-20 times sleepAcceleration
    // dt^2), so that judged step by step they never rested. The second difference over a window
    // estimates the same acceleration with the window's steps squared less of that noise; a rope
    // swinging or pulled aside is no stiller over a window than over a step. Either way a rope
    // sleeps only after a rest and then a step from that rest that passes the step's test (see
    // CountQuietRests), so the balance from rest is what lets it sleep: a rope put to rest out of
    // equilibrium is moved by its own weight by more than the limit in that step and goes on.
    // Rejected: stopping a rope that is still but not balanced for a step, to see whether it
    // moves from rest (it stalled swings at their turning points: a rope released 3 degrees out
    // had hardly moved after 10 steps, and the pendulum's period came out long), and a larger
    // sleepAcceleration (a threshold raised until the trembling passes, which would hold ropes
    // further from equilibrium).
    //
    // Both tests read positions, not velocities: a step's motion is rounded only as positions
    // are (a few units in the last place of the coordinates), while velocities carry the rounding
    // of every substep's correction divided by the substep's length, 64 times more at 64 substeps
    // and growing with the height. Read from velocities, the balance test held nothing still
    // enough at 32 substeps or 30 units up.
    rested_.assign(ropes_.size(), kMoved);
    const float moveLimit = settings_.sleepSpeed * dt;
    const float changeLimit = settings_.sleepAcceleration * dt * dt;
    // The window's steps, and whether this step ends one (for every rope at once, so that ropes
    // resting on each other are judged over the same steps).
    const int windowSteps = std::max(1, int(std::lround(kRestWindow / dt)));
    const float window = float(windowSteps) * dt;
    const bool windowEnds = ++windowStep_ >= windowSteps;
    if (windowEnds)
        windowStep_ = 0;
    const float settledKeep = std::exp(-settings_.settlingDamping * dt);
    if (moveLimit > 0.0f && changeLimit > 0.0f) {
        const float changeSq = changeLimit * changeLimit;
        const float windowChange = settings_.sleepAcceleration * window * window;
        const float windowChangeSq = windowChange * windowChange;
        for (size_t r = 0; r < ropes_.size(); ++r) {
            const RopeData& rope = ropes_[r];
            if (!rope.live || rope.asleep)
                continue;
            const float moveSq = moveLimit * moveLimit;
            const float stillSq = moveSq * kStillInSleepSpeeds * kStillInSleepSpeeds;
            const float windowMoveSq = moveSq * float(windowSteps * windowSteps);
            // Still: the step's motion over dt is below sleepSpeed. Balanced: the second
            // difference of the positions (this step's motion less the last one's), a dt^2, is
            // below sleepAcceleration dt^2. From rest it is a dt^2 / 2.
            bool atRest = true;
            bool still = true;
            // The same over the window: the mean speed over it, and the second difference of
            // the positions a window apart, a T^2 for a window of T.
            bool restsOverWindow = windowEnds;
            // The motion the last step would have carried into this one unforced: all of it,
            // or what the settling left of it. A rope sliding under a steady pull that the
            // settling holds to a crawl moves alike every step; its balance is the pull.
            const float carried = rope.settled ? settledKeep : 1.0f;
            for (int p : rope.particles) {
                if (particles_[size_t(p)].invMass == 0.0f)
                    continue;
                const glm::vec3& at = particles_[size_t(p)].position;
                const glm::vec3 moved = at - stepStart_[size_t(p)];
                const glm::vec3 change = moved - carried * lastMotion_[size_t(p)];
                const float movedSq = glm::dot(moved, moved);
                still = still && movedSq < stillSq;
                atRest = atRest && movedSq < moveSq && glm::dot(change, change) < changeSq;
                if (restsOverWindow) {
                    const glm::vec3 overWindow = at - windowStart_[size_t(p)];
                    const glm::vec3 windowChangeOf = overWindow - windowMotion_[size_t(p)];
                    restsOverWindow = glm::dot(overWindow, overWindow) < windowMoveSq &&
                                      glm::dot(windowChangeOf, windowChangeOf) < windowChangeSq;
                }
            }
            atRest = atRest || restsOverWindow;
            for (int p : rope.particles) {
                const glm::vec3& at = particles_[size_t(p)].position;
                lastMotion_[size_t(p)] = atRest ? glm::vec3(0.0f) : at - stepStart_[size_t(p)];
                if (atRest) {
                    // The window starts again from the rest state.
                    windowStart_[size_t(p)] = stepStart_[size_t(p)];
                    windowMotion_[size_t(p)] = glm::vec3(0.0f);
                } else if (windowEnds) {
                    windowMotion_[size_t(p)] = at - windowStart_[size_t(p)];
                    windowStart_[size_t(p)] = at;
                }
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

bool Solver::Settles(const RopeData& rope, float dt) const {
    // Slow: no particle faster than settlingSpeed. Steady: the particles' velocities changed
    // over the step by less than settlingAcceleration dt, as a root mean square, so that one
    // particle jostled in a contact does not keep the whole rope from settling. That is a swing
    // dying out, not a rope setting off (a fall from rest accelerates at g) nor the turning
    // point of a larger swing (where its acceleration is the largest). Read from the state alone
    // (the velocities at the start and the end of the step), so that a state written back
    // replays as it went.
    if (!(settings_.settlingDamping > 0.0f))
        return false;
    const float slowSq = settings_.settlingSpeed * settings_.settlingSpeed;

    const float steady = settings_.settlingAcceleration * dt;
    float changeSq = 0.0f;
    int free = 0;
    for (int p : rope.particles) {
        const ParticleState& s = particles_[size_t(p)];
        if (s.invMass == 0.0f)
            continue;
        const float speedSq = glm::dot(s.velocity, s.velocity);
        if (speedSq >= slowSq)
            return false;

        const glm::vec3 change = s.velocity - stepStartVelocity_[size_t(p)];
        changeSq += glm::dot(change, change);
        ++free;
    }
    return free > 0 && changeSq < steady * steady * float(free);
}

void Solver::SettleSlowRopes(float dt) {
    const float keep = std::exp(-settings_.settlingDamping * dt);
    for (size_t r = 0; r < ropes_.size(); ++r) {
        RopeData& rope = ropes_[r];
        rope.settled = rope.live && !rope.asleep && rested_[r] != kRested && Settles(rope, dt);
        if (rope.settled) {
            for (int p : rope.particles) particles_[size_t(p)].velocity *= keep;
        }
    }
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
        if (!awake(pair.particle))
            continue;
        const ParticleInfo& info = info_[size_t(pair.particle)];
        const std::vector<int>& along = ropes_[info.rope].particles;
        const int next = size_t(info.order) + 1 < along.size()
                             ? laneOf_[size_t(along[size_t(info.order) + 1])]
                             : -1;
        activeObstaclePairs_.push_back({laneOf_[size_t(pair.particle)], pair.obstacle, next});
    }
}

}  // namespace engine::rope
