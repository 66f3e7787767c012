// Stretch and bending projection over the chained lanes, four constraints at a time.
#include "engine/rope/SolverChains.h"

#include "engine/rope/Simd.h"

namespace engine::rope {
namespace {

using simd::Float4;
using simd::Load;
using simd::Mask4;
using simd::Sqrt;
using simd::Store;

// Below this a constraint's gradient is not defined; the constraint is skipped for the substep.
constexpr float kDegenerateLengthSq = 1e-14f;

// One run of stretch constraints: lanes a + i and b + i, i < n (a multiple of 4). Raw pointers,
// so that the stores need not make the compiler read the arrays' addresses again.
ENGINE_ROPE_LANE_PASS void StretchRun(ChainLanes& l, int a, int b, int n, float inverseHSq) {
    float* const x = l.x.data();
    float* const y = l.y.data();
    float* const z = l.z.data();
    float* const lambdas = l.stretchLambda.data();
    const float* const w = l.invMass.data();
    const float* const rest = l.stretchRest.data();
    const float* const compliances = l.stretchCompliance.data();
    const float* const inverseDenominators = l.stretchInverseDenominator.data();
    for (int i = 0; i < n; i += 4) {
        const int ia = a + i;
        const int ib = b + i;
        const Float4 ax = Load(x + ia), ay = Load(y + ia), az = Load(z + ia);
        const Float4 bx = Load(x + ib), by = Load(y + ib), bz = Load(z + ib);
        const Float4 dx = ax - bx, dy = ay - by, dz = az - bz;
        const Float4 lengthSq = dx * dx + dy * dy + dz * dz;
        const Float4 inverseDenominator = Load(inverseDenominators + ia);
        const Mask4 active = ~((lengthSq < kDegenerateLengthSq) | (inverseDenominator == 0.0f));
        const Float4 inverseLength = 1.0f / Sqrt(lengthSq);
        const Float4 C = lengthSq * inverseLength - Load(rest + ia);
        const Float4 rigid = -C * inverseDenominator;
        // Rigid constraints (no compliance) are plain PBD and keep no multiplier.
        const Float4 compliance = Load(compliances + ia);
        const Float4 lambda = Load(lambdas + ia);
        const Mask4 compliant = compliance != 0.0f;
        const Float4 delta =
            compliant ? rigid - compliance * inverseHSq * lambda * inverseDenominator : rigid;
        Store(lambdas + ia, (active & compliant) ? lambda + delta : lambda);
        const Float4 scale = delta * inverseLength;
        const Float4 wa = Load(w + ia), wb = Load(w + ib);
        const Float4 sx = dx * scale, sy = dy * scale, sz = dz * scale;
        Store(x + ia, active ? ax + sx * wa : ax);
        Store(y + ia, active ? ay + sy * wa : ay);
        Store(z + ia, active ? az + sz * wa : az);
        Store(x + ib, active ? bx - sx * wb : bx);
        Store(y + ib, active ? by - sy * wb : by);
        Store(z + ib, active ? bz - sz * wb : bz);
    }
}

// One run of bending triples: lanes a + i, b + i (the middle one) and c + i.
ENGINE_ROPE_LANE_PASS void BendRun(ChainLanes& l, int a, int b, int c, int n, float inverseHSq) {
    constexpr float kThird = 1.0f / 3.0f;
    float* const x = l.x.data();
    float* const y = l.y.data();
    float* const z = l.z.data();
    float* const lambdas = l.bendLambda.data();
    const float* const w = l.invMass.data();
    const float* const compliances = l.bendCompliance.data();
    const float* const inverseDenominators = l.bendInverseDenominator.data();
    for (int i = 0; i < n; i += 4) {
        const int ia = a + i;
        const int ib = b + i;
        const int ic = c + i;
        const Float4 ax = Load(x + ia), ay = Load(y + ia), az = Load(z + ia);
        const Float4 bx = Load(x + ib), by = Load(y + ib), bz = Load(z + ib);
        const Float4 cx = Load(x + ic), cy = Load(y + ic), cz = Load(z + ic);
        // C = |x_b - centroid|, so grad_b C = 2/3 n and grad_a C = grad_c C = -1/3 n.
        const Float4 dx = bx - (ax + bx + cx) * kThird;
        const Float4 dy = by - (ay + by + cy) * kThird;
        const Float4 dz = bz - (az + bz + cz) * kThird;
        const Float4 lengthSq = dx * dx + dy * dy + dz * dz;
        const Float4 inverseDenominator = Load(inverseDenominators + ia);
        const Mask4 active = ~((lengthSq < kDegenerateLengthSq) | (inverseDenominator == 0.0f));
        const Float4 inverseLength = 1.0f / Sqrt(lengthSq);
        const Float4 C = lengthSq * inverseLength;
        const Float4 lambda = Load(lambdas + ia);
        const Float4 delta =
            (-C - Load(compliances + ia) * inverseHSq * lambda) * inverseDenominator;
        Store(lambdas + ia, active ? lambda + delta : lambda);
        const Float4 scale = delta * inverseLength * kThird;
        const Float4 sx = dx * scale, sy = dy * scale, sz = dz * scale;
        const Float4 wa = Load(w + ia);
        const Float4 wb = 2.0f * Load(w + ib);
        const Float4 wc = Load(w + ic);
        Store(x + ib, active ? bx + sx * wb : bx);
        Store(y + ib, active ? by + sy * wb : by);
        Store(z + ib, active ? bz + sz * wb : bz);
        Store(x + ia, active ? ax - sx * wa : ax);
        Store(y + ia, active ? ay - sy * wa : ay);
        Store(z + ia, active ? az - sz * wa : az);
        Store(x + ic, active ? cx - sx * wc : cx);
        Store(y + ic, active ? cy - sy * wc : cy);
        Store(z + ic, active ? cz - sz * wc : cz);
    }
}

}  // namespace

// Runs are named by the groups their particles are in; a run reaching past group 5 continues in
// group 0 one lane on (start + 1), and stops 4 lanes short, in the padding, so as not to run off
// the end.
void ProjectStretch(ChainLanes& lanes, float h) {
    const float inverseHSq = 1.0f / (h * h);
    const int n = lanes.count;
    // Even segments: slots 6i + (0, 1), (2, 3), (4, 5).
    StretchRun(lanes, 0, n, n, inverseHSq);
    StretchRun(lanes, 2 * n, 3 * n, n, inverseHSq);
    StretchRun(lanes, 4 * n, 5 * n, n, inverseHSq);
    // Odd ones: (1, 2), (3, 4), (5, 6).
    StretchRun(lanes, n, 2 * n, n, inverseHSq);
    StretchRun(lanes, 3 * n, 4 * n, n, inverseHSq);
    StretchRun(lanes, 5 * n, 1, n - 4, inverseHSq);
}

void ProjectBending(ChainLanes& lanes, float h) {
    const float inverseHSq = 1.0f / (h * h);
    const int n = lanes.count;
    // Triples starting at slots 3i: 6i + (0, 1, 2), (3, 4, 5).
    BendRun(lanes, 0, n, 2 * n, n, inverseHSq);
    BendRun(lanes, 3 * n, 4 * n, 5 * n, n, inverseHSq);
    // At 3i + 1: (1, 2, 3), (4, 5, 6).
    BendRun(lanes, n, 2 * n, 3 * n, n, inverseHSq);
    BendRun(lanes, 4 * n, 5 * n, 1, n - 4, inverseHSq);
    // At 3i + 2: (2, 3, 4), (5, 6, 7).
    BendRun(lanes, 2 * n, 3 * n, 4 * n, n, inverseHSq);
    BendRun(lanes, 5 * n, 1, n + 1, n - 4, inverseHSq);
}

}  // namespace engine::rope
