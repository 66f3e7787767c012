// Ropes at rest sleep: stepping skips them without changing what they do, and whatever may
// touch them wakes them (and only them).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/rope/Solver.h"
#include "tests/engine/rope/SolverTestRopes.h"

namespace {

using engine::rope::ObstacleId;
using engine::rope::RopeEnd;
using engine::rope::RopeId;
using engine::rope::Solver;
using namespace rope_test;

constexpr glm::vec3 kUpperStart{0, 0.3f, -1.5f};

// Rope `lower` lies on the board along x, partly over a low block; rope `upper`, pinned higher,
// crosses over it along z; a bolt stands beside the crossing; rope `apart` lies far from all of
// them. Unless told otherwise, all of it is left to settle until every rope sleeps.
struct Resting {
    Solver solver;
    RopeId lower;
    RopeId upper;
    RopeId apart;
    ObstacleId block;
    ObstacleId bolt;

    explicit Resting(bool settle = true) {
        block = solver.AddObstacle(
            engine::physics::Box{{1.0f, 0.05f, 0}, glm::mat3(1.0f), {0.2f, 0.05f, 0.3f}});
        bolt = solver.AddObstacle(
            engine::physics::Cylinder{{0.5f, 0, 0.6f}, {0.5f, 0.4f, 0.6f}, 0.12f});
        lower = solver.CreateRope(StraightRope({-1.5f, 0.15f, 0}, {1.5f, 0.15f, 0}, 3.2f));
        upper = solver.CreateRope(StraightRope(kUpperStart, {0, 0.3f, 1.5f}, 3.4f));
        apart = solver.CreateRope(StraightRope({-1.5f, 0.15f, 4}, {1.5f, 0.15f, 4}, 3.2f));
        for (int step = 0; settle && step < 1000 && !AllAsleep(); ++step) solver.Step(kStep);
    }
    bool AllAsleep() const {
        return solver.IsAsleep(lower) && solver.IsAsleep(upper) && solver.IsAsleep(apart);
    }
};

struct State {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> velocities;
    bool operator==(const State& other) const {
        auto same = [](const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
            return a.size() == b.size() &&
                   std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)) == 0;
        };
        return same(positions, other.positions) && same(velocities, other.velocities);
    }
};

State Read(const Solver& solver, std::initializer_list<RopeId> ropes) {
    State state;
    for (RopeId rope : ropes) {
        for (int p : solver.SolverIndices(rope)) {
            state.positions.push_back(solver.Position(p));
            state.velocities.push_back(solver.Velocity(p));
        }
    }
    return state;
}

// The rope's particle nearest to (x, z) in plan.
int Nearest(const Solver& solver, RopeId rope, float x, float z) {
    int nearest = -1;
    float best = 1e9f;
    for (int p : solver.SolverIndices(rope)) {
        const glm::vec3 at = solver.Position(p);
        const float d = glm::distance(glm::vec2(at.x, at.z), glm::vec2(x, z));
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    return nearest;
}

// The particle of `upper` that lies nearest, seen from above, to a particle of `lower`: where
// the ropes cross, wherever settling has taken them.
int Crossing(const Solver& solver, RopeId upper, RopeId lower) {
    int crossing = -1;
    float best = 1e9f;
    for (int p : solver.SolverIndices(lower)) {
        const glm::vec3 at = solver.Position(p);
        const int over = Nearest(solver, upper, at.x, at.z);
        const glm::vec3 above = solver.Position(over);
        const float d = glm::distance(glm::vec2(at.x, at.z), glm::vec2(above.x, above.z));
        if (d < best) {
            best = d;
            crossing = over;
        }
    }
    return crossing;
}

TEST(SolverSleep, SleepingRopesGiveBitForBitWhatSteppingThemWould) {
    Resting board;
    ASSERT_TRUE(board.AllAsleep()) << "the board settles within 20 seconds";
    const auto ropes = {board.lower, board.upper, board.apart};
    const State asleep = Read(board.solver, ropes);
    const size_t contacts = board.solver.ParticleContacts().size();
    ASSERT_GT(contacts, 0u) << "the crossing ropes touch";

    for (int step = 0; step < 20; ++step) board.solver.Step(kStep);
    EXPECT_TRUE(board.AllAsleep());
    EXPECT_TRUE(Read(board.solver, ropes) == asleep);
    EXPECT_EQ(board.solver.ParticleContacts().size(), contacts)
        << "sleeping ropes still report their contacts";

    // The same state written into a solver that never saw it sleep: every rope is stepped
    // there, and must come out exactly where the sleeping ones stayed.
    Resting stepped(false);
    const auto copies = {stepped.lower, stepped.upper, stepped.apart};
    size_t k = 0;
    for (RopeId rope : copies) {
        for (int p : stepped.solver.SolverIndices(rope)) {
            ASSERT_TRUE(stepped.solver.SetPosition(p, asleep.positions[k]));
            ASSERT_TRUE(stepped.solver.SetVelocity(p, asleep.velocities[k]));
            ++k;
        }
    }
    stepped.solver.Step(kStep);
    EXPECT_FALSE(stepped.solver.IsAsleep(stepped.lower));
    EXPECT_TRUE(Read(stepped.solver, copies) == asleep);
}

TEST(SolverSleep, WhatMayTouchARopeWakesItAndTheRopesItTouches) {
    struct Case {
        const char* what;
        std::function<void(Resting&)> act;
        bool crossingWakes;  // lower and upper, which touch each other
        bool apartWakes;
    };
    const Case cases[] = {
        {"nothing", [](Resting&) {}, false, false},
        {"the same attachment again",
         [](Resting& b) { b.solver.Attach(b.upper, RopeEnd::Start, kUpperStart); }, false, false},
        {"an attachment moved",
         [](Resting& b) {
             b.solver.Attach(b.upper, RopeEnd::Start, kUpperStart + glm::vec3(0.2f, 0, 0));
         },
         true, false},
        {"an end released", [](Resting& b) { b.solver.Release(b.lower, RopeEnd::End); }, true,
         false},
        {"an end slip", [](Resting& b) { b.solver.SetEndSlip(b.upper, RopeEnd::Start, 0.5f); },
         true, false},
        {"a position written",
         [](Resting& b) {
             const int p = b.solver.SolverIndices(b.lower)[3];
             b.solver.SetPosition(p, b.solver.Position(p) + glm::vec3(0, 0.05f, 0));
         },
         true, false},
        {"a velocity written",
         [](Resting& b) {
             b.solver.SetVelocity(b.solver.SolverIndices(b.lower)[3], {0, 1, 0});
         },
         true, false},
        {"the length changed",
         [](Resting& b) { b.solver.ChangeLength(b.upper, b.solver.RestLength(b.upper) + 0.5f); },
         true, false},
        {"a bolt moved into a rope",
         [](Resting& b) {
             b.solver.MoveObstacle(
                 b.bolt, engine::physics::Cylinder{{0.1f, 0, 0.6f}, {0.1f, 0.4f, 0.6f}, 0.12f});
         },
         true, false},
        {"an obstacle added on a rope",
         [](Resting& b) {
             b.solver.AddObstacle(engine::physics::Sphere{{-0.8f, 0.1f, 0}, 0.15f});
         },
         true, false},
        {"the block under a rope removed", [](Resting& b) { b.solver.RemoveObstacle(b.block); },
         true, false},
        {"the gravity changed", [](Resting& b) { b.solver.settings().gravity.y = -9.0f; }, true,
         true},
    };
    for (const Case& c : cases) {
        Resting board;
        ASSERT_TRUE(board.AllAsleep()) << c.what;
        c.act(board);
        board.solver.Step(kStep);
        EXPECT_EQ(!board.solver.IsAsleep(board.lower), c.crossingWakes) << c.what;
        EXPECT_EQ(!board.solver.IsAsleep(board.upper), c.crossingWakes) << c.what;
        EXPECT_EQ(!board.solver.IsAsleep(board.apart), c.apartWakes) << c.what;
    }
}

TEST(SolverSleep, WhatRestedOnARopeOrAnObstacleFallsWhenItGoes) {
    {
        Resting board;
        ASSERT_TRUE(board.AllAsleep());
        const int overLower = Crossing(board.solver, board.upper, board.lower);
        const float resting = board.solver.Position(overLower).y;
        ASSERT_GT(resting, 2.0f * kRadius) << "the upper rope lies over the lower one";
        board.solver.DestroyRope(board.lower);
        StepFor(board.solver, 1.0f);
        EXPECT_LT(board.solver.Position(overLower).y, resting - 0.05f)
            << "the upper rope drops to the board";
    }
    {
        Resting board;
        ASSERT_TRUE(board.AllAsleep());
        const int overBlock = Nearest(board.solver, board.lower, 1.0f, 0);
        const float resting = board.solver.Position(overBlock).y;
        ASSERT_GT(resting, 0.1f + 0.9f * kRadius) << "the particle lies on the block";
        board.solver.RemoveObstacle(board.block);
        StepFor(board.solver, 1.0f);
        EXPECT_LT(board.solver.Position(overBlock).y, resting - 0.05f) << "the lower rope drops";
    }
}

TEST(SolverSleep, ARopeDroppedOnSleepingOnesLandsOnThemAndStirsNoOther) {
    Resting board;
    ASSERT_TRUE(board.AllAsleep());
    const RopeId dropped =
        board.solver.CreateRope(StraightRope({-1.0f, 0.5f, 0.4f}, {1.0f, 0.5f, 0.4f}, 3.2f));
    StepFor(board.solver, 2.0f);
    EXPECT_EQ(OrderViolations(board.solver, board.upper, dropped), 0)
        << "it lies over the rope it fell on";
    EXPECT_LT(Gap(board.solver, board.upper, dropped), 0.02f) << "and touches it";
    EXPECT_TRUE(board.solver.IsAsleep(board.apart));
}

}  // namespace

namespace {

// Ropes lying across each other on the board, as a level's do, a stack of two and of three, come
// to rest and sleep.
TEST(SolverSleep, RopesLyingAcrossEachOtherOnTheBoardComeToRestAndSleep) {
    for (const int layers : {2, 3}) {
        Solver solver;
        std::vector<RopeId> ropes;
        for (int k = 0; k < layers; ++k) {
            // Each layer turned 60 degrees from the last and pinned a little higher, with the
            // game's slack of 0.1.
            const float angle = 1.0471976f * float(k);
            const glm::vec3 along(std::cos(angle), 0.0f, std::sin(angle));
            const glm::vec3 up(0.0f, 0.07f + 0.14f * float(k), 0.0f);
            ropes.push_back(solver.CreateRope(
                SlackRope(up - 1.5f * along, up + 1.5f * along, 3.1f, {0, 1, 0})));
        }
        float seconds = 0.0f;
        auto allAsleep = [&] {
            return std::all_of(ropes.begin(), ropes.end(),
                               [&](RopeId r) { return solver.IsAsleep(r); });
        };
        while (!allAsleep() && seconds < 20.0f) {
            solver.Step(kStep);
            seconds += kStep;
        }
        // Judged step by step, the two-layer stack trembled a tenth of a millimetre a step for good
        // and never slept.
        EXPECT_TRUE(allAsleep()) << layers << " layers";
    }
}

}  // namespace
