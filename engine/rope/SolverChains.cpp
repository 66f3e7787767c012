// Bending projection over the chained lanes, several constraints at a time, and the direct
// stretch solve along each rope, several ropes at a time.
#include "engine/rope/SolverChains.h"

#include "engine/rope/Simd.h"

// The passes handle eight-float vectors by value inside themselves only (see Simd.h).
#pragma GCC diagnostic ignored "-Wpsabi"

namespace engine::rope {
namespace {

using simd::Load;
using simd::Splat;
using simd::Sqrt;
using simd::Store;

static_assert(kLaneWidth % simd::kWidth<simd::Float4> == 0);
#if defined(__x86_64__)
static_assert(kLaneWidth % simd::kWidth<simd::Float8> == 0);
#endif

// Below this a constraint's gradient is not defined; the constraint is skipped for the substep.
constexpr float kDegenerateLengthSq = 1e-14f;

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
    const float* const baseX = l.bendBaseX.data();
    const float* const baseY = l.bendBaseY.data();
    const float* const baseZ = l.bendBaseZ.data();
    for (int i = 0; i < n; i += simd::kWidth<F>) {
        const int ia = a + i;
        const int ib = b + i;
        const int ic = c + i;
        const F ax = Load<F>(x + ia), ay = Load<F>(y + ia), az = Load<F>(z + ia);
        const F bx = Load<F>(x + ib), by = Load<F>(y + ib), bz = Load<F>(z + ib);
        const F cx = Load<F>(x + ic), cy = Load<F>(y + ic), cz = Load<F>(z + ic);
        // C = |x_b - centroid|, so grad_b C = 2/3 n and grad_a C = grad_c C = -1/3 n; the bases'
        // share of x_b - centroid is the lane's bendBase.
        const F dx = Load<F>(baseX + ia) + (bx - (ax + bx + cx) * kThird);
        const F dy = Load<F>(baseY + ia) + (by - (ay + by + cy) * kThird);
        const F dz = Load<F>(baseZ + ia) + (bz - (az + bz + cz) * kThird);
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

void SetBendBases(ChainLanes& l) {
    // Over the same runs as ProjectBending, which between them start a triple at every lane.
    const int n = l.count;
    const int runs[6][3] = {{0, n, 2 * n},     {3 * n, 4 * n, 5 * n}, {n, 2 * n, 3 * n},
                            {4 * n, 5 * n, 1}, {2 * n, 3 * n, 4 * n}, {5 * n, 1, n + 1}};
    const size_t lanes = l.particle.size();
    for (auto* v : {&l.bendBaseX, &l.bendBaseY, &l.bendBaseZ}) v->resize(lanes);
    // Each difference of two neighbours' bases is exact (they are within a factor of two of each
    // other); their sum is rounded at the spacing of the offset, not of the position. A run's
    // last lanes reach into the padding and the next group, whose triples hold no constraint.
    auto share = [](const std::vector<float>& base, size_t a, size_t b, size_t c) {
        return ((base[b] - base[a]) + (base[b] - base[c])) * (1.0f / 3.0f);
    };
    for (const auto& run : runs) {
        for (int i = 0; i < n; ++i) {
            const size_t a = size_t(run[0] + i), b = size_t(run[1] + i), c = size_t(run[2] + i);
            l.bendBaseX[a] = share(l.baseX, a, b, c);
            l.bendBaseY[a] = share(l.baseY, a, b, c);
            l.bendBaseZ[a] = share(l.baseZ, a, b, c);
        }
    }
}

// Runs are named by the groups their particles are in; a run reaching past group 5 continues in
// group 0 one lane on (start + 1). Its last lanes there are the first lanes of the next group,
// read and written back unchanged: their constraints start in the padding at the end of group 5
// (or 4), which holds none. No run reads past the end of the last group.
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

namespace {

// The direct stretch solve of the ropes in lanes [j, j + width) of bundle `b` (StretchBundles).
// Row r's constraint joins particle r to particle r + 1 along the rope's direction n_r; the
// elimination runs from the rope's start, the substitution back from its end, moving each particle
// by its inverse mass times its two constraints' pull as soon as both multipliers are known.
template <class F>
void StretchBundleRun(StretchBundles& s, int b, int j, float inverseHSq) {
    constexpr int W = kStretchBundle;
    const int first = s.first[size_t(b)];
    const int rows = s.first[size_t(b) + 1] - first;
    float* const x = s.x.data();
    float* const y = s.y.data();
    float* const z = s.z.data();
    float* const nx = s.nx.data();
    float* const ny = s.ny.data();
    float* const nz = s.nz.data();
    float* const sub = s.sub.data();
    float* const inversePivot = s.inversePivot.data();
    float* const rhs = s.rhs.data();
    float* const lambdas = s.lambda.data();
    const float* const w = s.invMass.data();
    const float* const rest = s.rest.data();
    const float* const compliance = s.compliance.data();
    const float* const exists = s.exists.data();
    const float* const baseDx = s.baseDx.data();
    const float* const baseDy = s.baseDy.data();
    const float* const baseDz = s.baseDz.data();
    // Elimination. The previous row's direction, inverse pivot and eliminated right-hand side.
    F pnx = Splat<F>(0.0f), pny = pnx, pnz = pnx, pInversePivot = pnx, pRhs = pnx;
    for (int r = 0; r + 1 < rows; ++r) {
        const int i = (first + r) * W + j;
        const int k = i + W;  // the next particle
        const F dx = Load<F>(baseDx + i) + (Load<F>(x + k) - Load<F>(x + i));
        const F dy = Load<F>(baseDy + i) + (Load<F>(y + k) - Load<F>(y + i));
        const F dz = Load<F>(baseDz + i) + (Load<F>(z + k) - Load<F>(z + i));
        const F lengthSq = dx * dx + dy * dy + dz * dz;
        const F wa = Load<F>(w + i), wb = Load<F>(w + k);
        const F alpha = Load<F>(compliance + i) * inverseHSq;
        const F inverseLength = 1.0f / Sqrt(lengthSq);
        const F C = lengthSq * inverseLength - Load<F>(rest + i);
        const F strain = (C < 0.0f ? -C : C) * inverseLength;
        const F diagonal = (wa + wb) * (kStretchDamping + strain) + alpha;
        // Written as the negation of the skips, so that a NaN skips the constraint.
        const auto active = ~((Load<F>(exists + i) == 0.0f) | (lengthSq < kDegenerateLengthSq) |
                              (diagonal <= 0.0f));
        const F zero = Splat<F>(0.0f);
        const F ux = active ? dx * inverseLength : zero;
        const F uy = active ? dy * inverseLength : zero;
        const F uz = active ? dz * inverseLength : zero;
        const F right = active ? -C - alpha * Load<F>(lambdas + i) : zero;
        // The coupling with the previous constraint through particle r, which both move.
        const F a = -wa * (pnx * ux + pny * uy + pnz * uz);
        const F factor = a * pInversePivot;
        const F pivot = (active ? diagonal : Splat<F>(1.0f)) - factor * a;
        pInversePivot = 1.0f / pivot;
        pRhs = right - factor * pRhs;
        pnx = ux;
        pny = uy;
        pnz = uz;
        Store(nx + i, ux);
        Store(ny + i, uy);
        Store(nz + i, uz);
        Store(sub + i, a);
        Store(inversePivot + i, pInversePivot);
        Store(rhs + i, pRhs);
    }
    // Substitution, from the rope's end. The next row's multiplier change and direction (none
    // past the last constraint), and the coupling with it.
    F nextDelta = Splat<F>(0.0f), nnx = nextDelta, nny = nextDelta, nnz = nextDelta;
    F nextSub = nextDelta;
    for (int r = rows - 2; r >= 0; --r) {
        const int i = (first + r) * W + j;
        const int k = i + W;
        const F delta = (Load<F>(rhs + i) - nextSub * nextDelta) * Load<F>(inversePivot + i);
        Store(lambdas + i, Load<F>(lambdas + i) + delta);
        const F ux = Load<F>(nx + i), uy = Load<F>(ny + i), uz = Load<F>(nz + i);
        // Particle r + 1: pulled back along this constraint, on along the next.
        const F wb = Load<F>(w + k);
        Store(x + k, Load<F>(x + k) + (ux * delta - nnx * nextDelta) * wb);
        Store(y + k, Load<F>(y + k) + (uy * delta - nny * nextDelta) * wb);
        Store(z + k, Load<F>(z + k) + (uz * delta - nnz * nextDelta) * wb);
        nextDelta = delta;
        nextSub = Load<F>(sub + i);
        nnx = ux;
        nny = uy;
        nnz = uz;
    }
    if (rows > 1) {
        const int i = first * W + j;
        const F wa = Load<F>(w + i);
        Store(x + i, Load<F>(x + i) - nnx * nextDelta * wa);
        Store(y + i, Load<F>(y + i) - nny * nextDelta * wa);
        Store(z + i, Load<F>(z + i) - nnz * nextDelta * wa);
    }
}

}  // namespace

void StretchBundles::Resize(int rows) {
    const size_t size = size_t(rows) * kStretchBundle;
    lane.assign(size, -1);
    for (std::vector<float>* v : {&invMass, &rest, &compliance, &exists, &lambda, &baseDx, &baseDy,
                                  &baseDz, &x, &y, &z, &nx, &ny, &nz, &sub, &inversePivot, &rhs}) {
        v->assign(size, 0.0f);
    }
}

void SetStretchBases(const ChainLanes& lanes, StretchBundles& s) {
    // Row e's constraint runs to row e + kStretchBundle; the last row of a rope (and padding)
    // has none, and its difference is left at 0.
    const size_t size = s.lane.size();
    for (size_t e = 0; e + kStretchBundle < size; ++e) {
        const int from = s.lane[e];
        const int to = s.lane[e + kStretchBundle];
        // (an existing constraint joins two particles: both lanes are valid)
        const glm::vec3 d =
            s.exists[e] != 0.0f ? lanes.Base(to) - lanes.Base(from) : glm::vec3(0.0f);
        s.baseDx[e] = d.x;
        s.baseDy[e] = d.y;
        s.baseDz[e] = d.z;
    }
}

void SolveStretch(ChainLanes& lanes, StretchBundles& s, float h) {
    const float inverseHSq = 1.0f / (h * h);
    const size_t size = s.lane.size();
    // The ropes' positions into the bundles' rows, and back after the solve: a gather, since a
    // rope's particles lie six groups apart in the lanes (ChainLanes). Through raw pointers, so
    // that each store need not make the compiler read the arrays' addresses again.
    const int* const laneOf = s.lane.data();
    float* const rowX = s.x.data();
    float* const rowY = s.y.data();
    float* const rowZ = s.z.data();
    float* const x = lanes.x.data();
    float* const y = lanes.y.data();
    float* const z = lanes.z.data();
    for (size_t e = 0; e < size; ++e) {
        const int lane = laneOf[e];
        if (lane < 0)
            continue;
        rowX[e] = x[lane];
        rowY[e] = y[lane];
        rowZ[e] = z[lane];
    }
    simd::RunLanes([&]<class F>() {
        for (int b = 0; b < s.Bundles(); ++b) {
            for (int j = 0; j < kStretchBundle; j += simd::kWidth<F>)
                StretchBundleRun<F>(s, b, j, inverseHSq);
        }
    });
    for (size_t e = 0; e < size; ++e) {
        const int lane = laneOf[e];
        if (lane < 0)
            continue;
        x[lane] = rowX[e];
        y[lane] = rowY[e];
        z[lane] = rowZ[e];
    }
}

}  // namespace engine::rope
