// Changing a rope's length: particles are inserted or removed at the cursor, the rest length is
// shared equally between the segments, and the rope's particles are laid out again along its
// current shape at equal spacing.
//
// Sharing the rest length equally, rather than letting the cursor's segment alone take up the
// change until it splits, keeps every segment near the nominal spacing at all times: a single
// long segment would leave a gap another rope could slip through, and a single short one would
// make the rope kink at the cursor.
//
// Laying the particles out again matters as much. A new particle placed in the middle of the
// cursor's segment squeezes that segment to half its length (and a pin dragged at 12 units a
// second adds two or three particles a step, squeezing it to a third); the constraints then
// push the particles apart within a substep, and in position-based dynamics every such
// correction turns into velocity: the rope whips and stays stretched for several steps. Spread
// over the whole rope the same change is a few per cent per segment, and the rope keeps its
// shape, its particles sliding along it a fraction of a spacing, as a rope paid out at the
// cursor does.
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/rope/RopePath.h"
#include "engine/rope/Solver.h"

namespace engine::rope {
namespace {

// The particle count only changes once the shared segment length strays this far (as a fraction
// of the nominal spacing) from nominal, so that a length hovering around a boundary does not add
// and remove a particle on alternate frames.
constexpr float kSegmentTolerance = 0.1f;
constexpr int kMaxSegments = 4096;

// The segment (index of its first particle) at the cursor for a rope of `segments` segments.
int CursorSegment(const Cursor& cursor, int segments) {
    const float at = std::clamp(cursor.cursorMu, 0.0f, 1.0f) * float(segments);
    const int k = cursor.direction ? int(std::floor(at)) : int(std::ceil(at)) - 1;
    return std::clamp(k, 0, segments - 1);
}

// Arc lengths along a polyline, for reading it (or values kept at its points) at a fraction of
// its length.
class PolylineWalk {
public:
    explicit PolylineWalk(std::span<const glm::vec3> line) : arc_(line.size(), 0.0f) {
        for (size_t k = 1; k < line.size(); ++k) {
            arc_[k] = arc_[k - 1] + glm::distance(line[k - 1], line[k]);
        }
    }
    // `values` holds one value per point of the polyline.
    glm::vec3 At(std::span<const glm::vec3> values, float fraction) const {
        const float target = arc_.back() * fraction;
        const auto upper = std::upper_bound(arc_.begin() + 1, arc_.end() - 1, target);
        const size_t k = size_t(upper - arc_.begin()) - 1;
        const float length = arc_[k + 1] - arc_[k];
        const float t = length > 0.0f ? std::clamp((target - arc_[k]) / length, 0.0f, 1.0f) : 0.0f;
        return glm::mix(values[k], values[k + 1], t);
    }

private:
    std::vector<float> arc_;
};

}  // namespace

void Solver::InsertParticle(RopeData& rope, uint32_t ropeIndex, const Cursor& cursor) {
    const int segments = int(rope.particles.size()) - 1;
    const int k = CursorSegment(cursor, segments);
    const int sourceOrder =
        int(std::lround(std::clamp(cursor.sourceMu, 0.0f, 1.0f) * float(segments)));
    const ParticleInfo source = info_[size_t(rope.particles[size_t(sourceOrder)])];
    const float radius = particles_[size_t(rope.particles[size_t(sourceOrder)])].radius;
    // The new particle takes its size and mass from the source particle; where it goes is left
    // to RelayParticles.
    const int p = AllocateParticle();
    particles_[size_t(p)].radius = radius;
    particles_[size_t(p)].invMass = source.freeInvMass;
    info_[size_t(p)] = {ropeIndex, k + 1, source.freeInvMass};
    rope.particles.insert(rope.particles.begin() + k + 1, p);
}

bool Solver::RemoveParticle(RopeData& rope, const Cursor& cursor) {
    const int segments = int(rope.particles.size()) - 1;
    if (segments < 2)
        return false;
    const int k = CursorSegment(cursor, segments);
    // Of the cursor segment's two particles, the one on the cursor's side, unless it is an end.
    int order = cursor.direction ? k + 1 : k;
    if (order == 0)
        order = 1;
    if (order == segments)
        order = segments - 1;
    FreeParticle(rope.particles[size_t(order)]);
    rope.particles.erase(rope.particles.begin() + order);
    return true;
}

void Solver::RelayParticles(const RopeData& rope, std::span<const glm::vec3> positions,
                            std::span<const glm::vec3> velocities) {
    const std::vector<glm::vec3> line = RopeLayout(positions, rope.restLength, Up());
    const PolylineWalk alongLine(line);
    const PolylineWalk alongOld(positions);
    const size_t n = rope.particles.size() - 1;
    for (size_t i = 0; i <= n; ++i) {
        const float fraction = float(i) / float(n);
        ParticleState& s = particles_[size_t(rope.particles[i])];
        s.position = alongLine.At(line, fraction);
        s.velocity = alongOld.At(velocities, fraction);
    }
    // The ends stay exactly where they were.
    particles_[size_t(rope.particles.front())].position = positions.front();
    particles_[size_t(rope.particles.back())].position = positions.back();
}

bool Solver::ChangeLength(RopeId id, float length, const Cursor& cursor) {
    RopeData* rope = Find(id);
    if (!rope || !(length > 0.0f) || !std::isfinite(length))
        return false;
    // The game's length control asks every frame; an unchanged length must not cost a rebuild
    // of the constraints at the next step.
    if (length == rope->restLength)
        return true;
    int segments = int(rope->particles.size()) - 1;
    if (std::abs(length / float(segments) - rope->spacing) > kSegmentTolerance * rope->spacing) {
        const int wanted = std::clamp(int(std::lround(length / rope->spacing)), 1, kMaxSegments);
        if (wanted != segments) {
            std::vector<glm::vec3> positions;
            std::vector<glm::vec3> velocities;
            for (int p : rope->particles) {
                positions.push_back(particles_[size_t(p)].position);
                velocities.push_back(particles_[size_t(p)].velocity);
            }
            for (; segments < wanted; ++segments) InsertParticle(*rope, id.index, cursor);
            while (segments > wanted && RemoveParticle(*rope, cursor)) --segments;
            rope->restLength = length;
            RelayParticles(*rope, positions, velocities);
        }
    }
    rope->restLength = length;
    WakeRope(id.index);
    topologyDirty_ = true;
    return true;
}

}  // namespace engine::rope
