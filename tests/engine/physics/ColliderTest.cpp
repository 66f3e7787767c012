/*
 * Checks how colliders turn their local fields and their object's transform into world shapes, and
 * how a template fills those fields. The shape test hangs its colliders on a child whose parent is
 * moved, turned and unevenly scaled, so that a mix-up of axes shows in the numbers. The template
 * test builds one object with five kinds of collider and checks fallback values, messages and
 * their registration with Physics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
namespace physics = engine::physics;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(actual[k], expected[k], 1e-5f) << what << " axis " << k;
}

class ColliderTest : public testing_support::EngineFixture {
protected:
    // A parent at (1, 2, 3), turned 90 degrees about y (local x becomes world -z), scaled
    // (2, 3, 1); the collider's object sits at its origin.
    GameObject& Child() {
        GameObject& parent = GameObject::Create("parent");
        parent.transform().SetPosition({1, 2, 3});
        parent.transform().SetEulerAngles({0, 90, 0});
        parent.transform().SetLocalScale({2, 3, 1});
        return GameObject::Create("child", &parent.transform());
    }
};

TEST_F(ColliderTest, WorldShapesFollowPositionRotationAndScale) {
    GameObject& go = Child();
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.center = {1, 0, 0};
    sphere.radius = 0.5f;
    const auto s = std::get<physics::Sphere>(sphere.WorldShape());
    // The offset (1, 0, 0) scales to (2, 0, 0), turns to (0, 0, -2) and lands at (1, 2, 1) from
    // the parent's (1, 2, 3).
    ExpectNear(s.center, {1, 2, 1}, "sphere centre: local x is world -z, scaled by 2");
    // A sphere cannot stretch unevenly, so the largest of the scales 2, 3 and 1 applies: 0.5 times
    // 3.
    EXPECT_NEAR(s.radius, 1.5f, 1e-5f) << "the largest scale";

    auto& box = go.AddComponent<engine::BoxCollider>();
    box.size = {1, 1, 1};
    const auto b = std::get<physics::Box>(box.WorldShape());
    // Half of the size times the scale, (2, 3, 1) / 2, measured along the box's own axes; the turn
    // shows only in axes.
    ExpectNear(b.halfExtents, {1, 1.5f, 0.5f}, "box half extents");
    ExpectNear(b.axes[0], {0, 0, -1}, "box x axis");

    auto& capsule = go.AddComponent<engine::CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 2.0f;
    capsule.direction = 0;  // along local x: scale 2, across: max(3, 1)
    const auto c = std::get<physics::Capsule>(capsule.WorldShape());
    // 0.25 times 3, the larger of the two scales across the capsule's axis.
    EXPECT_NEAR(c.radius, 0.75f, 1e-5f);
    // The height is 2 times 2, which is 4. The points a and b are the centres of the round ends,
    // so they lie one radius in from each tip, 2.5 apart.
    EXPECT_NEAR(glm::distance(c.a, c.b), 4.0f - 2 * 0.75f, 1e-5f) << "height minus the caps";
    ExpectNear((c.a + c.b) * 0.5f, {1, 2, 3}, "capsule centre");

    // The height becomes 1 against a diameter of 1.5, so the distance between the ends must stop
    // at zero instead of turning negative and swapping them.
    capsule.height = 0.5f;  // shorter than its diameter: a sphere
    const auto round = std::get<physics::Capsule>(capsule.WorldShape());
    ExpectNear(round.a, round.b, "collapsed capsule");

    auto& cylinder = go.AddComponent<engine::CylinderCollider>();
    cylinder.height = 2.0f;
    cylinder.direction = 1;
    const auto y = std::get<physics::Cylinder>(cylinder.WorldShape());
    // The height is 2 times 3, which is 6, so the ends lie 3 below and above y = 2. Unlike the
    // capsule, a and b are the flat ends themselves.
    ExpectNear(y.a, {1, -1, 3}, "cylinder bottom cap");
    ExpectNear(y.b, {1, 5, 3}, "cylinder top cap");
    EXPECT_NEAR(y.radius, 1.0f, 1e-5f) << "0.5 times max(2, 1)";

    auto& convex = go.AddComponent<engine::ConvexCollider>();
    const std::vector<glm::vec3> points = {{5, 5, 5}, {6, 5, 5}};
    convex.SetPoints(points);
    convex.radius = 0.1f;
    // The parent's move, turn and scale leave these points alone; only the radius widens the
    // bounds, from 5 to 4.9 and from 6 to 6.1.
    const auto bounds = convex.WorldBounds();
    ExpectNear(bounds.min, {4.9f, 4.9f, 4.9f}, "convex points stay in world space");
    ExpectNear(bounds.max, {6.1f, 5.1f, 5.1f}, "convex points stay in world space");
}

TEST_F(ColliderTest, TemplateReadsFieldsAndReportsBadValues) {
    auto json = std::make_shared<nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Pin", "tag": "Pin",
        "components": [
            {"type": "SphereCollider", "isTrigger": true, "center": [0, 1, 0], "radius": 0.3},
            {"type": "BoxCollider", "size": [2, 1, 1]},
            {"type": "CapsuleCollider", "radius": 0.2, "height": 1.5, "direction": 2},
            {"type": "CylinderCollider", "direction": 7, "radius": -1},
            {"type": "ConvexCollider", "isTrigger": true, "radius": 0.07}
        ]
    })"));
    // Has to exist before the template is built, as bad values are reported while the fields are
    // read.
    engine::LogCapture log;
    GameObject& pin = engine::Instantiate(engine::Template("pieces/Pin", json));

    const auto* sphere = pin.GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_FLOAT_EQ(sphere->radius, 0.3f);
    EXPECT_FLOAT_EQ(sphere->center.y, 1.0f);
    EXPECT_FLOAT_EQ(pin.GetComponent<engine::BoxCollider>()->size.x, 2.0f);
    const auto* capsule = pin.GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(capsule->direction, 2);
    EXPECT_FLOAT_EQ(capsule->height, 1.5f);
    const auto* cylinder = pin.GetComponent<engine::CylinderCollider>();
    EXPECT_EQ(cylinder->direction, 1) << "a bad axis reads as the default";
    // The rejected -1 leaves the default of 0.5. Both bad fields belong to one component, so the
    // first error does not stop the second from being read and reported.
    EXPECT_FLOAT_EQ(cylinder->radius, 0.5f);
    EXPECT_TRUE(
        log.Contains("pieces/Pin: /components/3/direction: expected a whole number from 0 to 2"));
    EXPECT_TRUE(log.Contains("pieces/Pin: /components/3/radius: expected a value from 0 to 1000"));
    EXPECT_FLOAT_EQ(pin.GetComponent<engine::ConvexCollider>()->radius, 0.07f);
    // All five colliders count, including the cylinder with the bad fields, so a rejected value
    // does not cost the component.
    EXPECT_EQ(engine::Physics::Instance().Colliders().size(), 5u);
}

}  // namespace
