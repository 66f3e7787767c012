// The substeps' passes over every awake particle, several lanes at a time (Simd.h): integration,
// the board, the velocity update and the stray check. Padding lanes hold no particle: they have no
// mass, so the passes leave them where they are, and an infinite stray limit.
#include "engine/rope/Simd.h"
#include "engine/rope/SolverChains.h"

// The passes handle eight-float vectors by value inside themselves only (see Simd.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace engine::rope {
namespace {

using simd::Load;
using simd::Splat;
using simd::Sqrt;
using simd::Store;

// The lanes' arrays as raw pointers, so that stores need not make the compiler read the arrays'
// addresses again.
struct LanePointers {
    float* x;
    float* y;
    float* z;
    float* previousX;
    float* previousY;
    float* previousZ;
    float* velocityX;
    float* velocityY;
    float* velocityZ;
    const float* invMass;
    const float* radius;
    const float* baseY;
    explicit LanePointers(ChainLanes& l)
        : x(l.x.data()),
          y(l.y.data()),
          z(l.z.data()),
          previousX(l.previousX.data()),
          previousY(l.previousY.data()),
          previousZ(l.previousZ.data()),
          velocityX(l.velocityX.data()),
          velocityY(l.velocityY.data()),
          velocityZ(l.velocityZ.data()),
          invMass(l.invMass.data()),
          radius(l.radius.data()),
          baseY(l.baseY.data()) {}
};

int LaneCount(const ChainLanes& lanes) {
    return int(lanes.particle.size());
}

// The XPBD velocity update, v = (x - previous) / h, written as the integrated velocity plus what
// the constraints moved the particle: integration put it at previous + v h (the same rounding as
// then, so a particle no constraint touched keeps v exactly), the constraints moved it on to x.
//
// Differencing positions alone loses gravity's pull, g h^2 a substep, in the rounding of the
// position: at 64 substeps that is 7e-7 units, below the spacing of floats at a height of 10,
// and a rope there did not fall. The velocity integrated substep by substep keeps every g h, and
// only the constraints' corrections pass through a difference of positions (of offsets from the
// particles' bases, SolverChains.h, so that the difference is not rounded to the position's
// magnitude either).
template <class F>
[[gnu::always_inline]] inline F VelocityAfterSubstep(F x, F previous, F v, float h,
                                                     float inverseH) {
    return v + (x - (previous + v * h)) * inverseH;
}

}  // namespace

void Integrate(ChainLanes& lanes, const glm::vec3& gravityStep, float keep, float h,
               bool velocitiesFromMotion) {
    const LanePointers l(lanes);
    const float inverseH = 1.0f / h;
    const int n = LaneCount(lanes);
    simd::RunLanes([&]<class F>() {
        for (int i = 0; i < n; i += simd::kWidth<F>) {
            const auto free = Load<F>(l.invMass + i) != 0.0f;
            const F x = Load<F>(l.x + i), y = Load<F>(l.y + i), z = Load<F>(l.z + i);
            const F oldX = Load<F>(l.velocityX + i), oldY = Load<F>(l.velocityY + i),
                    oldZ = Load<F>(l.velocityZ + i);
            F vx = oldX, vy = oldY, vz = oldZ;
            if (velocitiesFromMotion) {
                const F px = Load<F>(l.previousX + i), py = Load<F>(l.previousY + i),
                        pz = Load<F>(l.previousZ + i);
                const F ex = VelocityAfterSubstep(x, px, oldX, h, inverseH);
                const F ey = VelocityAfterSubstep(y, py, oldY, h, inverseH);
                const F ez = VelocityAfterSubstep(z, pz, oldZ, h, inverseH);
                // Pinned particles move by their path, not by a velocity: theirs is their motion.
                vx = free ? ex : (x - px) * inverseH;
                vy = free ? ey : (y - py) * inverseH;
                vz = free ? ez : (z - pz) * inverseH;
            }
            const F nx = (vx + gravityStep.x) * keep;
            const F ny = (vy + gravityStep.y) * keep;
            const F nz = (vz + gravityStep.z) * keep;
            Store(l.velocityX + i, free ? nx : vx);
            Store(l.velocityY + i, free ? ny : vy);
            Store(l.velocityZ + i, free ? nz : vz);
            Store(l.previousX + i, x);
            Store(l.previousY + i, y);
            Store(l.previousZ + i, z);
            Store(l.x + i, free ? x + nx * h : x);
            Store(l.y + i, free ? y + ny * h : y);
            Store(l.z + i, free ? z + nz * h : z);
        }
    });
}

void ApplyBoard(ChainLanes& lanes, const BoardContact& board) {
    const LanePointers l(lanes);
    const int n = LaneCount(lanes);
    simd::RunLanes([&]<class F>() {
        for (int i = 0; i < n; i += simd::kWidth<F>) {
            // The offset is taken from the board's height over the particle's base, not from a
            // position rounded to its whole height.
            const F y = Load<F>(l.y + i);
            const F penetration = (board.height - Load<F>(l.baseY + i)) + Load<F>(l.radius + i) - y;
            // Written as the negations of the skips, so that a NaN is treated as the one-particle
            // code treats it.
            const auto touches = ~((Load<F>(l.invMass + i) == 0.0f) | (penetration <= 0.0f));
            if (!simd::Any(touches))
                continue;
            const F x = Load<F>(l.x + i), z = Load<F>(l.z + i);
            const F lifted = y + penetration;
            // The slip along the board: the substep's motion without its component along the
            // normal (0, 1, 0), spelled out as the general form computes it.
            const F dx = x - Load<F>(l.previousX + i);
            const F dy = lifted - Load<F>(l.previousY + i);
            const F dz = z - Load<F>(l.previousZ + i);
            const F along = dx * 0.0f + dy * 1.0f + dz * 0.0f;
            const F tx = dx - along * 0.0f;
            const F ty = dy - along * 1.0f;
            const F tz = dz - along * 0.0f;
            // Position-based Coulomb friction, as FrictionCorrection does it.
            const F slipSq = tx * tx + ty * ty + tz * tz;
            const F stick = board.staticFriction * penetration;
            const auto sticks = slipSq <= stick * stick;
            const F shortened = board.dynamicFriction * penetration / Sqrt(slipSq);
            const F share = 1.0f < shortened ? Splat<F>(1.0f) : shortened;
            const F cx = sticks ? tx : tx * share;
            const F cy = sticks ? ty : ty * share;
            const F cz = sticks ? tz : tz * share;
            Store(l.x + i, touches ? x - cx : x);
            Store(l.y + i, touches ? lifted - cy : y);
            Store(l.z + i, touches ? z - cz : z);
        }
    });
}

void VelocitiesAfterSubstep(ChainLanes& lanes, float h) {
    const LanePointers l(lanes);
    const float inverseH = 1.0f / h;
    const int n = LaneCount(lanes);
    simd::RunLanes([&]<class F>() {
        for (int i = 0; i < n; i += simd::kWidth<F>) {
            const auto free = Load<F>(l.invMass + i) != 0.0f;
            const F x = Load<F>(l.x + i), y = Load<F>(l.y + i), z = Load<F>(l.z + i);
            const F px = Load<F>(l.previousX + i), py = Load<F>(l.previousY + i),
                    pz = Load<F>(l.previousZ + i);
            const F vx = Load<F>(l.velocityX + i), vy = Load<F>(l.velocityY + i),
                    vz = Load<F>(l.velocityZ + i);
            Store(l.velocityX + i,
                  free ? VelocityAfterSubstep(x, px, vx, h, inverseH) : (x - px) * inverseH);
            Store(l.velocityY + i,
                  free ? VelocityAfterSubstep(y, py, vy, h, inverseH) : (y - py) * inverseH);
            Store(l.velocityZ + i,
                  free ? VelocityAfterSubstep(z, pz, vz, h, inverseH) : (z - pz) * inverseH);
        }
    });
}

bool AnyStray(const ChainLanes& lanes) {
    const int n = LaneCount(lanes);
    bool any = false;
    simd::RunLanes([&]<class F>() {
        decltype(F{} < F{}) strays{};
        for (int i = 0; i < n; i += simd::kWidth<F>) {
            const F dx = Load<F>(lanes.x.data() + i) - Load<F>(lanes.originX.data() + i);
            const F dy = Load<F>(lanes.y.data() + i) - Load<F>(lanes.originY.data() + i);
            const F dz = Load<F>(lanes.z.data() + i) - Load<F>(lanes.originZ.data() + i);
            const F limit = Load<F>(lanes.strayLimit.data() + i);
            strays |= dx * dx + dy * dy + dz * dz > limit * limit;
        }
        any = simd::Any(strays);
    });
    return any;
}

}  // namespace engine::rope
