// The rope solver's contacts: finding candidates once per step, projecting them every substep,
// and reporting what touched.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include "engine/rope/Friction.h"
#include "engine/rope/Solver.h"

namespace engine::rope {
namespace {

// Particles this close along one rope never collide with each other: at rest they are at most
// three spacings (4.5 radii) apart, and a rope bent around a bolt brings particles two apart
// close enough to touch, which would stiffen it exactly where it should wrap.
constexpr int kSelfContactSkip = 2;
// A search box is this much wider than the farthest partner it must find, so that the rounding of
// its edges never leaves one out.
constexpr float kSearchBoxRounding = 1.0001f;
// A particle is "slow" while it can travel at most this many radii in a step; cells are sized for
// slow particles.
constexpr float kSlowMarginInRadii = 0.5f;
// With more than one stray in this many particles, all candidates are found again.
constexpr size_t kStraysForFullSearch = 4;
// How far beyond its radius a particle must be outside an obstacle's box to be sure it does
// not touch it, whatever the rounding of the exact distance.
constexpr float kBoxRejectMargin = 1e-4f;
// An obstacle candidate also covers the middle of the segment to the particle's successor, which
// lies half a segment away: half the spacing, with room for a segment stretched by a fifth.
constexpr float kSegmentMiddleInSpacings = 0.6f;

}  // namespace

[[gnu::always_inline]] inline bool Solver::CanCollide(int a, int b) const {
    const ContactClass& ca = contactClasses_[size_t(a)];
    const ContactClass& cb = contactClasses_[size_t(b)];
    if (ca.pinned && cb.pinned)
        return false;
    if (ca.rope == cb.rope)
        return std::abs(ca.order - cb.order) > kSelfContactSkip;
    return !ca.slips && !cb.slips;
}

void Solver::ClassifyForContacts() {
    // Nothing of this changes during a step, and every candidate test needs it for both
    // particles: computed once, it is one small load per particle.
    contactClasses_.resize(particles_.size());
    for (int p : simplices_) {
        const ParticleInfo& info = info_[size_t(p)];
        contactClasses_[size_t(p)] = {info.rope, info.order, particles_[size_t(p)].invMass == 0.0f,
                                      Slips(info)};
    }
}

bool Solver::Slips(const ParticleInfo& info) const {
    const RopeData& rope = ropes_[info.rope];
    if (rope.endSlip[0] <= 0.0f && rope.endSlip[1] <= 0.0f)
        return false;
    const float fromStart = static_cast<float>(info.order) * rope.spacing;
    const float fromEnd =
        static_cast<float>(static_cast<int>(rope.particles.size()) - 1 - info.order) * rope.spacing;
    return fromStart < rope.endSlip[0] || fromEnd < rope.endSlip[1];
}

float Solver::FallWithin(float horizon) const {
    return glm::length(settings_.gravity) * horizon * horizon;
}

void Solver::SetMargin(int p, float horizon, float fall) {
    // How far the particle may travel in the time left of this step: its speed (a pinned end:
    // what is left of its path to the target), gravity's pull and a margin.
    const ParticleState& s = particles_[size_t(p)];
    margin_[size_t(p)] = glm::length(s.velocity) * horizon + fall + settings_.collisionMargin;
    candidateOrigin_[size_t(p)] = s.position;
}

[[gnu::always_inline]] inline void Solver::AddPairIfNear(int a, int b) {
    // Two particles that are not candidates started farther apart than their radii plus both
    // margins, so they cannot touch while each stays within its margin (summed as
    // CandidateGrid's searches sum them, with a the particle searching).
    const float limit = particles_[size_t(a)].radius + particles_[size_t(b)].radius +
                        margin_[size_t(a)] + margin_[size_t(b)];
    const glm::vec3 d = candidateOrigin_[size_t(a)] - candidateOrigin_[size_t(b)];
    if (glm::dot(d, d) < limit * limit && CanCollide(a, b)) {
        pairs_.push_back({std::min(a, b), std::max(a, b)});
    }
}

float Solver::ObstacleReach(int p) const {
    return particles_[size_t(p)].radius + margin_[size_t(p)] +
           kSegmentMiddleInSpacings * ropes_[info_[size_t(p)].rope].spacing;
}

void Solver::AddObstaclePairsFor(int p) {
    const ParticleState& s = particles_[size_t(p)];
    if (s.invMass == 0.0f)
        return;
    const float reach = ObstacleReach(p);
    for (size_t o = 0; o < obstacles_.size(); ++o) {
        const ObstacleData& obstacle = obstacles_[o];
        if (!obstacle.live)
            continue;
        if (obstacle.ignoredRope == info_[size_t(p)].rope &&
            ropes_[obstacle.ignoredRope].generation == obstacle.ignoredGeneration) {
            continue;
        }
        const glm::vec3& origin = candidateOrigin_[size_t(p)];
        if (obstacleBounds_[o].Grown(reach).Overlaps({origin, origin})) {
            obstaclePairs_.push_back({p, int(o)});
        }
    }
}

void Solver::FindCandidates(float horizon) {
    pairs_.clear();
    obstaclePairs_.clear();
    if (simplices_.empty())
        return;

    if (settings_.particleCollisions)
        ClassifyForContacts();
    maxRadius_ = 0.0f;
    maxSegmentMiddle_ = 0.0f;
    for (const RopeData& rope : ropes_) {
        if (rope.live)
            maxSegmentMiddle_ =
                std::max(maxSegmentMiddle_, kSegmentMiddleInSpacings * rope.spacing);
    }
    const float fall = FallWithin(horizon);
    for (int p : simplices_) {
        SetMargin(p, horizon, fall);
        maxRadius_ = std::max(maxRadius_, particles_[size_t(p)].radius);
    }
    for (const Pin& pin : pins_) {
        const glm::vec3& now = particles_[size_t(pin.particle)].position;
        margin_[size_t(pin.particle)] = glm::distance(now, pin.to) + settings_.collisionMargin;
    }

    // Columns are sized for particles at rest or moving slowly. The ones that move fast (a
    // dragged rope, ropes pushed by it or falling) search a wider box. Sizing every column for
    // the fastest particle would put dozens of particles in each and multiply everyone's work.
    const float slowReach =
        maxRadius_ + std::max(fall + settings_.collisionMargin, kSlowMarginInRadii * maxRadius_);
    maxReach_ = slowReach;
    fast_.clear();
    for (int p : simplices_) {
        const float reach = particles_[size_t(p)].radius + margin_[size_t(p)];
        const bool fast = reach > slowReach;
        isFast_[size_t(p)] = fast;
        if (fast) {
            fast_.push_back(p);
            maxReach_ = std::max(maxReach_, reach);
        }
    }
    grid_.Build(simplices_, particles_, margin_, 2.0f * slowReach);

    if (settings_.particleCollisions) {
        // Each pair is found once, slow pairs first, then those with a fast particle, so that
        // at the end of every substep the contacts of what moves fast (a dragged rope and what
        // it strikes, where a rope could be pushed through another) hold best. A slow particle
        // finds the slow ones after it in the grid's order (they reach at most slowReach), a
        // fast one every slow one in reach, and the fast ones after it in a grid of their own,
        // with columns sized for the fastest. The order follows the grids' columns, as the
        // particles lie, and is the same for the same state.
        for (int a : simplices_) {
            if (isFast_[size_t(a)])
                continue;
            const float radius = particles_[size_t(a)].radius;
            const float margin = margin_[size_t(a)];
            grid_.ForEachOverlapping(candidateOrigin_[size_t(a)], radius, margin,
                                     (radius + margin + slowReach) * kSearchBoxRounding,
                                     grid_.EntryOf(a) + 1, [&](int b) {
                                         if (!isFast_[size_t(b)] && CanCollide(a, b))
                                             pairs_.push_back({std::min(a, b), std::max(a, b)});
                                     });
        }
        for (int a : fast_) {
            const float radius = particles_[size_t(a)].radius;
            const float margin = margin_[size_t(a)];
            grid_.ForEachOverlapping(candidateOrigin_[size_t(a)], radius, margin,
                                     (radius + margin + slowReach) * kSearchBoxRounding, 0,
                                     [&](int b) {
                                         if (!isFast_[size_t(b)] && CanCollide(a, b))
                                             pairs_.push_back({std::min(a, b), std::max(a, b)});
                                     });
        }
        if (!fast_.empty()) {
            fastGrid_.Build(fast_, particles_, margin_, 2.0f * maxReach_);
            for (int a : fast_) {
                const float radius = particles_[size_t(a)].radius;
                const float margin = margin_[size_t(a)];
                fastGrid_.ForEachOverlapping(
                    candidateOrigin_[size_t(a)], radius, margin,
                    (radius + margin + maxReach_) * kSearchBoxRounding, fastGrid_.EntryOf(a) + 1,
                    [&](int b) {
                        if (CanCollide(a, b))
                            pairs_.push_back({std::min(a, b), std::max(a, b)});
                    });
            }
        }
    }

    obstacleBounds_.resize(obstacles_.size());
    for (size_t o = 0; o < obstacles_.size(); ++o) {
        const ObstacleData& obstacle = obstacles_[o];
        if (!obstacle.live)
            continue;
        obstacleBounds_[o] = physics::Union(physics::Bounds(ToShape(obstacle.previous)),
                                            physics::Bounds(ToShape(obstacle.current)));
        const bool ignores = obstacle.ignoredRope != kNoRope && ropes_[obstacle.ignoredRope].live &&
                             ropes_[obstacle.ignoredRope].generation == obstacle.ignoredGeneration;
        auto consider = [&](int p) {
            const ParticleState& s = particles_[size_t(p)];
            if (s.invMass == 0.0f)
                return;
            if (ignores && info_[size_t(p)].rope == obstacle.ignoredRope)
                return;
            if (obstacleBounds_[o].Grown(ObstacleReach(p)).Overlaps({s.position, s.position})) {
                obstaclePairs_.push_back({p, int(o)});
            }
        };
        const physics::Aabb search = obstacleBounds_[o].Grown(maxReach_ + maxSegmentMiddle_);
        grid_.ForEachNear(search.min, search.max, consider);
    }
    // Column order is not index order; sorting keeps the projection order independent of where
    // the cells happen to fall.
    std::sort(obstaclePairs_.begin(), obstaclePairs_.end());
}

void Solver::RefreshStrayCandidates(float horizon) {
    // Candidates hold while every particle stays within its margin of where it was when they
    // were found. A particle that strays further (struck by a fast rope, it moves faster than its
    // speed at the start of the step foretold) has its own candidates found again from where it
    // is now. The tolerance lets a particle overlap another by at most a fraction of a radius
    // before that happens, far from the depth at which ropes could pass through each other.
    //
    // Strays are rare: the lanes are checked several at a time, and only when one has strayed is
    // the state copied out for the search (which reads it by solver index), the strays listed in
    // particle order, and the state copied back in, with any rope the search woke.
    if (chain_.empty() || !AnyStray(lanes_))
        return;
    StoreLanes(LaneCopy::MidStep);
    strays_.clear();
    for (int p : activeParticles_) {
        const glm::vec3 moved = particles_[size_t(p)].position - candidateOrigin_[size_t(p)];
        const float limit = lanes_.strayLimit[size_t(laneOf_[size_t(p)])];
        if (glm::dot(moved, moved) > limit * limit)
            strays_.push_back(p);
    }
    FindStrayCandidates(horizon);
    LoadLanes(LaneCopy::MidStep);
}

void Solver::FindStrayCandidates(float horizon) {
    if (strays_.empty())
        return;
    if (strays_.size() * kStraysForFullSearch > simplices_.size()) {
        FindCandidates(horizon);
        WakeTouchedRopes(false);
        return;
    }
    const float fall = FallWithin(horizon);
    for (int p : strays_) {
        SetMargin(p, horizon, fall);
        isStray_[size_t(p)] = true;
    }
    // A stray's old candidates were found from where it was; it gets all new ones.
    std::erase_if(pairs_, [&](const ParticlePair& pair) {
        return isStray_[size_t(pair.a)] || isStray_[size_t(pair.b)];
    });
    std::erase_if(obstaclePairs_,
                  [&](const ObstaclePair& pair) { return isStray_[size_t(pair.particle)]; });
    // The grid still holds everyone where candidates were last found, and no other particle has
    // a larger reach than the largest seen since.
    if (settings_.particleCollisions) {
        for (int a : strays_) {
            const float reach = particles_[size_t(a)].radius + margin_[size_t(a)] + maxReach_;
            const glm::vec3& p = particles_[size_t(a)].position;
            grid_.ForEachNear(p - glm::vec3(reach), p + glm::vec3(reach), [&](int b) {
                if (!isStray_[size_t(b)])
                    AddPairIfNear(a, b);
            });
        }
        for (size_t i = 0; i < strays_.size(); ++i) {
            for (size_t j = i + 1; j < strays_.size(); ++j) AddPairIfNear(strays_[i], strays_[j]);
        }
    }
    for (int p : strays_) {
        AddObstaclePairsFor(p);
        isStray_[size_t(p)] = false;
        maxReach_ = std::max(maxReach_, particles_[size_t(p)].radius + margin_[size_t(p)]);
    }
    // A stray may now be a candidate of a sleeping rope.
    WakeTouchedRopes(false);
}

void Solver::PrepareObstacles(int substeps) {
    obstacleNow_.resize(obstacles_.size());
    obstacleBoxNow_.resize(obstacles_.size());
    obstacleTravel_.resize(obstacles_.size());
    for (size_t o = 0; o < obstacles_.size(); ++o) {
        const ObstacleData& obstacle = obstacles_[o];
        if (!obstacle.live)
            continue;
        obstacleNow_[o] = ObstacleDistance(obstacle.current);
        obstacleBoxNow_[o] = physics::Bounds(ToShape(obstacle.current));
        obstacleTravel_[o] =
            obstacle.moving
                ? (ObstacleCenter(obstacle.current) - ObstacleCenter(obstacle.previous)) /
                      float(substeps)
                : glm::vec3(0.0f);
    }
}

void Solver::MoveObstacles(float t) {
    for (size_t o = 0; o < obstacles_.size(); ++o) {
        const ObstacleData& obstacle = obstacles_[o];
        if (obstacle.live && obstacle.moving) {
            const ObstacleShape now = Interpolate(obstacle.previous, obstacle.current, t);
            obstacleNow_[o] = ObstacleDistance(now);
            obstacleBoxNow_[o] = physics::Bounds(ToShape(now));
        }
    }
}

[[gnu::always_inline]] inline bool Solver::ObstaclePush(
    const glm::vec3& point, const glm::vec3& motion, float radius, const ObstacleDistance& distance,
    const physics::Aabb& box, const glm::vec3& travel, glm::vec3& push) const {
    // Most candidates do not touch in a given substep: a point outside the obstacle's box, grown
    // by its radius and a margin far above rounding, cannot be inside it.
    const float reach = radius + kBoxRejectMargin;
    if (glm::any(glm::lessThan(point, box.min - reach)) ||
        glm::any(glm::greaterThan(point, box.max + reach))) {
        return false;
    }
    const SignedDistance sd = distance(point);
    const float penetration = radius - sd.distance;
    if (penetration <= 0.0f)
        return false;
    const glm::vec3 moved = motion + sd.normal * penetration;
    const glm::vec3 slip = Tangential(moved - travel, sd.normal);
    push = sd.normal * penetration - FrictionCorrection(slip, penetration, settings_.staticFriction,
                                                        settings_.dynamicFriction);
    return true;
}

void Solver::SolveObstacles() {
    ChainLanes& l = lanes_;
    for (const LaneObstaclePair& pair : activeObstaclePairs_) {
        const int lane = pair.lane;
        const float radius = l.radius[size_t(lane)];
        const ObstacleDistance& distance = obstacleNow_[size_t(pair.obstacle)];
        const physics::Aabb& box = obstacleBoxNow_[size_t(pair.obstacle)];
        const glm::vec3& travel = obstacleTravel_[size_t(pair.obstacle)];
        // The particle, as a sphere. The correction goes to its offset (SolverChains.h).
        glm::vec3 push;
        if (ObstaclePush(l.Position(lane), l.Offset(lane) - l.PreviousOffset(lane), radius,
                         distance, box, travel, push)) {
            l.SetOffset(lane, l.Offset(lane) + push);
        }
        // The middle of the segment to its successor: two spheres a segment apart leave the
        // tube between them uncovered, and a rope drawn taut over an edge (a pin's rim) would
        // sink into it there by up to a third of its radius. The middle is moved by the push,
        // each end in proportion to its inverse mass. A rope's first segment needs no test of
        // its own: its pinned end sits in its own pin, which the rope passes through.
        const int next = pair.next;
        if (next < 0)
            continue;
        const float wa = l.invMass[size_t(lane)];
        const float wb = l.invMass[size_t(next)];
        const glm::vec3 middle = 0.5f * (l.Position(lane) + l.Position(next));
        const glm::vec3 motion = 0.5f * ((l.Offset(lane) - l.PreviousOffset(lane)) +
                                         (l.Offset(next) - l.PreviousOffset(next)));
        if (wa + wb > 0.0f && ObstaclePush(middle, motion, radius, distance, box, travel, push)) {
            const glm::vec3 share = push * (2.0f / (wa + wb));
            l.SetOffset(lane, l.Offset(lane) + share * wa);
            l.SetOffset(next, l.Offset(next) + share * wb);
        }
    }
}

void Solver::SolveParticleContacts() {
    ChainLanes& l = lanes_;
    for (const LanePair& pair : activePairs_) {
        // Offsets from the particles' bases (SolverChains.h), and their distance from the
        // difference of the bases, exact for particles this close.
        glm::vec3 a = l.Offset(pair.a);
        glm::vec3 b = l.Offset(pair.b);
        const glm::vec3 d = pair.baseDifference + (a - b);
        const float reach = pair.reach;
        const float distanceSq = glm::dot(d, d);
        if (distanceSq >= reach * reach)
            continue;
        const float distance = std::sqrt(distanceSq);
        // Two particles exactly on top of each other have no direction: part them vertically,
        // the lower index upwards, which is arbitrary but always the same.
        const glm::vec3 n = distance > 0.0f ? d / distance : glm::vec3(0.0f, 1.0f, 0.0f);
        const float penetration = reach - distance;
        const float shareA = pair.shareA;
        const float shareB = pair.shareB;
        a += n * (penetration * shareA);
        b -= n * (penetration * shareB);
        const glm::vec3 slip =
            Tangential((a - l.PreviousOffset(pair.a)) - (b - l.PreviousOffset(pair.b)), n);
        const glm::vec3 correction = FrictionCorrection(slip, penetration, settings_.staticFriction,
                                                        settings_.dynamicFriction);
        l.SetOffset(pair.a, a - correction * shareA);
        l.SetOffset(pair.b, b + correction * shareB);
    }
}

void Solver::ReportContacts() {
    for (const ParticlePair& pair : pairs_) {
        const ParticleState& a = particles_[size_t(pair.a)];
        const ParticleState& b = particles_[size_t(pair.b)];
        const glm::vec3 d = a.position - b.position;
        const float centres = glm::length(d);
        const float distance = centres - a.radius - b.radius;
        if (distance >= settings_.contactReportDistance)
            continue;
        contacts_.push_back({simplexOf_[size_t(pair.a)], simplexOf_[size_t(pair.b)], distance,
                             centres > 0.0f ? d / centres : glm::vec3(0.0f, 1.0f, 0.0f)});
    }
}

}  // namespace engine::rope
