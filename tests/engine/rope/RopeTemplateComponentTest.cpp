/*
 * Builds object trees from JSON templates and checks that the rope components in them come out
 * configured and wired to each other. The first test instantiates kLevel, follows its values into
 * the solver, rope, cursor, obstacles and colliders, then runs frames before looking at the rope's
 * mesh. The second puts one bad field in each of four components and expects a logged message and
 * a default value for each. Both create the LogCapture before calling Instantiate, since they
 * check what is logged while the tree is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/rope/RopeObstacle.h"
#include "engine/rope/RopeSolver.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// A level as the game builds one: the solver on the root, a rope between two pins (each with a
// trigger collider, a rope obstacle and its rope point) and a bolt.
constexpr const char* kLevel = R"({
    "name": "Level",
    "components": [{"type": "RopeSolver", "substeps": 6, "gravity": [0, -5, 0], "board": true}],
    "children": [
        {"name": "Rope", "tag": "Rope",
         "components": [
             {"type": "RopeActor", "startAttachment": {"ref": "Rope/Pin A/RopePoint"},
              "endAttachment": {"ref": "Rope/Pin B/RopePoint"}, "radius": 0.06, "slack": 0.2},
             {"type": "RopeCursor", "cursorMu": 0.5},
             {"type": "MeshRenderer"},
             {"type": "RopeExtrudedRenderer", "thickness": 1.2, "sides": 6}
         ],
         "children": [
             {"name": "Pin A", "tag": "Pin", "transform": {"position": [-1, 0, 0]},
              "components": [
                  {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.2, "height": 1},
                  {"type": "RopeObstacle", "shape": "Cylinder", "radius": 0.15, "height": 1,
                   "ignoreOwnRope": true}
              ],
              "children": [{"name": "RopePoint", "transform": {"position": [0, 0.3, 0]}}]},
             {"name": "Pin B", "tag": "Pin", "transform": {"position": [1, 0, 0]},
              "components": [
                  {"type": "CapsuleCollider", "isTrigger": true, "radius": 0.2, "height": 1},
                  {"type": "RopeObstacle", "shape": "Cylinder", "radius": 0.15, "height": 1,
                   "ignoreOwnRope": true}
              ],
              "children": [{"name": "RopePoint", "transform": {"position": [0, 0.3, 0]}}]}
         ]},
        {"name": "Bolt", "tag": "Bolt", "transform": {"position": [0, 0, 2]},
         "components": [
             {"type": "CylinderCollider", "radius": 0.1, "height": 0.6},
             {"type": "RopeObstacle", "shape": "Cylinder", "radius": 0.1, "height": 0.6}
         ]}
    ]
})";

class RopeTemplateComponentTest : public testing_support::EngineFixture {};

TEST_F(RopeTemplateComponentTest, LevelWithEveryRopeComponentInstantiatesAndRuns) {
    engine::LogCapture log;
    const engine::Template level("levels/Test",
                                 std::make_shared<nlohmann::json>(nlohmann::json::parse(kLevel)));
    GameObject& root = engine::Instantiate(level);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;

    auto* solver = root.GetComponent<engine::RopeSolver>();
    ASSERT_NE(solver, nullptr);
    // 6 differs from the 8 that the second test gets as the default, so this passes only if the
    // JSON value reached the solver.
    EXPECT_EQ(solver->solver().settings().substeps, 6);
    EXPECT_FLOAT_EQ(solver->solver().settings().gravity.y, -5.0f);

    GameObject& ropeObject = root.transform().Find("Rope")->gameObject();
    auto* actor = ropeObject.GetComponent<engine::RopeActor>();
    ASSERT_NE(actor, nullptr);
    // No frame has run yet: the rope has to exist as soon as Instantiate returns, with both
    // references already resolved.
    ASSERT_TRUE(actor->HasRope());
    // Pin A stands at x = -1 and its RopePoint 0.3 above it, so the reference must lead to the
    // child point and not to the pin.
    EXPECT_EQ(actor->startAttachment->transform().Position(), glm::vec3(-1, 0.3f, 0));
    // The rope points are 2 apart, from x = -1 to x = 1, and the slack of 0.2 is added to that: 2
    // + 0.2 = 2.2.
    EXPECT_NEAR(actor->restLength(), 2.2f, 1e-5f);
    EXPECT_FLOAT_EQ(actor->radius(), 0.06f);
    // The attachment sits three levels below the root, which holds the level's one solver.
    EXPECT_EQ(engine::RopeSolver::FindFor(*actor->endAttachment), solver);
    EXPECT_FLOAT_EQ(ropeObject.GetComponent<engine::RopeCursor>()->cursorMu, 0.5f);

    // The bolt is a sibling of the rope and not its child, yet its obstacle must be registered
    // with the same solver as those of the pins.
    for (const char* path : {"Rope/Pin A", "Rope/Pin B", "Bolt"}) {
        auto* obstacle =
            root.transform().Find(path)->gameObject().GetComponent<engine::RopeObstacle>();
        ASSERT_NE(obstacle, nullptr) << path;
        EXPECT_EQ(obstacle->shape, engine::RopeObstacle::Kind::Cylinder) << path;
        EXPECT_TRUE(solver->solver().IsValid(obstacle->id())) << path;
    }
    // Two pin capsules and the bolt's cylinder; the three rope obstacles must not add to the
    // physics colliders.
    EXPECT_EQ(engine::Physics::Instance().Colliders().size(), 3u);
    // The ray drops from y = 5 through Pin A at x = -1. It meets a trigger, so triggers must be
    // included, and it misses Pin B, which is 2 away with a radius of 0.2.
    EXPECT_EQ(engine::Physics::Instance().RaycastAll({{-1, 5, 0}, {0, -1, 0}}, 10, "Pin").size(),
              1u);

    RunFrames(30);
    const auto* tube = ropeObject.GetComponent<engine::RopeExtrudedRenderer>();
    EXPECT_EQ(tube->sides, 6);
    EXPECT_FALSE(tube->mesh().positions.empty());
    // kLevel does not set worldSpace, so the value has to come from the components themselves.
    EXPECT_TRUE(ropeObject.GetComponent<engine::MeshRenderer>()->worldSpace);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RopeTemplateComponentTest, BadRopeFieldsAreNamedAndReadAsDefaults) {
    engine::LogCapture log;
    const auto json = nlohmann::json::parse(R"({
        "name": "Bad",
        "components": [
            {"type": "RopeSolver", "substeps": 0},
            {"type": "RopeActor", "radius": -1},
            {"type": "RopeCursor", "sourceMu": 2},
            {"type": "RopeObstacle", "shape": "Cone"}
        ]
    })");
    GameObject& bad =
        engine::Instantiate(engine::Template("levels/Bad", std::make_shared<nlohmann::json>(json)));
    // The components are still created despite their bad fields, and only the rejected value is
    // replaced: substeps 0 becomes 8, radius -1 becomes 0.07, sourceMu 2 becomes 0.5 and "Cone"
    // becomes Sphere.
    EXPECT_EQ(bad.GetComponent<engine::RopeSolver>()->solver().settings().substeps, 8);
    EXPECT_FLOAT_EQ(bad.GetComponent<engine::RopeActor>()->definition.radius, 0.07f);
    EXPECT_FLOAT_EQ(bad.GetComponent<engine::RopeCursor>()->sourceMu, 0.5f);
    EXPECT_EQ(bad.GetComponent<engine::RopeObstacle>()->shape, engine::RopeObstacle::Kind::Sphere);
    // Each message starts with the template's name, then gives the path to the field, with
    // components counted from 0 in the order of the JSON.
    for (const char* message :
         {"levels/Bad: /components/0/substeps: expected a whole number of 1 or more",
          "levels/Bad: /components/1/radius: expected a value above 0",
          "levels/Bad: /components/2/sourceMu: expected a position along the rope from 0 to 1",
          "levels/Bad: /components/3/shape: expected \"Sphere\", \"Capsule\""}) {
        EXPECT_TRUE(log.Contains(message)) << message;
    }
}

}  // namespace
