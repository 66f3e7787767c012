#pragma once
// The awake ropes laid out for the substeps, several particles or constraints at a time.
//
// Ropes are chained one after another into slots, each rope starting at a multiple of
// kChainGroups, with unused slots (padding) between them. Slot s sits at lane
// (s % kChainGroups) * count + s / kChainGroups, x, y and z in separate arrays. Stretch colours
// repeat every 2 particles along a rope and bending colours every 3, so with 6 groups every
// colour is a few runs of constraints whose particles lie in consecutive lanes of fixed groups
// (the even segments, for one, join group 0 to group 1, 2 to 3 and 4 to 5), and four
// neighbouring constraints of a colour are neighbouring lanes.
//
// For the length of a step the lanes are where the awake particles' state lives: the solver
// copies it in once the step's candidates are found and out once the substeps are done, and
// integration, the board, the stray check and the velocity update run over the lanes several at
// a time (Simd.h), while obstacle and particle contacts reach their particles' lanes one by one.
//
// Every pass gives bit for bit what working one particle or one constraint at a time gives: the
// constraints of a colour share no particle, and each lane does the same float operations in the
// same order as the one-at-a-time code would.

#include <glm/vec3.hpp>
#include <vector>

namespace engine::rope {

// Each rope starts at a multiple of this slot, so that its first stretch and its first bending
// constraint fall in colour 0.
constexpr int kChainGroups = 6;
// Lanes are worked on up to this many at a time: every group's lane count is a multiple of it.
constexpr int kLaneWidth = 8;

// Lanes per group for a chain of `slots` slots: at least one lane of padding at the end of every
// group, so that the last slot of every group has no constraint.
inline int LanesPerGroup(int slots) {
    const int used = (slots + kChainGroups - 1) / kChainGroups;
    return (used + 1 + kLaneWidth - 1) / kLaneWidth * kLaneWidth;
}

struct ChainLanes {
    // Lanes per group (LanesPerGroup).
    int count = 0;
    std::vector<int> particle;  // solver index by lane; -1 for padding
    std::vector<float> x, y, z, invMass;
    // Where the particle was at the start of the substep, its velocity and radius.
    std::vector<float> previousX, previousY, previousZ;
    std::vector<float> velocityX, velocityY, velocityZ;
    std::vector<float> radius;
    // Where its contact candidates were found, and how far it may get from there before they go
    // stale (infinite in padding).
    std::vector<float> originX, originY, originZ, strayLimit;
    // The stretch constraint and the bending triple whose first particle is in the lane; the
    // inverse denominator is 0 where there is none (padding, a rope's last particles, every
    // particle pinned).
    std::vector<float> stretchRest, stretchCompliance, stretchInverseDenominator, stretchLambda;
    std::vector<float> bendCompliance, bendInverseDenominator, bendLambda;

    glm::vec3 Position(int lane) const {
        return {x[size_t(lane)], y[size_t(lane)], z[size_t(lane)]};
    }
    void SetPosition(int lane, const glm::vec3& p) {
        x[size_t(lane)] = p.x;
        y[size_t(lane)] = p.y;
        z[size_t(lane)] = p.z;
    }
    glm::vec3 Previous(int lane) const {
        return {previousX[size_t(lane)], previousY[size_t(lane)], previousZ[size_t(lane)]};
    }
};

// The lane of `slot`.
inline int LaneOf(const ChainLanes& lanes, int slot) {
    return slot % kChainGroups * lanes.count + slot / kChainGroups;
}

// One substep's pass over every stretch constraint (two colours) or every bending triple (three
// colours), for substeps of length h.
void ProjectStretch(ChainLanes& lanes, float h);
void ProjectBending(ChainLanes& lanes, float h);

// Moves every particle that is not pinned by its velocity over a substep of length h, after
// gravity (its velocity change over the substep) and damping (the share of velocity kept). After
// the first substep the velocity is taken from the last substep's motion (the XPBD velocity
// update, folded into this pass). Every particle's previous position becomes its current one.
void Integrate(ChainLanes& lanes, const glm::vec3& gravityStep, float keep, float h,
               bool velocitiesFromMotion);

// Lifts particles that are not pinned out of the board y = height, with friction against the
// motion they made along it in this substep.
struct BoardContact {
    float height;
    float staticFriction;
    float dynamicFriction;
};
void ApplyBoard(ChainLanes& lanes, const BoardContact& board);

// Velocities from the motion of the substep of length 1 / inverseH that just ended.
void VelocitiesFromMotion(ChainLanes& lanes, float inverseH);

// True when some particle is farther from where its candidates were found than its stray limit.
bool AnyStray(const ChainLanes& lanes);

}  // namespace engine::rope
