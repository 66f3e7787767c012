// Projecting several constraints at a time over the lanes gives exactly what projecting them one
// at a time, colour by colour, gives: every constraint is met once, in its colour, with the same
// float operations.
#include <gtest/gtest.h>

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
using engine::rope::LaneOf;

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
    for (int r = 0; r < 7; ++r) {
        Rope rope{start, {}, 0.1f, r % 2 == 0 ? 0.0f : 1e-4f, r == 3 ? 0.0f : 0.002f};
        const int n = 3 + 5 * r;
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
    for (auto* v : {&l.x, &l.y, &l.z, &l.invMass, &l.stretchRest, &l.stretchCompliance,
                    &l.stretchInverseDenominator, &l.stretchLambda, &l.bendCompliance,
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
            if (k + 1 < n) {
                l.stretchRest[lane] = rope.rest;
                l.stretchCompliance[lane] = rope.stretchCompliance;
                l.stretchInverseDenominator[lane] =
                    InverseDenominator(w(k) + w(k + 1), rope.stretchCompliance);
                l.stretchLambda[lane] = 0.001f * float(k);  // as after an earlier iteration
            }
            if (k + 2 < n) {
                l.bendCompliance[lane] = rope.bendCompliance;
                l.bendInverseDenominator[lane] = InverseDenominator(
                    (w(k) + 4.0f * w(k + 1) + w(k + 2)) * (1.0f / 9.0f), rope.bendCompliance);
                l.bendLambda[lane] = -0.002f * float(k);
            }
        }
    }
    return l;
}

// The constraints one at a time, colour by colour, on the same lanes.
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
    for (int colour = 0; colour < 2; ++colour) {
        for (int s = colour; s + 1 < slots; s += 2) {
            const size_t a = at(s), b = at(s + 1);
            const glm::vec3 d = position(a) - position(b);
            const float lengthSq = glm::dot(d, d);
            const float inverseDenominator = l.stretchInverseDenominator[a];
            if (lengthSq < 1e-14f || inverseDenominator == 0.0f)
                continue;
            const float inverseLength = 1.0f / std::sqrt(lengthSq);
            float delta = -(lengthSq * inverseLength - l.stretchRest[a]) * inverseDenominator;
            if (l.stretchCompliance[a] != 0.0f) {
                delta -=
                    l.stretchCompliance[a] * inverseHSq * l.stretchLambda[a] * inverseDenominator;
                l.stretchLambda[a] += delta;
            }
            const glm::vec3 step = d * (delta * inverseLength);
            move(a, position(a) + step * l.invMass[a]);
            move(b, position(b) - step * l.invMass[b]);
        }
    }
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
    ChainLanes expected = lanes;
    for (int pass = 0; pass < 3; ++pass) {
        engine::rope::ProjectStretch(lanes, kH);
        engine::rope::ProjectBending(lanes, kH);
        ProjectOneAtATime(expected, slots);
    }
    ASSERT_FALSE(BitIdentical(lanes.x, LayOut(ropes).x)) << "the projections moved nothing";
    EXPECT_TRUE(BitIdentical(lanes.x, expected.x));
    EXPECT_TRUE(BitIdentical(lanes.y, expected.y));
    EXPECT_TRUE(BitIdentical(lanes.z, expected.z));
    EXPECT_TRUE(BitIdentical(lanes.stretchLambda, expected.stretchLambda));
    EXPECT_TRUE(BitIdentical(lanes.bendLambda, expected.bendLambda));
    // Pinned particles and padding stay where they were.
    const ChainLanes original = LayOut(ropes);
    for (size_t lane = 0; lane < lanes.x.size(); ++lane) {
        if (original.invMass[lane] == 0.0f) {
            EXPECT_EQ(lanes.x[lane], original.x[lane]) << "lane " << lane;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LaneWidths, SolverChainsWidths, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& width) {
                             return width.param ? "Widest" : "Four";
                         });

}  // namespace
