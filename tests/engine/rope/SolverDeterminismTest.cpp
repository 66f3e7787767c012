// The solver gives the same result for the same inputs, and a state written back through the
// particle arrays (as a saved rope state is restored) replays exactly.
#include <gtest/gtest.h>

#include <cstring>
#include <glm/geometric.hpp>

#include "engine/rope/Simd.h"
#include "engine/rope/Solver.h"
#include "tests/engine/rope/SolverTestRopes.h"

namespace {

using engine::rope::RopeEnd;
using engine::rope::RopeId;
using engine::rope::Solver;
using namespace rope_test;

// Two crossing ropes and a bolt, one pin dragged in a circle: contacts, friction, an obstacle
// and a moving attachment all take part.
struct Board {
    Solver solver;
    RopeId lower;
    RopeId upper;
    int step = 0;
    size_t touched = 0;  // steps whose contact list was not empty

    explicit Board(bool settling = true) {
        if (!settling)
            solver.settings().settlingDamping = 0.0f;
        solver.AddObstacle(engine::physics::Cylinder{{0.6f, 0, 0.5f}, {0.6f, 0.4f, 0.5f}, 0.12f});
        lower = solver.CreateRope(StraightRope({-1.5f, 0.15f, 0}, {1.5f, 0.15f, 0}, 3.2f));
        upper = solver.CreateRope(StraightRope({0, 0.3f, -1.5f}, {0, 0.3f, 1.5f}, 3.4f));
    }
    void Advance(int steps) {
        for (int i = 0; i < steps; ++i, ++step) {
            const float angle = float(step) * 0.15f;
            solver.Attach(upper, RopeEnd::Start,
                          {0.8f * std::sin(angle), 0.3f, -1.5f + 0.3f * std::cos(angle)});
            solver.Step(kStep);
            touched += solver.ParticleContacts().empty() ? 0 : 1;
        }
    }
};

struct State {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> velocities;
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

void Write(Solver& solver, std::initializer_list<RopeId> ropes, const State& state) {
    size_t k = 0;
    for (RopeId rope : ropes) {
        for (int p : solver.SolverIndices(rope)) {
            ASSERT_TRUE(solver.SetPosition(p, state.positions[k]));
            ASSERT_TRUE(solver.SetVelocity(p, state.velocities[k]));
            ++k;
        }
    }
}

bool BitIdentical(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(glm::vec3)) == 0;
}

TEST(SolverDeterminism, TheSameInputsGiveBitIdenticalResults) {
    Board first;
    Board second;
    first.Advance(120);
    second.Advance(120);
    const State a = Read(first.solver, {first.lower, first.upper});
    const State b = Read(second.solver, {second.lower, second.upper});
    EXPECT_TRUE(BitIdentical(a.positions, b.positions));
    EXPECT_TRUE(BitIdentical(a.velocities, b.velocities));
    ASSERT_EQ(first.solver.ParticleContacts().size(), second.solver.ParticleContacts().size());
    EXPECT_GT(first.touched, 0u) << "the ropes touched";
    for (size_t i = 0; i < first.solver.ParticleContacts().size(); ++i) {
        EXPECT_EQ(first.solver.ParticleContacts()[i].simplexA,
                  second.solver.ParticleContacts()[i].simplexA);
        EXPECT_EQ(first.solver.ParticleContacts()[i].distance,
                  second.solver.ParticleContacts()[i].distance);
    }
}

// A processor that works four lanes at a time steps the ropes exactly as one that works eight.
TEST(SolverDeterminism, EveryLaneWidthGivesTheSameBits) {
    engine::rope::simd::AllowWideLanes(false);
    Board narrow;
    narrow.Advance(120);
    engine::rope::simd::AllowWideLanes(true);
    Board widest;
    widest.Advance(120);
    const State a = Read(narrow.solver, {narrow.lower, narrow.upper});
    const State b = Read(widest.solver, {widest.lower, widest.upper});
    EXPECT_TRUE(BitIdentical(a.positions, b.positions));
    EXPECT_TRUE(BitIdentical(a.velocities, b.velocities));
}

TEST(SolverDeterminism, AStateWrittenBackReplaysBitForBit) {
    // The ropes must keep moving for the replay to be exact: near rest, whether a rope is put to
    // rest depends on its motion over the steps before (SolverRest.cpp), which a written state
    // does not hold, and the settling of slow ropes would bring the lower rope there between
    // the pushes of the upper one.
    Board board(false);
    board.Advance(40);
    const State saved = Read(board.solver, {board.lower, board.upper});
    const int savedStep = board.step;
    board.Advance(60);
    const State expected = Read(board.solver, {board.lower, board.upper});
    ASSERT_FALSE(BitIdentical(saved.positions, expected.positions)) << "the ropes moved meanwhile";

    // Write the saved state back into the same solver, and into a fresh one whose ropes were
    // made the same way but never stepped.
    Board fresh(false);
    for (Board* replay : {&board, &fresh}) {
        Write(replay->solver, {replay->lower, replay->upper}, saved);
        replay->step = savedStep;
        replay->Advance(60);
        const State replayed = Read(replay->solver, {replay->lower, replay->upper});
        EXPECT_TRUE(BitIdentical(replayed.positions, expected.positions));
        EXPECT_TRUE(BitIdentical(replayed.velocities, expected.velocities));
    }
}

}  // namespace
