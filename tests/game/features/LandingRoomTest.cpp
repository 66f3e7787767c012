#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/rope/Solver.h"
#include "game/features/pin/LandingRoom.h"

namespace {

using engine::rope::RopeDef;
using engine::rope::Solver;

// A straight rope on the board along x, `offset` away from the landing pin's axis in z.
struct Case {
    float offset;
    float side;  // the sign of z every particle near the pin must end on
};

TEST(LandingRoom, ARopeUnderALandingPinIsMovedWhollyToOneSideOfIt) {
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.05f, 1.0f}, Case{-0.12f, -1.0f}}) {
        Solver solver;
        RopeDef def;
        def.path = {{-1.5f, 0.07f, c.offset}, {1.5f, 0.07f, c.offset}};
        const auto rope = solver.CreateRope(def);
        const PinBody body{{0.0f, 0.0f, 0.0f}, 0.18f, 0.35f};
        EXPECT_GT(MakeRoomToLand(solver, body, {}).particles, 0) << c.offset;
        float side = 0.0f;
        for (int particle : solver.SolverIndices(rope)) {
            const glm::vec3 p = solver.Position(particle);
            const float fromAxis = glm::length(glm::vec2(p.x, p.z));
            EXPECT_GE(fromAxis, body.radius + def.radius) << c.offset << " at x " << p.x;
            if (std::abs(p.x) < body.radius) {
                // Every particle beside the pin on the same side: the rope runs round it.
                if (side == 0.0f)
                    side = p.z > 0.0f ? 1.0f : -1.0f;
                EXPECT_EQ(p.z > 0.0f ? 1.0f : -1.0f, side) << c.offset << " at x " << p.x;
            }
        }
        if (c.side != 0.0f) {
            EXPECT_EQ(side, c.side) << "the side it mostly lay on already";
        }
        EXPECT_EQ(MakeRoomToLand(solver, body, {}).particles, 0) << "nothing is left inside";
    }
}

TEST(LandingRoom, ThePinsOwnRopeAndRopesAboveItAreLeftAlone) {
    Solver solver;
    RopeDef def;
    def.path = {{-1.0f, 0.07f, 0.0f}, {1.0f, 0.07f, 0.0f}};
    const auto own = solver.CreateRope(def);
    def.path = {{-1.0f, 0.6f, 0.0f}, {1.0f, 0.6f, 0.0f}};
    solver.CreateRope(def);
    EXPECT_EQ(MakeRoomToLand(solver, PinBody{{0.0f, 0.0f, 0.0f}, 0.18f, 0.35f}, own).particles, 0);
}

// A rope held taut over the slot, above where the pin will stand but under its lifted model, is in
// the model's way down: it is moved aside too, and how high it reaches is reported, for the body
// to keep it aside until the model is down.
TEST(LandingRoom, ARopeUnderTheLiftedModelIsMovedAsideAndHowHighItReachesReported) {
    Solver solver;
    RopeDef def;
    def.path = {{-1.5f, 0.45f, 0.02f}, {1.5f, 0.45f, 0.02f}};
    def.attachStart = def.attachEnd = true;
    const auto rope = solver.CreateRope(def);
    const PinBody underModel{{0.0f, 0.0f, 0.0f}, 0.18f, 0.35f + 0.5f};
    const MovedAside moved = MakeRoomToLand(solver, underModel, {});
    EXPECT_GT(moved.particles, 0);
    EXPECT_NEAR(moved.top, 0.45f + def.radius, 1e-4f);
    for (int particle : solver.SolverIndices(rope)) {
        const glm::vec3 p = solver.Position(particle);
        EXPECT_GE(glm::length(glm::vec2(p.x, p.z)), underModel.radius + def.radius) << p.x;
        EXPECT_FALSE(std::abs(p.x) < underModel.radius && p.z < 0.0f) << "all to one side";
    }
}

}  // namespace
