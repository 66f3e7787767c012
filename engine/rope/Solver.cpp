// Bookkeeping of the rope solver: ropes, particles, obstacles and what callers read back.
#include "engine/rope/Solver.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "engine/rope/RopePath.h"

namespace engine::rope {
namespace {

// A rope longer than this many segments is an authoring mistake, not a rope.
constexpr int kMaxSegments = 4096;
// Ropes are laid out with particles this far apart by default, in radii: close enough that the
// spheres overlap (no gap for another rope), far enough that neighbours do not fight.
constexpr float kDefaultSpacingInRadii = 1.5f;

// One NaN or infinite coordinate would spread along a rope through its constraints, so incoming
// points, targets and velocities are tested with this before they are stored.
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Solver::Solver(const SolverSettings& settings) : settings_(settings) {}

// Without gravity the length is zero and dividing by it would give NaN, hence the fixed +y.
// Gravity (0, -9.81, 0) has length 9.81 and gives (0, 1, 0).
glm::vec3 Solver::Up() const {
    const float g = glm::length(settings_.gravity);
    return g > 0.0f ? -settings_.gravity / g : glm::vec3(0.0f, 1.0f, 0.0f);
}

// The index picks the slot and the generation tells its successive ropes apart: once a slot is
// reused, an id of generation 1 no longer matches the slot's 2 and reads as stale. The pointer
// goes into ropes_, so a CreateRope that grows the vector invalidates it.
const Solver::RopeData* Solver::Find(RopeId rope) const {
    if (rope.IsNull() || rope.index >= ropes_.size())
        return nullptr;
    const RopeData& data = ropes_[rope.index];
    return data.live && data.generation == rope.generation ? &data : nullptr;
}

Solver::RopeData* Solver::Find(RopeId rope) {
    return const_cast<RopeData*>(std::as_const(*this).Find(rope));
}

bool Solver::IsValid(RopeId rope) const {
    return Find(rope) != nullptr;
}

// Every array grown here is read by solver index and must stay as long as particles_; a new
// per-particle array of that kind needs its line here too. A reused index skips the growth and
// keeps whatever values FreeParticle did not reset.
int Solver::AllocateParticle() {
    if (!freeParticles_.empty()) {
        const int index = freeParticles_.back();
        freeParticles_.pop_back();
        return index;
    }
    particles_.emplace_back();
    previous_.emplace_back(0.0f);
    stepStart_.emplace_back(0.0f);
    stepStartVelocity_.emplace_back(0.0f);
    lastMotion_.emplace_back(0.0f);
    windowStart_.emplace_back(0.0f);
    windowMotion_.emplace_back(0.0f);
    info_.emplace_back();
    margin_.push_back(0.0f);
    candidateOrigin_.emplace_back(0.0f);
    isFast_.push_back(0);
    isStray_.push_back(0);
    simplexOf_.push_back(-1);
    asleep_.push_back(0);
    return int(particles_.size()) - 1;
}

void Solver::FreeParticle(int particle) {
    // The default state and info mark the index dead: the info's rope becomes kNoRope, which is
    // what IsLive tests.
    particles_[size_t(particle)] = ParticleState{};
    info_[size_t(particle)] = ParticleInfo{};
    lastMotion_[size_t(particle)] = glm::vec3(0.0f);
    windowMotion_[size_t(particle)] = glm::vec3(0.0f);
    asleep_[size_t(particle)] = 0;
    // Not pushed to freeParticles_, from which AllocateParticle would hand it out again at once,
    // while the last step's contacts may still name it.
    retiredParticles_.push_back(particle);
}

RopeId Solver::CreateRope(const RopeDef& def) {
    const float pathLength = PathLength(def.path);
    // Only an exact zero asks for the default: a radius of 0.05 then gives 0.075. A negative
    // spacing is kept as it is, so that the check below refuses it.
    const float spacing = def.spacing != 0.0f ? def.spacing : def.radius * kDefaultSpacingInRadii;
    const float length = def.restLength > 0.0f ? def.restLength : pathLength;
    const bool pathOk =
        def.path.size() >= 2 && std::all_of(def.path.begin(), def.path.end(), Finite);
    // The comparisons are written negated so that NaN, for which every comparison is false, is
    // refused as well. All this happens before a slot or particle is taken, so a refused
    // definition leaves the solver unchanged.
    if (!pathOk || !(pathLength > 0.0f) || !(def.radius > 0.0f) || !(def.particleMass > 0.0f) ||
        !(spacing > 0.0f) || !(def.restLength >= 0.0f) || !std::isfinite(length) ||
        !(def.stretchCompliance >= 0.0f) || !(def.bendCompliance >= 0.0f)) {
        return {};
    }
    // A length of 1 at spacing 0.075 is 13.3 segments, rounded to 13, which makes 14 particles.
    // Even a rope shorter than its spacing keeps one segment, and so two distinct ends.
    const int segments = std::clamp(int(std::lround(length / spacing)), 1, kMaxSegments);

    uint32_t index;
    if (!freeRopes_.empty()) {
        index = freeRopes_.back();
        freeRopes_.pop_back();
    } else {
        index = uint32_t(ropes_.size());
        ropes_.emplace_back();
    }
    RopeData& rope = ropes_[index];
    // Read before the reset below, which would set it back to 0 and let ids of the slot's earlier
    // ropes match again. A fresh slot starts at 0, so its first rope has generation 1.
    const uint32_t generation = rope.generation + 1;
    rope = RopeData{};
    rope.generation = generation;
    rope.live = true;
    rope.restLength = length;
    rope.spacing = spacing;
    rope.radius = def.radius;
    rope.stretchCompliance = def.stretchCompliance;
    rope.bendCompliance = def.bendCompliance;

    const std::vector<glm::vec3> points =
        Resample(RopeLayout(def.path, length, Up()), segments + 1);
    rope.particles.reserve(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
        const int p = AllocateParticle();
        particles_[size_t(p)] = {points[k], 1.0f / def.particleMass, glm::vec3(0.0f), def.radius};
        // The inverse mass is kept a second time here because pinning overwrites the one in the
        // particle state with 0; Release restores it from this copy.
        info_[size_t(p)] = {index, int(k), 1.0f / def.particleMass};
        rope.particles.push_back(p);
    }
    const RopeId id{index, generation};
    // Attach looks the rope up by id and takes its first or last particle, so the slot must be
    // live and the particles listed by now.
    if (def.attachStart)
        Attach(id, RopeEnd::Start, points.front());
    if (def.attachEnd)
        Attach(id, RopeEnd::End, points.back());
    topologyDirty_ = true;
    return id;
}

void Solver::DestroyRope(RopeId id) {
    RopeData* rope = Find(id);
    if (!rope)
        return;
    // Waking comes first, while the particles still carry their link to this rope; FreeParticle
    // clears it.
    WakeRope(id.index);
    WakePartnersOfRope(id.index);
    for (int p : rope->particles) FreeParticle(p);
    rope->particles.clear();
    // The generation stays as it is: the live flag alone makes the id stale until CreateRope
    // reuses the slot and raises the generation.
    rope->live = false;
    freeRopes_.push_back(id.index);
    topologyDirty_ = true;
}

void Solver::Attach(RopeId id, RopeEnd end, const glm::vec3& target) {
    RopeData* rope = Find(id);
    if (!rope || !Finite(target))
        return;
    Attachment& attachment = rope->ends[int(end)];
    // The game attaches every end again each frame: only a new target disturbs a resting rope.
    if (!attachment.attached || attachment.target != target)
        WakeRope(id.index);
    attachment.attached = true;
    attachment.target = target;
    const int p = end == RopeEnd::Start ? rope->particles.front() : rope->particles.back();
    // Zero inverse mass makes the particle immovable to the constraints. Its position is not
    // touched here, so the end does not jump to the target.
    particles_[size_t(p)].invMass = 0.0f;
}

void Solver::Release(RopeId id, RopeEnd end) {
    RopeData* rope = Find(id);
    if (!rope)
        return;
    if (rope->ends[int(end)].attached)
        WakeRope(id.index);
    rope->ends[int(end)].attached = false;
    const int p = end == RopeEnd::Start ? rope->particles.front() : rope->particles.back();
    // On an end that was never pinned this writes back the value already there, so releasing twice
    // does no harm.
    particles_[size_t(p)].invMass = info_[size_t(p)].freeInvMass;
}

bool Solver::IsAttached(RopeId id, RopeEnd end) const {
    const RopeData* rope = Find(id);
    return rope && rope->ends[int(end)].attached;
}

void Solver::SetEndSlip(RopeId id, RopeEnd end, float length) {
    RopeData* rope = Find(id);
    if (!rope)
        return;
    // Clamped before the comparison, so a negative length on an end without slip wakes nothing.
    // With 0 as the first argument, std::max also turns NaN into 0.
    const float slip = std::max(0.0f, length);
    if (slip != rope->endSlip[int(end)])
        WakeRope(id.index);
    rope->endSlip[int(end)] = slip;
}

std::span<const int> Solver::SolverIndices(RopeId id) const {
    const RopeData* rope = Find(id);
    return rope ? std::span<const int>(rope->particles) : std::span<const int>();
}

float Solver::RestLength(RopeId id) const {
    const RopeData* rope = Find(id);
    return rope ? rope->restLength : 0.0f;
}

float Solver::CurrentLength(RopeId id) const {
    const RopeData* rope = Find(id);
    if (!rope)
        return 0.0f;
    float length = 0.0f;
    // Starts at 1 because each turn measures back to the particle before: 14 particles give 13
    // distances.
    for (size_t k = 1; k < rope->particles.size(); ++k) {
        length += glm::distance(particles_[size_t(rope->particles[k - 1])].position,
                                particles_[size_t(rope->particles[k])].position);
    }
    return length;
}

float Solver::Radius(RopeId id) const {
    const RopeData* rope = Find(id);
    return rope ? rope->radius : 0.0f;
}

ObstacleId Solver::AddObstacle(const ObstacleShape& shape, RopeId ignored) {
    uint32_t index;
    if (!freeObstacles_.empty()) {
        index = freeObstacles_.back();
        freeObstacles_.pop_back();
    } else {
        index = uint32_t(obstacles_.size());
        obstacles_.emplace_back();
    }
    ObstacleData& obstacle = obstacles_[index];
    obstacle.generation += 1;
    obstacle.live = true;
    // Both shapes start equal, so a new obstacle is not swept in from elsewhere; the added flag is
    // what makes it stir resting ropes.
    obstacle.previous = shape;
    obstacle.current = shape;
    obstacle.moving = false;
    obstacle.added = true;
    obstacle.ignoredRope = ignored.IsNull() ? kNoRope : ignored.index;
    // Kept beside the index so that a later rope in the same slot can be told from the one to
    // ignore.
    obstacle.ignoredGeneration = ignored.generation;
    return {index, obstacle.generation};
}

bool Solver::IsValid(ObstacleId id) const {
    return !id.IsNull() && id.index < obstacles_.size() && obstacles_[id.index].live &&
           obstacles_[id.index].generation == id.generation;
}

void Solver::MoveObstacle(ObstacleId id, const ObstacleShape& shape) {
    if (!IsValid(id))
        return;
    ObstacleData& obstacle = obstacles_[id.index];
    obstacle.current = shape;
    // Compared with the previous shape, not the last one given: of several calls before a step the
    // last counts, and moving back to the start clears the flag.
    obstacle.moving = !(obstacle.current == obstacle.previous);
}

void Solver::RemoveObstacle(ObstacleId id) {
    if (!IsValid(id))
        return;
    // Done while the obstacle is still live and before its slot can be handed out again.
    WakePartnersOfObstacle(int(id.index));
    obstacles_[id.index].live = false;
    freeObstacles_.push_back(id.index);
}

bool Solver::IsLive(int particle) const {
    return particle >= 0 && size_t(particle) < info_.size() &&
           info_[size_t(particle)].rope != kNoRope;
}

glm::vec3 Solver::Position(int particle) const {
    return IsLive(particle) ? particles_[size_t(particle)].position : glm::vec3(0.0f);
}

// Writes the position alone: the velocity stays, and a pinned end keeps its target.
bool Solver::SetPosition(int particle, const glm::vec3& position) {
    if (!IsLive(particle) || !Finite(position))
        return false;
    WakeRope(info_[size_t(particle)].rope);
    particles_[size_t(particle)].position = position;
    return true;
}

glm::vec3 Solver::Velocity(int particle) const {
    return IsLive(particle) ? particles_[size_t(particle)].velocity : glm::vec3(0.0f);
}

bool Solver::SetVelocity(int particle, const glm::vec3& velocity) {
    if (!IsLive(particle) || !Finite(velocity))
        return false;
    WakeRope(info_[size_t(particle)].rope);
    particles_[size_t(particle)].velocity = velocity;
    return true;
}

RopeId Solver::ParticleRope(int particle) const {
    if (!IsLive(particle))
        return {};
    // A live particle's rope is live too, since DestroyRope frees its particles, so the slot's
    // present generation is the right one for the id.
    const uint32_t rope = info_[size_t(particle)].rope;
    return {rope, ropes_[rope].generation};
}

}  // namespace engine::rope
