// Projecting several bending constraints at a time over the lanes gives exactly what projecting
// them one at a time, colour by colour, gives, and the direct stretch solve of several ropes at a
// time gives exactly what solving each rope alone gives: the same float operations in the same
// order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/rope/Simd.h"
#include "engine/rope/SolverChains.h"

namespace {

using engine::rope::ChainLanes;
using engine::rope::kChainGroups;
using engine::rope::kStretchBundle;
using engine::rope::LaneOf;
using engine::rope::StretchBundles;

struct Particle {
    glm::vec3 position;
    float invMass;
};
struct Rope {
    int start;  // first slot, a multiple of kChainGroups
    std::vector<Particle> particles;
    float rest;
    float stretchCompliance;
    float bendCompliance;
};

constexpr float kH = 1.0f / 400.0f;

// Ropes of every length modulo 6 (so that each colour's runs end in every group), bent in
// three dimensions, with a pinned end, a pinned middle particle and two particles in one place.
std::vector<Rope> MakeRopes() {
    std::vector<Rope> ropes;
    int start = 0;
    for (int r = 0; r < 11; ++r) {
        Rope rope{start, {}, 0.1f, r % 2 == 0 ? 0.0f : 1e-4f, r == 3 ? 0.0f : 0.002f};
        const int n = 3 + 5 * (r % 7) + r / 7;
        for (int k = 0; k < n; ++k) {
            const float t = float(k);
            rope.particles.push_back({{0.11f * t, 0.05f * std::sin(t + float(r)),
                                       0.3f * float(r) + 0.04f * std::cos(1.7f * t)},
                                      k == 0 || (r == 4 && k == n / 2) ? 0.0f : 20.0f});
        }
        if (r == 5)
            rope.particles[4].position = rope.particles[3].position;  // degenerate segment
        ropes.push_back(rope);
        start += (n + kChainGroups - 1) / kChainGroups * kChainGroups;
    }
    return ropes;
}

float InverseDenominator(float w, float compliance) {
    const float alpha = compliance / (kH * kH);
    return w + alpha > 0.0f ? 1.0f / (w + alpha) : 0.0f;
}

ChainLanes LayOut(const std::vector<Rope>& ropes) {
    const Rope& last = ropes.back();
    const int slots = last.start + int(last.particles.size());
    ChainLanes l;
    l.count = engine::rope::LanesPerGroup(slots);
    const size_t size = size_t(kChainGroups * l.count);
    // Every base at 0: the offsets are the positions.
    for (auto* v : {&l.baseX, &l.baseY, &l.baseZ, &l.x, &l.y, &l.z, &l.invMass, &l.bendCompliance,
                    &l.bendInverseDenominator, &l.bendLambda}) {
        v->assign(size, 0.0f);
    }
    l.particle.assign(size, -1);
    for (const Rope& rope : ropes) {
        const int n = int(rope.particles.size());
        for (int k = 0; k < n; ++k) {
            const size_t lane = size_t(LaneOf(l, rope.start + k));
            const Particle& p = rope.particles[size_t(k)];
            l.particle[lane] = rope.start + k;
            l.x[lane] = p.position.x;
            l.y[lane] = p.position.y;
            l.z[lane] = p.position.z;
            l.invMass[lane] = p.invMass;
            auto w = [&](int j) {
                return rope.particles[size_t(j)].invMass;
            };
            if (k + 2 < n) {
                l.bendCompliance[lane] = rope.bendCompliance;
                l.bendInverseDenominator[lane] = InverseDenominator(
                    (w(k) + 4.0f * w(k + 1) + w(k + 2)) * (1.0f / 9.0f), rope.bendCompliance);
                l.bendLambda[lane] = -0.002f * float(k);
            }
        }
    }
    engine::rope::SetBendBases(l);
    return l;
}

// The ropes' stretch constraints in bundles, as the solver lays them out: rope q in lane
// q % kStretchBundle of bundle q / kStretchBundle.
StretchBundles Bundle(const std::vector<Rope>& ropes, const ChainLanes& l) {
    StretchBundles b;
    const int bundles = (int(ropes.size()) + kStretchBundle - 1) / kStretchBundle;
    b.first.assign(size_t(bundles) + 1, 0);
    for (size_t q = 0; q < ropes.size(); ++q) {
        int& rows = b.first[q / kStretchBundle + 1];
        rows = std::max(rows, int(ropes[q].particles.size()));
    }
    for (int i = 0; i < bundles; ++i) b.first[size_t(i) + 1] += b.first[size_t(i)];
    b.Resize(b.first.back());
    for (size_t q = 0; q < ropes.size(); ++q) {
        const Rope& rope = ropes[q];
        const int n = int(rope.particles.size());
        for (int r = 0; r < n; ++r) {
            const size_t e = size_t((b.first[q / kStretchBundle] + r) * kStretchBundle) +
                             q % kStretchBundle;
            b.lane[e] = LaneOf(l, rope.start + r);
            b.invMass[e] = rope.particles[size_t(r)].invMass;
            if (r + 1 < n) {
                b.rest[e] = rope.rest;
                b.compliance[e] = rope.stretchCompliance;
                b.exists[e] = 1.0f;
                b.lambda[e] = 0.001f * float(r);  // as after an earlier iteration
            }
        }
    }
    engine::rope::SetStretchBases(l, b);
    return b;
}

// One rope's stretch constraints solved alone, on the same lanes: the tridiagonal system
// eliminated from the start and substituted back from the end.
void SolveRopeAlone(ChainLanes& l, const Rope& rope, std::vector<float>& lambda) {
    const float inverseHSq = 1.0f / (kH * kH);
    const int n = int(rope.particles.size());
    auto position = [&](int k) {
        const size_t lane = size_t(LaneOf(l, rope.start + k));
        return glm::vec3(l.x[lane], l.y[lane], l.z[lane]);
    };
    auto move = [&](int k, const glm::vec3& p) {
        const size_t lane = size_t(LaneOf(l, rope.start + k));
        l.x[lane] = p.x;
        l.y[lane] = p.y;
        l.z[lane] = p.z;
    };
    auto w = [&](int k) {
        return rope.particles[size_t(k)].invMass;
    };
    std::vector<glm::vec3> dir(static_cast<size_t>(n));
    const size_t count = static_cast<size_t>(n);
    std::vector<float> sub(count), inversePivot(count), rhs(count);
    glm::vec3 previous(0.0f);
    float previousInversePivot = 0.0f, previousRhs = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const glm::vec3 d = position(k + 1) - position(k);
        const float lengthSq = d.x * d.x + d.y * d.y + d.z * d.z;
        const float alpha = rope.stretchCompliance * inverseHSq;
        const float inverseLength = 1.0f / std::sqrt(lengthSq);
        const float C = lengthSq * inverseLength - rope.rest;
        const float diagonal =
            (w(k) + w(k + 1)) * (engine::rope::kStretchDamping + std::abs(C) * inverseLength) +
            alpha;
        const bool active = !(lengthSq < 1e-14f || diagonal <= 0.0f);
        const glm::vec3 u = active ? d * inverseLength : glm::vec3(0.0f);
        const float right = active ? -C - alpha * lambda[size_t(k)] : 0.0f;
        const float a = -w(k) * (previous.x * u.x + previous.y * u.y + previous.z * u.z);
        const float factor = a * previousInversePivot;
        const float pivot = (active ? diagonal : 1.0f) - factor * a;
        previousInversePivot = 1.0f / pivot;
        previousRhs = right - factor * previousRhs;
        previous = u;
        dir[size_t(k)] = u;
        sub[size_t(k)] = a;
        inversePivot[size_t(k)] = previousInversePivot;
        rhs[size_t(k)] = previousRhs;
    }
    float nextDelta = 0.0f, nextSub = 0.0f;
    glm::vec3 next(0.0f);
    for (int k = n - 2; k >= 0; --k) {
        const float delta = (rhs[size_t(k)] - nextSub * nextDelta) * inversePivot[size_t(k)];
        lambda[size_t(k)] += delta;
        const glm::vec3 u = dir[size_t(k)];
        move(k + 1, position(k + 1) + (u * delta - next * nextDelta) * w(k + 1));
        nextDelta = delta;
        nextSub = sub[size_t(k)];
        next = u;
    }
    move(0, position(0) - next * nextDelta * w(0));
}

// The bending constraints one at a time, colour by colour, on the same lanes.
void ProjectOneAtATime(ChainLanes& l, int slots) {
    const float inverseHSq = 1.0f / (kH * kH);
    auto at = [&](int slot) {
        return size_t(LaneOf(l, slot));
    };
    auto position = [&](size_t lane) {
        return glm::vec3(l.x[lane], l.y[lane], l.z[lane]);
    };
    auto move = [&](size_t lane, const glm::vec3& p) {
        l.x[lane] = p.x;
        l.y[lane] = p.y;
        l.z[lane] = p.z;
    };
    for (int colour = 0; colour < 3; ++colour) {
        for (int s = colour; s + 2 < slots; s += 3) {
            const size_t a = at(s), b = at(s + 1), c = at(s + 2);
            const glm::vec3 d =
                position(b) - (position(a) + position(b) + position(c)) * (1.0f / 3.0f);
            const float lengthSq = glm::dot(d, d);
            const float inverseDenominator = l.bendInverseDenominator[a];
            if (lengthSq < 1e-14f || inverseDenominator == 0.0f)
                continue;
            const float inverseLength = 1.0f / std::sqrt(lengthSq);
            const float C = lengthSq * inverseLength;
            const float delta =
                (-C - l.bendCompliance[a] * inverseHSq * l.bendLambda[a]) * inverseDenominator;
            l.bendLambda[a] += delta;
            const glm::vec3 step = d * (delta * inverseLength * (1.0f / 3.0f));
            move(b, position(b) + step * (2.0f * l.invMass[b]));
            move(a, position(a) - step * l.invMass[a]);
            move(c, position(c) - step * l.invMass[c]);
        }
    }
}

bool BitIdentical(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

// Every lane width the processor allows (eight with AVX2, and four everywhere).
class SolverChainsWidths : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { engine::rope::simd::AllowWideLanes(GetParam()); }
    void TearDown() override { engine::rope::simd::AllowWideLanes(true); }
};

TEST_P(SolverChainsWidths, SeveralAtATimeMatchOneAtATimeBitForBit) {
    const std::vector<Rope> ropes = MakeRopes();
    const int slots = ropes.back().start + int(ropes.back().particles.size());
    ChainLanes lanes = LayOut(ropes);
    StretchBundles bundles = Bundle(ropes, lanes);
    ASSERT_EQ(bundles.Bundles(), 2) << "a full bundle and a part-filled one";
    ChainLanes expected = lanes;
    std::vector<std::vector<float>> lambdas;
    for (size_t q = 0; q < ropes.size(); ++q) {
        std::vector<float> lambda(ropes[q].particles.size(), 0.0f);
        for (size_t r = 0; r + 1 < lambda.size(); ++r) lambda[r] = 0.001f * float(r);
        lambdas.push_back(lambda);
    }
    for (int pass = 0; pass < 3; ++pass) {
        engine::rope::SolveStretch(lanes, bundles, kH);
        engine::rope::ProjectBending(lanes, kH);
        for (size_t q = 0; q < ropes.size(); ++q) SolveRopeAlone(expected, ropes[q], lambdas[q]);
        ProjectOneAtATime(expected, slots);
    }
    ASSERT_FALSE(BitIdentical(lanes.x, LayOut(ropes).x)) << "the projections moved nothing";
    EXPECT_TRUE(BitIdentical(lanes.x, expected.x));
    EXPECT_TRUE(BitIdentical(lanes.y, expected.y));
    EXPECT_TRUE(BitIdentical(lanes.z, expected.z));
    EXPECT_TRUE(BitIdentical(lanes.bendLambda, expected.bendLambda));
    for (size_t q = 0; q < ropes.size(); ++q) {
        for (size_t r = 0; r + 1 < ropes[q].particles.size(); ++r) {
            const size_t e = size_t((bundles.first[q / kStretchBundle] + int(r)) * kStretchBundle) +
                             q % kStretchBundle;
            EXPECT_EQ(bundles.lambda[e], lambdas[q][r]) << "rope " << q << " constraint " << r;
        }
    }
    // Pinned particles and padding stay where they were.
    const ChainLanes original = LayOut(ropes);
    for (size_t lane = 0; lane < lanes.x.size(); ++lane) {
        if (original.invMass[lane] == 0.0f) {
            EXPECT_EQ(lanes.x[lane], original.x[lane]) << "lane " << lane;
        }
    }
}

// A rope hung from both ends meets its stretch constraints in one direct solve, however long:
// what is left after one iteration is the share the solve's damping holds back (about 1%) of the
// modes the rope meets by moving along itself, and a larger share of the few it meets only by
// bending (Gauss-Seidel would leave most of the error at the pins, having moved it one segment).
TEST(SolverChainsStretch, OneSolveMeetsEveryConstraintOfALongRope) {
    const int n = 200;
    const float rest = 0.01f;
    Rope rope{0, {}, rest, 0.0f, 0.002f};
    // A rope bowed down between its pins at its rest length, then every particle but the pinned
    // ends pulled down by 7e-5, about what gravity pulls in one of the game's substeps.
    glm::dvec3 at(0.0);
    for (int k = 0; k < n; ++k) {
        const bool pinned = k == 0 || k == n - 1;
        const glm::vec3 p = glm::vec3(at) - glm::vec3(0.0f, pinned ? 0.0f : 7e-5f, 0.0f);
        rope.particles.push_back({p, pinned ? 0.0f : 20.0f});
        const double angle = -0.8 * std::cos(3.14159265358979 * double(k) / double(n - 2));
        at += double(rest) * glm::dvec3(std::cos(angle), std::sin(angle), 0.0);
    }
    ChainLanes lanes = LayOut({rope});
    auto worst = [&] {
        float largest = 0.0f;
        for (int k = 0; k + 1 < n; ++k) {
            const size_t a = size_t(LaneOf(lanes, k)), b = size_t(LaneOf(lanes, k + 1));
            const glm::vec3 d(lanes.x[b] - lanes.x[a], lanes.y[b] - lanes.y[a],
                              lanes.z[b] - lanes.z[a]);
            largest = std::max(largest, std::abs(glm::length(d) - rest));
        }
        return largest;
    };
    const float before = worst();
    StretchBundles bundles = Bundle({rope}, lanes);
    engine::rope::SolveStretch(lanes, bundles, kH);
    EXPECT_GT(before, 1e-4f * rest);
    EXPECT_LT(worst(), 0.2f * before) << "before " << before;
}

INSTANTIATE_TEST_SUITE_P(LaneWidths, SolverChainsWidths, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& width) {
                             return width.param ? "Widest" : "Four";
                         });

}  // namespace
