// Stretch and bending projection over the chained lanes, several constraints at a time.
#include "engine/rope/SolverChains.h"

#include "engine/rope/Simd.h"

// The passes handle eight-float vectors by value inside themselves only (see Simd.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace engine::rope {
namespace {

using simd::Load;
using simd::Sqrt;
using simd::Store;

static_assert(kLaneWidth % simd::kWidth<simd::Float4> == 0);
#if defined(__x86_64__)
static_assert(kLaneWidth % simd::kWidth<simd::Float8> == 0);
#endif

// Below this a constraint's gradient is not defined; the constraint is skipped for the substep.
constexpr float kDegenerateLengthSq = 1e-14f;

// One run of stretch constraints: lanes a + i and b + i, i < n (a multiple of the lane width).
// Raw pointers, so that the stores need not make the compiler read the arrays' addresses again.
template <class F>
void StretchRun(ChainLanes& l, int a, int b, int n, float inverseHSq) {
    float* const x = l.x.data();
    float* const y = l.y.data();
    float* const z = l.z.data();
    float* const lambdas = l.stretchLambda.data();
    const float* const w = l.invMass.data();
    const float* const rest = l.stretchRest.data();
    const float* const compliances = l.stretchCompliance.data();
    const float* const inverseDenominators = l.stretchInverseDenominator.data();
    for (int i = 0; i < n; i += simd::kWidth<F>) {
        const int ia = a + i;
        const int ib = b + i;
        const F ax = Load<F>(x + ia), ay = Load<F>(y + ia), az = Load<F>(z + ia);
        const F bx = Load<F>(x + ib), by = Load<F>(y + ib), bz = Load<F>(z + ib);
        const F dx = ax - bx, dy = ay - by, dz = az - bz;
        const F lengthSq = dx * dx + dy * dy + dz * dz;
        const F inverseDenominator = Load<F>(inverseDenominators + ia);
        const auto active = ~((lengthSq < kDegenerateLengthSq) | (inverseDenominator == 0.0f));
        const F inverseLength = 1.0f / Sqrt(lengthSq);
        const F C = lengthSq * inverseLength - Load<F>(rest + ia);
        const F rigid = -C * inverseDenominator;
        // Rigid constraints (no compliance) are plain PBD and keep no multiplier.
        const F compliance = Load<F>(compliances + ia);
        const F lambda = Load<F>(lambdas + ia);
        const auto compliant = compliance != 0.0f;
        const F delta =
            compliant ? rigid - compliance * inverseHSq * lambda * inverseDenominator : rigid;
        Store(lambdas + ia, (active & compliant) ? lambda + delta : lambda);
        const F scale = delta * inverseLength;
        const F wa = Load<F>(w + ia), wb = Load<F>(w + ib);
        const F sx = dx * scale, sy = dy * scale, sz = dz * scale;
        Store(x + ia, active ? ax + sx * wa : ax);
        Store(y + ia, active ? ay + sy * wa : ay);
        Store(z + ia, active ? az + sz * wa : az);
        Store(x + ib, active ? bx - sx * wb : bx);
        Store(y + ib, active ? by - sy * wb : by);
        Store(z + ib, active ? bz - sz * wb : bz);
    }
}

// One run of bending triples: lanes a + i, b + i (the middle one) and c + i.
template <class F>
void BendRun(ChainLanes& l, int a, int b, int c, int n, float inverseHSq) {
    constexpr float kThird = 1.0f / 3.0f;
    float* const x = l.x.data();
    float* const y = l.y.data();
    float* const z = l.z.data();
    float* const lambdas = l.bendLambda.data();
    const float* const w = l.invMass.data();
    const float* const compliances = l.bendCompliance.data();
    const float* const inverseDenominators = l.bendInverseDenominator.data();
    for (int i = 0; i < n; i += simd::kWidth<F>) {
        const int ia = a + i;
        const int ib = b + i;
        const int ic = c + i;
        const F ax = Load<F>(x + ia), ay = Load<F>(y + ia), az = Load<F>(z + ia);
        const F bx = Load<F>(x + ib), by = Load<F>(y + ib), bz = Load<F>(z + ib);
        const F cx = Load<F>(x + ic), cy = Load<F>(y + ic), cz = Load<F>(z + ic);
        // C = |x_b - centroid|, so grad_b C = 2/3 n and grad_a C = grad_c C = -1/3 n.
        const F dx = bx - (ax + bx + cx) * kThird;
        const F dy = by - (ay + by + cy) * kThird;
        const F dz = bz - (az + bz + cz) * kThird;
        const F lengthSq = dx * dx + dy * dy + dz * dz;
        const F inverseDenominator = Load<F>(inverseDenominators + ia);
        const auto active = ~((lengthSq < kDegenerateLengthSq) | (inverseDenominator == 0.0f));
        const F inverseLength = 1.0f / Sqrt(lengthSq);
        const F C = lengthSq * inverseLength;
        const F lambda = Load<F>(lambdas + ia);
        const F delta = (-C - Load<F>(compliances + ia) * inverseHSq * lambda) * inverseDenominator;
        Store(lambdas + ia, active ? lambda + delta : lambda);
        const F scale = delta * inverseLength * kThird;
        const F sx = dx * scale, sy = dy * scale, sz = dz * scale;
        const F wa = Load<F>(w + ia);
        const F wb = 2.0f * Load<F>(w + ib);
        const F wc = Load<F>(w + ic);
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
// group 0 one lane on (start + 1). Its last lanes there are the first lanes of the next group,
// read and written back unchanged: their constraints start in the padding at the end of group 5
// (or 4), which holds none. No run reads past the end of the last group.
void ProjectStretch(ChainLanes& lanes, float h) {
    const float inverseHSq = 1.0f / (h * h);
    const int n = lanes.count;
    simd::RunLanes([&]<class F>() {
        // Even segments: slots 6i + (0, 1), (2, 3), (4, 5).
        StretchRun<F>(lanes, 0, n, n, inverseHSq);
        StretchRun<F>(lanes, 2 * n, 3 * n, n, inverseHSq);
        StretchRun<F>(lanes, 4 * n, 5 * n, n, inverseHSq);
        // Odd ones: (1, 2), (3, 4), (5, 6).
        StretchRun<F>(lanes, n, 2 * n, n, inverseHSq);
        StretchRun<F>(lanes, 3 * n, 4 * n, n, inverseHSq);
        StretchRun<F>(lanes, 5 * n, 1, n, inverseHSq);
    });
}

void ProjectBending(ChainLanes& lanes, float h) {
    const float inverseHSq = 1.0f / (h * h);
    const int n = lanes.count;
    simd::RunLanes([&]<class F>() {
        // Triples starting at slots 3i: 6i + (0, 1, 2), (3, 4, 5).
        BendRun<F>(lanes, 0, n, 2 * n, n, inverseHSq);
        BendRun<F>(lanes, 3 * n, 4 * n, 5 * n, n, inverseHSq);
        // At 3i + 1: (1, 2, 3), (4, 5, 6).
        BendRun<F>(lanes, n, 2 * n, 3 * n, n, inverseHSq);
        BendRun<F>(lanes, 4 * n, 5 * n, 1, n, inverseHSq);
        // At 3i + 2: (2, 3, 4), (5, 6, 7).
        BendRun<F>(lanes, 2 * n, 3 * n, 4 * n, n, inverseHSq);
        BendRun<F>(lanes, 5 * n, 1, n + 1, n, inverseHSq);
    });
}

}  // namespace engine::rope
