// Ropes against bolts and canopies, and the convex volumes the untangle check builds from a rope's
// particles.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Overlap.h"
#include "engine/rope/Solver.h"
#include "tests/engine/rope/SolverTestRopes.h"

namespace {

using engine::physics::Convex;
using engine::physics::Overlap;
using engine::rope::ObstacleShape;
using engine::rope::RopeEnd;
using engine::rope::RopeId;
using engine::rope::Solver;
using namespace rope_test;

bool VolumesOverlap(const std::vector<glm::vec3>& a, const std::vector<glm::vec3>& b) {
    return Overlap(Convex{a, kRadius}, Convex{b, kRadius});
}

TEST(SolverObstacle, ARopePulledAroundABoltWrapsItAndItsVolumeTouchesTheBolt) {
    struct Case {
        const char* what;
        ObstacleShape bolt;
    };
    const Case cases[] = {
        {"cylinder", engine::physics::Cylinder{{0, 0, 0}, {0, 0.5f, 0}, 0.15f}},
        {"capsule", engine::physics::Capsule{{0, 0, 0}, {0, 0.5f, 0}, 0.15f}},
    };
    for (const Case& k : cases) {
        Solver solver;
        solver.AddObstacle(k.bolt);
        // The rope passes in front of the bolt, clear of it (its slack bowed away); its far end
        // is then carried round behind the bolt and back, as a dragged pin would.
        const glm::vec3 start(-1.0f, 0.15f, -0.4f);
        glm::vec3 end(1.0f, 0.15f, -0.4f);
        const RopeId rope = solver.CreateRope(StraightRope(start, end, 3.0f));
        StepFor(solver, 0.5f);
        const engine::physics::Shape bolt = engine::rope::ToShape(k.bolt);
        ASSERT_FALSE(Overlap(Convex{Points(solver, rope), kRadius}, bolt)) << k.what;

        const glm::vec3 waypoints[] = {{1.0f, 0.15f, 0.6f}, {-0.8f, 0.15f, 0.6f}};
        float deepest = 0.0f;
        for (const glm::vec3& to : waypoints) {
            while (end != to) {
                const glm::vec3 left = to - end;
                const float travel = 6.0f * kStep;
                end = glm::length(left) <= travel ? to : end + left * (travel / glm::length(left));
                solver.Attach(rope, RopeEnd::End, end);
                solver.Step(kStep);
                for (const glm::vec3& p : Points(solver, rope)) {
                    deepest =
                        std::min(deepest, engine::rope::DistanceTo(k.bolt, p).distance - kRadius);
                }
            }
        }
        StepFor(solver, 1.0f);
        const std::vector<glm::vec3> points = Points(solver, rope);
        // Wrapped: the rope runs round the bolt's far side (+x) between its two ends (both -x).
        float farthest = -1.0f;
        for (const glm::vec3& p : points) farthest = std::max(farthest, p.x);
        EXPECT_GT(farthest, 0.15f) << k.what;
        EXPECT_LT(farthest, 0.15f + 3.0f * kRadius) << k.what << ": pulled tight against it";
        EXPECT_GT(deepest, -0.25f * kRadius) << k.what;
        EXPECT_TRUE(Overlap(Convex{points, kRadius}, bolt)) << k.what;
    }
}

// A rope drawn taut over the top of a post (a pin's body, a block) bends round its rim between
// two particles; the tube between them, not only the particles, stays out of the post.
TEST(SolverObstacle, ARopeDrawnTautOverAnEdgeKeepsItsTubeOutOfIt) {
    struct Case {
        const char* what;
        ObstacleShape post;
    };
    const Case cases[] = {
        {"cylinder", engine::physics::Cylinder{{0, 0, 0}, {0, 0.35f, 0}, 0.18f}},
        {"box", engine::physics::Box{{0, 0.175f, 0}, glm::mat3(1.0f), {0.18f, 0.175f, 0.18f}}},
    };
    for (const Case& k : cases) {
        Solver solver;
        solver.AddObstacle(k.post);
        // Laid over the post's top, then its ends drawn down and apart until it is taut.
        const RopeId rope = solver.CreateRope(StraightRope({-0.6f, 0.5f, 0}, {0.6f, 0.5f, 0}));
        for (int step = 0; step < 120; ++step) {
            const float t = std::min(1.0f, float(step) / 60.0f);
            solver.Attach(rope, RopeEnd::Start,
                          glm::mix(glm::vec3(-0.6f, 0.5f, 0), glm::vec3(-0.45f, 0.07f, 0), t));
            solver.Attach(rope, RopeEnd::End,
                          glm::mix(glm::vec3(0.6f, 0.5f, 0), glm::vec3(0.45f, 0.07f, 0), t));
            solver.Step(kStep);
        }
        const std::vector<glm::vec3> points = Points(solver, rope);
        float deepest = 0.0f;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            for (const glm::vec3& p : {points[i], 0.5f * (points[i] + points[i + 1])}) {
                deepest = std::max(deepest, kRadius - engine::rope::DistanceTo(k.post, p).distance);
            }
        }
        EXPECT_LT(deepest, 0.05f * kRadius) << k.what;
    }
}

TEST(SolverObstacle, VolumesOfSeparatedRopesDoNotOverlapAndOfCrossingOnesDo) {
    Solver solver;
    const RopeId a = solver.CreateRope(StraightRope({-1.5f, 0.15f, 0}, {1.5f, 0.15f, 0}, 3.2f));
    const RopeId apart = solver.CreateRope(StraightRope({-1.5f, 0.15f, 1.0f}, {1.5f, 0.15f, 1.0f}));
    const RopeId across = solver.CreateRope(StraightRope({0, 0.3f, -1.5f}, {0, 0.3f, 1.5f}, 3.4f));
    StepFor(solver, 1.5f);
    EXPECT_FALSE(VolumesOverlap(Points(solver, a), Points(solver, apart)));
    EXPECT_TRUE(VolumesOverlap(Points(solver, a), Points(solver, across)));
    EXPECT_TRUE(VolumesOverlap(Points(solver, apart), Points(solver, across)));
}

TEST(SolverObstacle, AnObstacleIgnoresTheRopeItBelongsTo) {
    // A pin's body stands where its own rope is attached: it must not push that rope away, but
    // it does push others.
    Solver solver;
    const RopeId own = solver.CreateRope(StraightRope({0, 0.15f, 0}, {1.5f, 0.15f, 0}));
    const RopeId other = solver.CreateRope(StraightRope({-0.05f, 0.15f, -1}, {-0.05f, 0.15f, 1}));
    solver.AddObstacle(engine::physics::Cylinder{{0, 0, 0}, {0, 0.4f, 0}, 0.12f}, own);
    StepFor(solver, 0.5f);
    const int nextToPin = solver.SolverIndices(own)[1];
    EXPECT_LT(engine::rope::DistanceTo(engine::physics::Cylinder{{0, 0, 0}, {0, 0.4f, 0}, 0.12f},
                                       solver.Position(nextToPin))
                  .distance,
              0.0f);
    for (const glm::vec3& p : Points(solver, other)) {
        EXPECT_GT(
            engine::rope::DistanceTo(engine::physics::Cylinder{{0, 0, 0}, {0, 0.4f, 0}, 0.12f}, p)
                .distance,
            kRadius * 0.75f);
    }
}

TEST(SolverObstacle, ACanopySweptThroughARopeSendsItUnderAndDoesNotPushItAlong) {
    // A rope slung between two raised ends, its middle at the canopy's height, and a canopy (a
    // carried pin's model) swept across it: the rope goes under the canopy and is not pushed
    // along, where a cylinder would push it along or lift it over itself.
    Solver solver;
    const RopeId rope =
        solver.CreateRope(SlackRope({0, 0.9f, -1.0f}, {0, 0.9f, 1.0f}, 2.1f, {1, 0, 0}));
    StepFor(solver, 1.5f);
    const std::vector<glm::vec3> hanging = Points(solver, rope);
    const float bottom = 0.55f;
    const float top = 0.95f;
    const float radius = 0.25f;
    float lowest = 1.0f;
    for (const glm::vec3& p : hanging) lowest = std::min(lowest, p.y);
    ASSERT_GT(lowest, bottom) << "the rope hangs where the canopy passes";
    ASSERT_LT(lowest, top);

    const auto canopyAt = [&](float x) {
        return engine::rope::Canopy{{{x, bottom, 0}, {x, top, 0}, radius}};
    };
    float x = -1.0f;
    const engine::rope::ObstacleId canopy = solver.AddObstacle(canopyAt(x));
    float sideways = 0.0f;
    float deepest = 0.0f;  // how far a particle's centre is inside the canopy, above its underside
    while (x < 1.0f) {
        x = std::min(1.0f, x + 4.0f * kStep);
        solver.MoveObstacle(canopy, canopyAt(x));
        solver.Step(kStep);
        const std::vector<glm::vec3> points = Points(solver, rope);
        for (size_t i = 0; i < points.size(); ++i) {
            sideways = std::max(sideways, std::abs(points[i].x - hanging[i].x));
            if (glm::length(glm::vec2(points[i].x - x, points[i].z)) < radius)
                deepest = std::max(deepest, points[i].y - (bottom - kRadius));
        }
    }
    EXPECT_LT(deepest, 0.01f) << "under the canopy";
    EXPECT_LT(sideways, 0.1f) << "not pushed along";

    // Beyond the canopy (or beside it, or above it) nothing is kept out.
    EXPECT_GT(engine::rope::DistanceTo(canopyAt(0.0f), {0.3f, 0.7f, 0}).distance, 1.0f);
    EXPECT_GT(engine::rope::DistanceTo(canopyAt(0.0f), {0, 1.0f, 0}).distance, 1.0f);
    const engine::rope::SignedDistance inside =
        engine::rope::DistanceTo(canopyAt(0.0f), {0, 0.9f, 0});
    EXPECT_NEAR(inside.distance, bottom - 0.9f, 1e-6f);
    EXPECT_EQ(inside.normal, glm::vec3(0, -1, 0)) << "out through the underside";
}

}  // namespace
