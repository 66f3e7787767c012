// A single rope: how it is made, how it hangs, and how its length changes.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/rope/Solver.h"
#include "tests/engine/rope/SolverTestRopes.h"

namespace {

using engine::rope::Cursor;
using engine::rope::RopeDef;
using engine::rope::RopeEnd;
using engine::rope::RopeId;
using engine::rope::Solver;
using engine::rope::SolverSettings;
using namespace rope_test;

SolverSettings InTheAir() {
    SolverSettings settings;
    settings.board = false;
    return settings;
}

TEST(SolverRope, DefinitionsThatCannotMakeARopeGiveANullId) {
    struct Case {
        const char* what;
        void (*spoil)(RopeDef&);
    };
    const Case cases[] = {
        {"one path point",
         [](RopeDef& d) {
             d.path.resize(1);
         }},
        {"path of no length",
         [](RopeDef& d) {
             d.path = {{1, 1, 1}, {1, 1, 1}};
         }},
        {"path through NaN",
         [](RopeDef& d) {
             d.path[1].y = std::numeric_limits<float>::quiet_NaN();
         }},
        {"zero radius",
         [](RopeDef& d) {
             d.radius = 0.0f;
         }},
        {"negative mass",
         [](RopeDef& d) {
             d.particleMass = -1.0f;
         }},
        {"negative spacing",
         [](RopeDef& d) {
             d.spacing = -0.1f;
         }},
        {"negative rest length",
         [](RopeDef& d) {
             d.restLength = -2.0f;
         }},
        {"NaN rest length",
         [](RopeDef& d) {
             d.restLength = std::numeric_limits<float>::quiet_NaN();
         }},
        {"negative compliance",
         [](RopeDef& d) {
             d.bendCompliance = -1.0f;
         }},
    };
    for (const Case& c : cases) {
        Solver solver;
        RopeDef def = StraightRope({0, 1, 0}, {2, 1, 0});
        c.spoil(def);
        const RopeId rope = solver.CreateRope(def);
        EXPECT_TRUE(rope.IsNull()) << c.what;
        EXPECT_EQ(solver.ParticleCapacity(), 0) << c.what;
    }
}

TEST(SolverRope, ParticlesAreLaidAtTheNominalSpacingAndEndsArePinned) {
    Solver solver;
    const RopeId rope = solver.CreateRope(StraightRope({0, 1, 0}, {4.2f, 1, 0}));
    ASSERT_FALSE(rope.IsNull());
    // 4.2 / (1.5 x 0.07) = 40 segments.
    ASSERT_EQ(solver.SolverIndices(rope).size(), 41u);
    EXPECT_FLOAT_EQ(solver.RestLength(rope), 4.2f);
    EXPECT_NEAR(solver.CurrentLength(rope), 4.2f, 1e-4f);
    EXPECT_TRUE(solver.IsAttached(rope, RopeEnd::Start));
    EXPECT_TRUE(solver.IsAttached(rope, RopeEnd::End));
    for (int p : solver.SolverIndices(rope)) EXPECT_EQ(solver.ParticleRope(p), rope);
}

TEST(SolverRope, AStaleIdNamesNothingAfterItsSlotIsReused) {
    Solver solver;
    const RopeId first = solver.CreateRope(StraightRope({0, 1, 0}, {1, 1, 0}));
    const int firstParticle = solver.SolverIndices(first)[0];
    solver.DestroyRope(first);
    EXPECT_FALSE(solver.IsValid(first));
    EXPECT_FALSE(solver.IsLive(firstParticle));
    EXPECT_EQ(solver.Position(firstParticle), glm::vec3(0.0f));
    EXPECT_FALSE(solver.SetPosition(firstParticle, {1, 2, 3}));

    // The rope's slot is reused at once, under a new generation; its particles wait a step, so
    // the last step's contacts never name a particle of the new rope.
    const RopeId second = solver.CreateRope(StraightRope({0, 2, 0}, {1, 2, 0}));
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second, first);
    EXPECT_FALSE(solver.IsValid(first));
    EXPECT_TRUE(solver.SolverIndices(first).empty());
    EXPECT_EQ(solver.RestLength(first), 0.0f);
    for (int p : solver.SolverIndices(second)) EXPECT_NE(p, firstParticle);
    solver.Step(kStep);
    const RopeId third = solver.CreateRope(StraightRope({0, 3, 0}, {1, 3, 0}));
    bool reused = false;
    for (int p : solver.SolverIndices(third)) reused = reused || p == firstParticle;
    EXPECT_TRUE(reused);
}

TEST(SolverRope, AHangingRopeSettlesAtItsRestLengthAndStaysStill) {
    // A 4.1-unit rope (about 40 particles) between ends 3 apart, released with its slack
    // bowed sideways so that it swings down and has to come to rest.
    Solver solver(InTheAir());
    const RopeId rope = solver.CreateRope(SlackRope({-1.5f, 3, 0}, {1.5f, 3, 0}, 4.1f, {0, 1, 0}));
    ASSERT_FALSE(rope.IsNull());
    // Sleep holds it only once it hangs in equilibrium, its swing damped out.
    StepFor(solver, 20.0f);

    EXPECT_NEAR(solver.CurrentLength(rope), solver.RestLength(rope),
                0.01f * solver.RestLength(rope));
    const std::vector<glm::vec3> before = Points(solver, rope);
    float lowest = before[0].y;
    for (const glm::vec3& p : before) lowest = std::min(lowest, p.y);
    EXPECT_LT(lowest, 2.0f) << "the rope hangs down rather than lying sideways";
    for (int late = 0; late < 10; ++late) {
        const std::vector<glm::vec3> was = Points(solver, rope);
        solver.Step(kStep);
        EXPECT_LT(LargestMove(was, Points(solver, rope)), 1e-5f) << "late step " << late;
    }
}

TEST(SolverRope, ARopePinnedFartherApartThanItsLengthLiesStraightBetweenItsPins) {
    // Its constraints cannot all be met; the nearest it can come is the straight line, every
    // segment stretched alike. It must not bow out (the solve's nearly null mode: it hung 8%
    // longer than the pins' distance), and sags a few millimetres at most.
    for (const float stretch : {1.0f, 1.05f, 1.2f, 1.5f}) {
        Solver solver(InTheAir());
        const RopeId rope = solver.CreateRope(StraightRope({0, 1, 0}, {stretch, 1, 0}, 1.0f));
        StepFor(solver, 2.0f);
        float farthest = 0.0f;
        for (const glm::vec3& p : Points(solver, rope))
            farthest = std::max(farthest, glm::length(glm::vec2(p.y - 1.0f, p.z)));
        EXPECT_NEAR(solver.CurrentLength(rope), stretch, 0.01f * stretch) << stretch;
        EXPECT_LT(farthest, 0.5f * kRadius) << stretch << " off the line";
    }
}

TEST(SolverRope, TheCursorGrowsAndShrinksTheRopeKeepingSegmentsNearNominal) {
    // As the game's length control does it: one end moves away and back; every step the rope
    // is given the ends' distance plus a little slack, within 1.5..3.5 units. The rope starts
    // straight with that slack, which it has to take up by bowing.
    const Cursor cursor{1.0f, 0.5f, false};
    for (const float speed : {1.0f, 3.0f, 6.0f}) {
        Solver solver;
        const glm::vec3 start(0, kRadius, 0);
        glm::vec3 end(1.9f, kRadius, 0);
        const RopeId rope = solver.CreateRope(StraightRope(start, end, 2.0f));
        ASSERT_FALSE(rope.IsNull());
        const float spacing = 1.5f * kRadius;
        float worst = 0.0f;
        auto check = [&] {
            const std::vector<glm::vec3> points = Points(solver, rope);
            for (size_t k = 1; k < points.size(); ++k) {
                const float segment = glm::distance(points[k - 1], points[k]);
                worst = std::max(worst, std::abs(segment - spacing) / spacing);
            }
        };
        auto moveEndTo = [&](float x) {
            while (end.x != x) {
                const float travel = speed * kStep;
                end.x = end.x < x ? std::min(x, end.x + travel) : std::max(x, end.x - travel);
                const float length = std::clamp(glm::distance(start, end) + 0.1f, 1.5f, 3.5f);
                ASSERT_TRUE(solver.ChangeLength(rope, length, cursor));
                solver.Attach(rope, RopeEnd::End, end);
                solver.Step(kStep);
                check();
            }
            StepFor(solver, 0.5f);
            check();
        };
        moveEndTo(3.4f);
        EXPECT_FLOAT_EQ(solver.RestLength(rope), 3.5f) << speed;
        EXPECT_NEAR(solver.CurrentLength(rope), 3.5f, 0.035f) << speed;
        moveEndTo(1.9f);
        EXPECT_FLOAT_EQ(solver.RestLength(rope), 2.0f) << speed;
        EXPECT_NEAR(solver.CurrentLength(rope), 2.0f, 0.02f) << speed;
        EXPECT_LT(worst, 0.25f) << "at " << speed << " units per second";
        EXPECT_EQ(solver.Position(solver.SolverIndices(rope).back()), end);
    }
}

TEST(SolverRope, LengthChangesThatMakeNoSenseAreRefused) {
    Solver solver;
    const RopeId rope = solver.CreateRope(StraightRope({0, 1, 0}, {2, 1, 0}));
    for (const float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(solver.ChangeLength(rope, bad)) << bad;
    }
    EXPECT_FLOAT_EQ(solver.RestLength(rope), 2.0f);
    solver.DestroyRope(rope);
    EXPECT_FALSE(solver.ChangeLength(rope, 1.0f));
}

}  // namespace
