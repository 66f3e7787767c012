#pragma once
// The awake ropes laid out for constraint projection four constraints at a time.
//
// Ropes are chained one after another into slots, each rope starting at a multiple of
// kChainGroups, with unused slots (padding) between them. Slot s sits at lane
// (s % kChainGroups) * count + s / kChainGroups, x, y and z in separate arrays. Stretch colours
// repeat every 2 particles along a rope and bending colours every 3, so with 6 groups every
// colour is a few runs of constraints whose particles lie in consecutive lanes of fixed groups
// (the even segments, for one, join group 0 to group 1, 2 to 3 and 4 to 5), and four
// neighbouring constraints of a colour are four neighbouring lanes. The solver copies the awake
// particles' positions into the lanes before projecting and back afterwards.
//
// Projection gives bit for bit what projecting the constraints one at a time gives: the
// constraints of a colour share no particle, and each lane does the same float operations in the
// same order as the one-at-a-time code would.

#include <vector>

namespace engine::rope {

// Each rope starts at a multiple of this slot, so that its first stretch and its first bending
// constraint fall in colour 0.
constexpr int kChainGroups = 6;

struct ChainLanes {
    // Lanes per group: a multiple of 4, the last 4 of every group padding, so that a colour
    // reading one lane ahead never reaches into the next group.
    int count = 0;
    std::vector<int> particle;  // solver index by lane; -1 for padding
    std::vector<float> x, y, z, invMass;
    // The stretch constraint and the bending triple whose first particle is in the lane; the
    // inverse denominator is 0 where there is none (padding, a rope's last particles, every
    // particle pinned).
    std::vector<float> stretchRest, stretchCompliance, stretchInverseDenominator, stretchLambda;
    std::vector<float> bendCompliance, bendInverseDenominator, bendLambda;
};

// The lane of `slot`.
inline int LaneOf(const ChainLanes& lanes, int slot) {
    return slot % kChainGroups * lanes.count + slot / kChainGroups;
}

// One substep's pass over every stretch constraint (two colours) or every bending triple (three
// colours), for substeps of length h.
void ProjectStretch(ChainLanes& lanes, float h);
void ProjectBending(ChainLanes& lanes, float h);

}  // namespace engine::rope
