#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "engine/physics/Segment.h"
#include "engine/rope/RopeObstacle.h"
#include "support/RopeFixture.h"

namespace {

using engine::RopeObstacle;

class RopeObstacleComponentTest : public testing_support::RopeFixture {
protected:
    // How deep the rope's deepest particle is inside the obstacle's capsule, counting the
    // particle's radius (negative: every particle is outside).
    static float DeepestInside(const engine::RopeActor& rope, const RopeObstacle& obstacle) {
        const auto c = std::get<engine::physics::Capsule>(obstacle.WorldShape());
        float deepest = -1e9f;
        for (const glm::vec3& p : rope.ParticlePositions()) {
            const glm::vec3 closest =
                c.a + (c.b - c.a) * engine::physics::ClosestOnSegment(p, c.a, c.b);
            deepest = std::max(deepest, c.radius + rope.radius() - glm::distance(p, closest));
        }
        return deepest;
    }

    // An upright capsule (a pin's body, reaching below the board) under `parent`, beside the
    // rope laid from (-1, 0, z) to (1, 0, z), whose slack bows towards -z.
    RopeObstacle& Pin(engine::GameObject& parent, float z) {
        engine::GameObject& pin = engine::GameObject::Create("pin", &parent.transform());
        pin.transform().SetPosition({0, 0.5f, z - 1});
        auto& obstacle = pin.AddComponent<RopeObstacle>();
        obstacle.shape = RopeObstacle::Kind::Capsule;
        obstacle.radius = 0.15f;
        obstacle.height = 1.4f;
        return obstacle;
    }
    // Drags the pin 1.5 across the rope's line over half a second; the deepest the rope was
    // inside it at the end of any step.
    float Sweep(const engine::RopeActor& rope, RopeObstacle& pin) {
        const glm::vec3 from = pin.transform().Position();
        float deepest = -1e9f;
        for (int i = 1; i <= 30; ++i) {
            pin.transform().SetPosition(from + glm::vec3(0, 0, 0.05f * i));
            Step();
            deepest = std::max(deepest, DeepestInside(rope, pin));
        }
        return deepest;
    }
};

TEST_F(RopeObstacleComponentTest, MovingCapsuleKeepsTheRopeOutUnlessItIsItsOwn) {
    Rope rope = MakeRope("red", {-1, 0.07f, 0}, {1, 0.07f, 0}, 2.6f);
    RopeObstacle& pin = Pin(root, 0);
    ASSERT_EQ(pin.solver(), &solver);
    ASSERT_FALSE(pin.id().IsNull());
    EXPECT_LT(Sweep(rope.actor, pin), 0.01f) << "pushed aside, not passed through";
    EXPECT_GT(rope.actor.ParticlePositions()[rope.actor.ParticlePositions().size() / 2].z, 0.3f)
        << "the middle was carried along";

    // The same pin on the rope's own object lets its rope through.
    Rope own = MakeRope("own", {-1, 0.07f, 3}, {1, 0.07f, 3}, 2.6f);
    RopeObstacle& ownPin = Pin(own.actor.gameObject(), 3);
    ownPin.ignoreOwnRope = true;
    EXPECT_GT(Sweep(own.actor, ownPin), 0.1f) << "its own rope passes through";

    // Moved under another rope's object, it lets that rope through, and its old rope no more.
    Rope other = MakeRope("other", {-1, 0.07f, 6}, {1, 0.07f, 6}, 2.6f);
    ownPin.transform().SetParent(&other.actor.transform());
    ownPin.transform().SetPosition({0, 0.5f, 5});
    EXPECT_GT(Sweep(other.actor, ownPin), 0.1f) << "its new rope passes through";
    ownPin.transform().SetPosition({0, 0.5f, 2.6f});
    EXPECT_LT(Sweep(own.actor, ownPin), 0.01f) << "its old rope is pushed aside";
}

TEST_F(RopeObstacleComponentTest, LeavesTheSolverWhenSwitchedOffAndFollowsARemadeRope) {
    Rope rope = MakeRope("red", {-1, 0.07f, 0}, {1, 0.07f, 0}, 2.6f);
    RopeObstacle& pin = Pin(rope.actor.gameObject(), 0);
    pin.ignoreOwnRope = true;
    const auto id = pin.id();
    pin.SetEnabled(false);
    EXPECT_FALSE(solver.solver().IsValid(id));
    EXPECT_EQ(pin.solver(), nullptr);
    pin.SetEnabled(true);
    ASSERT_TRUE(solver.solver().IsValid(pin.id()));

    // The rope is made anew (a new id): the pin must let the new rope through, not the old id.
    rope.actor.SetEnabled(false);
    rope.actor.SetEnabled(true);
    EXPECT_GT(Sweep(rope.actor, pin), 0.1f);
}

}  // namespace
