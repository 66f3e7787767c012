// The substeps' passes over every awake particle, four lanes at a time: integration, the board,
// the velocity update and the stray check. Padding lanes hold no particle: they have no mass, so
// the passes leave them where they are, and an infinite stray limit.
#include "engine/rope/Simd.h"
#include "engine/rope/SolverChains.h"

namespace engine::rope {
namespace {

using simd::Float4;
using simd::Load;
using simd::Mask4;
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
          radius(l.radius.data()) {}
};

int LaneCount(const ChainLanes& lanes) {
    return int(lanes.particle.size());
}

}  // namespace

ENGINE_ROPE_LANE_PASS void Integrate(ChainLanes& lanes, const glm::vec3& gravityStep, float keep,
                                     float h, bool velocitiesFromMotion) {
    const LanePointers l(lanes);
    const float inverseH = 1.0f / h;
    const int n = LaneCount(lanes);
    for (int i = 0; i < n; i += 4) {
        const Mask4 free = Load(l.invMass + i) != 0.0f;
        const Float4 x = Load(l.x + i), y = Load(l.y + i), z = Load(l.z + i);
        const Float4 oldX = Load(l.velocityX + i), oldY = Load(l.velocityY + i),
                     oldZ = Load(l.velocityZ + i);
        Float4 vx = oldX, vy = oldY, vz = oldZ;
        if (velocitiesFromMotion) {
            vx = (x - Load(l.previousX + i)) * inverseH;
            vy = (y - Load(l.previousY + i)) * inverseH;
            vz = (z - Load(l.previousZ + i)) * inverseH;
        }
        vx = (vx + gravityStep.x) * keep;
        vy = (vy + gravityStep.y) * keep;
        vz = (vz + gravityStep.z) * keep;
        Store(l.velocityX + i, free ? vx : oldX);
        Store(l.velocityY + i, free ? vy : oldY);
        Store(l.velocityZ + i, free ? vz : oldZ);
        Store(l.previousX + i, x);
        Store(l.previousY + i, y);
        Store(l.previousZ + i, z);
        Store(l.x + i, free ? x + vx * h : x);
        Store(l.y + i, free ? y + vy * h : y);
        Store(l.z + i, free ? z + vz * h : z);
    }
}

ENGINE_ROPE_LANE_PASS void ApplyBoard(ChainLanes& lanes, const BoardContact& board) {
    const LanePointers l(lanes);
    const int n = LaneCount(lanes);
    for (int i = 0; i < n; i += 4) {
        const Float4 y = Load(l.y + i);
        const Float4 penetration = board.height + Load(l.radius + i) - y;
        // Written as the negations of the skips, so that a NaN is treated as the one-particle
        // code treats it.
        const Mask4 touches = ~((Load(l.invMass + i) == 0.0f) | (penetration <= 0.0f));
        if (!simd::Any(touches))
            continue;
        const Float4 x = Load(l.x + i), z = Load(l.z + i);
        const Float4 lifted = y + penetration;
        // The slip along the board: the substep's motion without its component along the
        // normal (0, 1, 0), spelled out as the general form computes it.
        const Float4 dx = x - Load(l.previousX + i);
        const Float4 dy = lifted - Load(l.previousY + i);
        const Float4 dz = z - Load(l.previousZ + i);
        const Float4 along = dx * 0.0f + dy * 1.0f + dz * 0.0f;
        const Float4 tx = dx - along * 0.0f;
        const Float4 ty = dy - along * 1.0f;
        const Float4 tz = dz - along * 0.0f;
        // Position-based Coulomb friction, as FrictionCorrection does it.
        const Float4 slipSq = tx * tx + ty * ty + tz * tz;
        const Float4 stick = board.staticFriction * penetration;
        const Mask4 sticks = slipSq <= stick * stick;
        const Float4 shortened = board.dynamicFriction * penetration / Sqrt(slipSq);
        const Float4 one = Float4{} + 1.0f;
        const Float4 share = 1.0f < shortened ? one : shortened;
        const Float4 cx = sticks ? tx : tx * share;
        const Float4 cy = sticks ? ty : ty * share;
        const Float4 cz = sticks ? tz : tz * share;
        Store(l.x + i, touches ? x - cx : x);
        Store(l.y + i, touches ? lifted - cy : y);
        Store(l.z + i, touches ? z - cz : z);
    }
}

ENGINE_ROPE_LANE_PASS void VelocitiesFromMotion(ChainLanes& lanes, float inverseH) {
    const LanePointers l(lanes);
    const int n = LaneCount(lanes);
    for (int i = 0; i < n; i += 4) {
        Store(l.velocityX + i, (Load(l.x + i) - Load(l.previousX + i)) * inverseH);
        Store(l.velocityY + i, (Load(l.y + i) - Load(l.previousY + i)) * inverseH);
        Store(l.velocityZ + i, (Load(l.z + i) - Load(l.previousZ + i)) * inverseH);
    }
}

ENGINE_ROPE_LANE_PASS bool AnyStray(const ChainLanes& lanes) {
    const int n = LaneCount(lanes);
    Mask4 strays{};
    for (int i = 0; i < n; i += 4) {
        const Float4 dx = Load(lanes.x.data() + i) - Load(lanes.originX.data() + i);
        const Float4 dy = Load(lanes.y.data() + i) - Load(lanes.originY.data() + i);
        const Float4 dz = Load(lanes.z.data() + i) - Load(lanes.originZ.data() + i);
        const Float4 limit = Load(lanes.strayLimit.data() + i);
        strays |= dx * dx + dy * dy + dz * dz > limit * limit;
    }
    return simd::Any(strays);
}

}  // namespace engine::rope
