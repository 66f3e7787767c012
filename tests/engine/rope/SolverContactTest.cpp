// Ropes against ropes: crossings keep their order while ends are dragged and lowered, and what
// touched is reported.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/rope/Solver.h"
#include "tests/engine/rope/SolverTestRopes.h"

namespace {

using engine::rope::RopeEnd;
using engine::rope::RopeId;
using engine::rope::Solver;
using namespace rope_test;

// Rope `lower` lies on the board along x; rope `upper`, pinned higher, crosses over it along z.
struct Crossing {
    Solver solver;
    RopeId lower;
    RopeId upper;

    Crossing() {
        lower = solver.CreateRope(StraightRope({-1.5f, 0.15f, 0}, {1.5f, 0.15f, 0}, 3.2f));
        upper = solver.CreateRope(StraightRope({0, 0.3f, -1.5f}, {0, 0.3f, 1.5f}, 3.4f));
        StepFor(solver, 1.5f);
    }
};

// Moves a pinned end in a straight line at `speed`, a fixed step at a time, checking the
// crossing's order after every step.
int DragEnd(Crossing& c, RopeId rope, RopeEnd end, glm::vec3 from, const glm::vec3& to,
            float speed) {
    int violations = 0;
    const float travel = speed * kStep;
    while (from != to) {
        const glm::vec3 left = to - from;
        from = glm::length(left) <= travel ? to : from + left * (travel / glm::length(left));
        c.solver.Attach(rope, end, from);
        c.solver.Step(kStep);
        violations += OrderViolations(c.solver, c.lower, c.upper);
    }
    return violations;
}

TEST(SolverContact, CrossingRopesKeepTheirOrderWhileAnEndIsDraggedAcross) {
    struct Case {
        const char* what;
        bool dragUpper;
        glm::vec3 start, out, back;
    };
    const Case cases[] = {
        {"upper rope's end dragged along the lower",
         true,
         {0, 0.3f, -1.5f},
         {1.2f, 0.3f, -1.5f},
         {-1.2f, 0.3f, -1.5f}},
        {"lower rope's end dragged under the upper",
         false,
         {-1.5f, 0.15f, 0},
         {-1.5f, 0.15f, 1.2f},
         {-1.5f, 0.15f, -1.2f}},
    };
    for (const Case& k : cases) {
        Crossing c;
        ASSERT_EQ(OrderViolations(c.solver, c.lower, c.upper), 0) << k.what;
        ASSERT_LT(Gap(c.solver, c.lower, c.upper), 0.01f) << k.what << ": the ropes touch";
        const RopeId dragged = k.dragUpper ? c.upper : c.lower;
        int violations = DragEnd(c, dragged, RopeEnd::Start, k.start, k.out, 12.0f);
        violations += DragEnd(c, dragged, RopeEnd::Start, k.out, k.back, 12.0f);
        for (int i = 0; i < 50; ++i) {
            c.solver.Step(kStep);
            violations += OrderViolations(c.solver, c.lower, c.upper);
        }
        EXPECT_EQ(violations, 0) << k.what;
        EXPECT_GT(Gap(c.solver, c.lower, c.upper), -0.1f * kRadius) << k.what;
    }
}

TEST(SolverContact, APinLoweredOntoARopeDoesNotPassThroughIt) {
    // A pin held 0.5 above its slot is let down over a rope lying on the board, over 0.1 s as
    // a pin settles into its slot: the rope below is pushed aside, never threaded.
    struct Case {
        const char* what;
        float alongRope;   // offset from a particle along the rope below, in spacings
        float acrossRope;  // offset across it
    };
    const Case cases[] = {
        {"right over a particle", 0.0f, 0.0f},
        {"a little to one side of a particle", 0.0f, 0.03f},
        {"over a segment, a little to one side", 0.5f, 0.01f},
        {"over a segment, further to one side", 0.5f, 0.05f},
    };
    for (const Case& k : cases) {
        Solver solver;
        const RopeId below =
            solver.CreateRope(StraightRope({-1.5f, kRadius, 0}, {1.5f, kRadius, 0}));
        const glm::vec3 slot = glm::vec3(k.alongRope * 1.5f * kRadius, kRadius, k.acrossRope);
        const glm::vec3 lifted = slot + glm::vec3(0, 0.5f, 0);
        const RopeId held =
            solver.CreateRope(StraightRope(lifted, slot + glm::vec3(0, 0, 1.5f), 1.7f));
        StepFor(solver, 0.5f);
        ASSERT_GT(Gap(solver, below, held), 0.0f) << k.what;

        const int end = solver.SolverIndices(held).front();
        float deepest = 0.0f;
        for (int i = 1; i <= 5 + 50; ++i) {
            const float t = std::min(float(i) / 5.0f, 1.0f);
            solver.Attach(held, RopeEnd::Start, glm::mix(lifted, slot, t));
            solver.Step(kStep);
            for (int p : solver.SolverIndices(below)) {
                const float gap =
                    glm::distance(solver.Position(p), solver.Position(end)) - 2.0f * kRadius;
                deepest = std::min(deepest, gap);
                // Passing through would leave the rope below on top of the pinned end.
                const glm::vec3 d = solver.Position(p) - solver.Position(end);
                EXPECT_FALSE(glm::length(glm::vec2(d.x, d.z)) < kRadius && d.y > 0.0f) << k.what;
            }
        }
        EXPECT_EQ(solver.Position(end), slot) << k.what;
        EXPECT_GT(deepest, -0.25f * kRadius) << k.what;
    }
}

TEST(SolverContact, ARopeStruckByADraggedOneIsNotPushedThroughItsNeighbour) {
    // Two loose ropes lie side by side on the board, a little apart. A third, held at both ends,
    // is swept into the first at 12 units a second: within one step the first is shoved much
    // farther than its speed at the start of the step foretold, into the second.
    Solver solver;
    auto loose = [&](float z) {
        engine::rope::RopeDef def = StraightRope({-1.0f, kRadius, z}, {1.0f, kRadius, z});
        def.attachStart = false;
        def.attachEnd = false;
        return solver.CreateRope(def);
    };
    const RopeId first = loose(0.3f);
    const RopeId second = loose(0.5f);
    glm::vec3 left(-0.6f, kRadius, 0.1f);
    glm::vec3 right(0.6f, kRadius, 0.1f);
    const RopeId swept = solver.CreateRope(StraightRope(left, right));
    StepFor(solver, 0.2f);

    int violations = 0;
    for (int i = 0; i < 4; ++i) {
        left.z += 12.0f * kStep;
        right.z += 12.0f * kStep;
        solver.Attach(swept, RopeEnd::Start, left);
        solver.Attach(swept, RopeEnd::End, right);
        solver.Step(kStep);
        // Across every stretch of board, the ropes keep their order along z.
        for (const glm::vec3& a : Points(solver, first)) {
            for (const glm::vec3& b : Points(solver, second)) {
                if (std::abs(a.x - b.x) < kRadius && a.z >= b.z)
                    ++violations;
            }
        }
        // Squeezed between a pinned rope and another, a rope may overlap by a fraction of its
        // radius for a step; going through would take more than a whole radius.
        EXPECT_GT(Gap(solver, first, second), -0.5f * kRadius) << "step " << i;
        EXPECT_GT(Gap(solver, swept, first), -0.5f * kRadius) << "step " << i;
    }
    EXPECT_EQ(violations, 0);
}

TEST(SolverContact, TouchingRopesAreReportedThroughTheSimplexAndParticleTables) {
    Crossing c;
    bool found = false;
    for (const engine::rope::ParticleContact& contact : c.solver.ParticleContacts()) {
        if (contact.distance >= 0.01f)
            continue;
        ASSERT_GE(contact.simplexA, 0);
        ASSERT_LT(size_t(contact.simplexA), c.solver.Simplices().size());
        ASSERT_LT(size_t(contact.simplexB), c.solver.Simplices().size());
        const RopeId a = c.solver.ParticleRope(c.solver.Simplices()[size_t(contact.simplexA)]);
        const RopeId b = c.solver.ParticleRope(c.solver.Simplices()[size_t(contact.simplexB)]);
        EXPECT_NEAR(glm::length(contact.normal), 1.0f, 1e-4f);
        if ((a == c.lower && b == c.upper) || (a == c.upper && b == c.lower))
            found = true;
    }
    EXPECT_TRUE(found);

    // Lifted clear, the two ropes no longer report each other.
    c.solver.Attach(c.upper, RopeEnd::Start, {0, 1.5f, -0.6f});
    c.solver.Attach(c.upper, RopeEnd::End, {0, 1.5f, 0.6f});
    c.solver.settings().gravity = glm::vec3(0, 9.81f, 0);
    StepFor(c.solver, 0.5f);
    for (const engine::rope::ParticleContact& contact : c.solver.ParticleContacts()) {
        const RopeId a = c.solver.ParticleRope(c.solver.Simplices()[size_t(contact.simplexA)]);
        const RopeId b = c.solver.ParticleRope(c.solver.Simplices()[size_t(contact.simplexB)]);
        EXPECT_EQ(a, b) << "only a rope's own bends remain";
    }
}

}  // namespace
