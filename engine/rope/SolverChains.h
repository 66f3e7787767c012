#pragma once
// The awake ropes laid out for the substeps, several particles or constraints at a time.
//
// Ropes are chained one after another into slots, each rope starting at a multiple of
// kChainGroups, with unused slots (padding) between them. Slot s sits at lane
// (s % kChainGroups) * count + s / kChainGroups, x, y and z in separate arrays. Bending colours
// repeat every 3 particles along a rope, so with 6 groups every colour is a few runs of
// constraints whose particles lie in consecutive lanes of fixed groups, and four neighbouring
// constraints of a colour are neighbouring lanes. (Stretch is solved along each rope instead:
// SolveStretch below.)
//
// For the length of a step the lanes are where the awake particles' state lives: the solver
// copies it in once the step's candidates are found and out once the substeps are done, and
// integration, the board, the stray check and the velocity update run over the lanes several at
// a time (Simd.h), while obstacle and particle contacts reach their particles' lanes one by one.
//
// Positions in the lanes are relative to each particle's base, where it was when its state was
// copied in (normally the start of the step): x, y, z, previous and origin are offsets from the
// base, and every pass works on offsets and on differences of bases, never on a position rounded
// to its full magnitude. A substep moves a resting particle by about g h^2 (7e-7 units at 64
// substeps), less than the spacing of floats 10 units up (1e-6), and each correction rounded to
// that spacing came back as a velocity kick of ulp(x) / h, which the damping could not absorb: a
// hanging rope never came to rest at 32 substeps, nor 30 units up at 8. Offsets of a step's motion
// keep its rounding at ulp(motion), and the only rounding to the full magnitude left is one per
// step, as the state is copied out. Rejected: doubles in the lanes (half the lanes per
// instruction in every pass), one origin per rope (a rope 2 units up still rounds at 2e-7, and
// failed at 32 substeps), and each projection's correction kept apart from the position (the
// constraints would still read the rounded positions and correct the rounding).
//
// Every pass gives bit for bit what working one particle or one constraint at a time gives: the
// constraints of a colour share no particle, and each lane does the same float operations in the
// same order as the one-at-a-time code would.

#include <glm/vec3.hpp>
#include <vector>

namespace engine::rope {

// Each rope starts at a multiple of this slot, so that its first bending triple falls in colour 0.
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
    // The particle's base (see the top of this file), and its offset from there.
    std::vector<float> baseX, baseY, baseZ;
    std::vector<float> x, y, z, invMass;
    // Its offset at the start of the substep, its velocity and radius.
    std::vector<float> previousX, previousY, previousZ;
    std::vector<float> velocityX, velocityY, velocityZ;
    std::vector<float> radius;
    // Where its contact candidates were found (an offset), and how far it may get from there
    // before they go stale (infinite in padding).
    std::vector<float> originX, originY, originZ, strayLimit;
    // The bending triple whose first particle is in the lane; the inverse denominator is 0 where
    // there is none (padding, a rope's last two particles, every particle pinned). Its bases'
    // share of the middle particle's offset from the triple's centroid, (2 b - a - c) / 3 of the
    // bases (SetBendBases).
    std::vector<float> bendCompliance, bendInverseDenominator, bendLambda;
    std::vector<float> bendBaseX, bendBaseY, bendBaseZ;

    glm::vec3 Base(int lane) const {
        return {baseX[size_t(lane)], baseY[size_t(lane)], baseZ[size_t(lane)]};
    }
    glm::vec3 Offset(int lane) const {
        return {x[size_t(lane)], y[size_t(lane)], z[size_t(lane)]};
    }
    void SetOffset(int lane, const glm::vec3& p) {
        x[size_t(lane)] = p.x;
        y[size_t(lane)] = p.y;
        z[size_t(lane)] = p.z;
    }
    // The position, rounded to its full magnitude: for what needs it whole (an obstacle's
    // distance), never to be written back.
    glm::vec3 Position(int lane) const { return Base(lane) + Offset(lane); }
    void SetPosition(int lane, const glm::vec3& p) { SetOffset(lane, p - Base(lane)); }
    glm::vec3 PreviousOffset(int lane) const {
        return {previousX[size_t(lane)], previousY[size_t(lane)], previousZ[size_t(lane)]};
    }
};

// The bending triples' share of their bases (bendBase), from the lanes' bases.
void SetBendBases(ChainLanes& lanes);

// The lane of `slot`.
inline int LaneOf(const ChainLanes& lanes, int slot) {
    return slot % kChainGroups * lanes.count + slot / kChainGroups;
}

// One substep's pass over every bending triple (three colours), for substeps of length h.
void ProjectBending(ChainLanes& lanes, float h);

// The stretch constraints of the chained ropes, solved directly along each rope.
//
// A rope's stretch constraints C_k = |x_{k+1} - x_k| - rest form a chain: each shares a particle
// with its two neighbours only, so the linearised system of one XPBD iteration,
//     (J W J^T + alpha / h^2) dlambda = -C - alpha / h^2 lambda,
// is tridiagonal (diagonal w_k + w_{k+1} + alpha / h^2, off-diagonal -w_{k+1} n_k . n_{k+1}) and
// is solved exactly, in one forward elimination and one back substitution along the rope (the
// Thomas algorithm; the matrix is symmetric positive definite, so it needs no pivoting). One
// iteration then meets every stretch constraint to first order at once, however long the rope:
// what is left is second order in the substep's motion.
//
// Why: Gauss-Seidel, one constraint at a time, moves a correction one segment along the rope per
// pass, so a rope of N segments hung from its ends keeps a stretch of about
// 0.44 g h^2 N^2 / (L iterations): 7 per mille at 40 particles, 15 at 80, sagging 2-5% deeper
// than the catenary. Rejected: more stretch iterations (the error falls only as 1 / iterations,
// and would need about 4 for 40 particles and 15 for 80, each costing as much as the whole pass);
// long-range attachments (tethers from each particle to its pins: they hold only ropes hanging
// nearly straight from a pin, and a rope lying slack between two pins never reaches them); and a
// direct solve of the whole rope with bending (a banded system of five diagonals per axis, for a
// soft constraint that Gauss-Seidel already meets well).
//
// Ropes are solved kStretchBundle at a time, one rope per lane: bundle b holds the chained ropes
// b * kStretchBundle onwards, row r the r-th particle of each (and the constraint from it to the
// next), padded past a rope's end with rows that hold no constraint. Every lane does the same
// float operations in the same order as solving its rope alone.
constexpr int kStretchBundle = kLaneWidth;

// The direct stretch solve's step is damped (Levenberg-Marquardt): each constraint's own
// diagonal w_k + w_{k+1} is taken (kStretchDamping + |C_k| / length_k) times over, the right-hand
// side as it is. A rope that is nearly straight between pins makes the system nearly singular:
// compressed (it buckles), the undamped Newton step bows it out by the compression divided by its
// curvature, far beyond any segment's length (a rope paid out by a dragged pin had segments twice
// their length); pinned farther apart than its length, the constraints cannot all be met, and the
// step through the nearly null mode (every segment shortened alike) pulled the slight sag of each
// substep through the straight line and out the other side, more each substep, until the rope
// hung bowed 8% longer than the distance between its pins.
//
// Through such a mode the damped step moves a particle by about |C| / (2 mu) times the kink it
// straightens, over a segment of length l: with mu at least the constraint's own strain |C| / l,
// less than half the kink, so it never overshoots, however far the pins are apart. A rope that
// meets its constraints (strains of g h^2 / l, 4e-4 in the game) keeps the fixed 1%, with which
// the modes it meets by moving along itself are still met to within about 1% a substep: a hanging
// rope of 40 particles keeps 0.15 per mille of stretch (undamped 0.0002, Gauss-Seidel 7.4), 80
// particles 0.3 per mille. Rejected: a larger fixed damping (ten times it left ten times the
// stretch on every rope, and an over-stretched rope needed about twenty times), and dropping the
// last pivot of the elimination when small (the null mode is spread over the whole rope, not held
// in one row, and a compressed rope's nearly null mode is not the last row's).
constexpr float kStretchDamping = 1.01f;

struct StretchBundles {
    // Bundle b's rows are rows [first[b], first[b + 1]); a row is kStretchBundle entries.
    std::vector<int> first;
    std::vector<int> lane;         // the particle's lane in ChainLanes; -1 past its rope's end
    std::vector<float> invMass;    // the particle's
    std::vector<float> rest;       // the constraint from this row's particle to the next row's
    std::vector<float> compliance;
    std::vector<float> exists;     // 1 where that constraint exists, 0 otherwise
    std::vector<float> lambda;
    // The next row's particle's base less this row's (SetStretchBases).
    std::vector<float> baseDx, baseDy, baseDz;
    // Scratch for the solve: positions, the constraints' directions, the elimination's
    // sub-diagonal, inverse pivots and right-hand sides.
    std::vector<float> x, y, z, nx, ny, nz, sub, inversePivot, rhs;

    int Bundles() const { return int(first.size()) - 1; }
    // Sizes every row array for `rows` rows, all zero (lanes -1).
    void Resize(int rows);
};

// The bundles' differences of bases, from the lanes' bases.
void SetStretchBases(const ChainLanes& lanes, StretchBundles& bundles);

// One iteration of the direct stretch solve, over every bundle, for substeps of length h.
void SolveStretch(ChainLanes& lanes, StretchBundles& bundles, float h);

// Moves every particle that is not pinned by its velocity over a substep of length h, after
// gravity (its velocity change over the substep) and damping (the share of velocity kept). After
// the first substep the velocity is first brought up to date with what the last substep's
// constraints did (VelocitiesAfterSubstep, folded into this pass). Every particle's previous
// position becomes its current one.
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

// The XPBD velocity update after the substep of length h that just ended: the velocity the
// particle was integrated with plus its constraints' correction over h (pinned particles: their
// motion over h).
void VelocitiesAfterSubstep(ChainLanes& lanes, float h);

// True when some particle is farther from where its candidates were found than its stray limit.
bool AnyStray(const ChainLanes& lanes);

}  // namespace engine::rope
