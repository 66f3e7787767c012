/*
 * Checks ray and overlap queries against sphere colliders placed along the x axis. A helper
 * creates one tagged object per collider, and the shared ray starts at x = -10 and points along
 * +x, so expected distances can be worked out by hand. Ray results are ordered by distance, and
 * overlap results by creation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;

class PhysicsQueryTest : public testing_support::EngineFixture {
protected:
    // A unit sphere collider on a new object at (x, 0, 0) with the tag.
    engine::SphereCollider& At(float x, const std::string& tag, const std::string& name) {
        GameObject& go = GameObject::Create(name);
        go.SetTag(tag);
        go.transform().SetPosition({x, 0, 0});
        // Returns the collider so that a test can switch it off or make it a trigger after it is
        // placed.
        return go.AddComponent<engine::SphereCollider>();
    }
    static std::vector<std::string> Names(const std::vector<engine::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) names.push_back(hit.collider->gameObject().name());
        return names;
    }

    // Along +x from the origin side.
    const engine::physics::Ray ray{{-10, 0, 0}, {2, 0, 0}};
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestMatchingColliderOnly) {
    // Created from far to near, so results in creation order would not pass for results in order
    // of distance.
    At(4, "Pin", "far pin");
    At(0, "Bolt", "bolt");
    engine::SphereCollider& near = At(-2, "Pin", "near pin");
    near.isTrigger = true;  // triggers are picked too
    // This one and the next lie closer to the ray's start than the near pin, so either would be
    // the first hit if it still counted.
    At(-6, "Pin", "switched off").SetEnabled(false);
    At(-7, "Pin", "inactive").gameObject().SetActive(false);

    const auto any = Physics::Instance().Raycast(ray, 100.0f);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider, &near);
    // The default radius is 0.5, so the sphere at -2 begins at -2.5, which is 7.5 from -10. The
    // ray's direction has length 2, yet the distance is in world units and not halved.
    EXPECT_NEAR(any->distance, 7.5f, 1e-5f);
    EXPECT_NEAR(any->point.x, -2.5f, 1e-5f);

    // The tag decides what can be hit: the near pin stands in front of the bolt but does not block
    // it.
    const auto bolt = Physics::Instance().Raycast(ray, 100.0f, "Bolt");
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->collider->gameObject().name(), "bolt");
    EXPECT_FALSE(Physics::Instance().Raycast(ray, 7.0f)) << "beyond maxDistance";
    EXPECT_FALSE(Physics::Instance().Raycast(ray, 100.0f, "Rope"));

    EXPECT_EQ(Names(Physics::Instance().RaycastAll(ray, 100.0f)),
              (std::vector<std::string>{"near pin", "bolt", "far pin"}));
    EXPECT_EQ(Names(Physics::Instance().RaycastAll(ray, 100.0f, "Pin")),
              (std::vector<std::string>{"near pin", "far pin"}));
    // The bolt's surface is 9.5 away and within reach; the far pin's is 13.5 away.
    EXPECT_EQ(Names(Physics::Instance().RaycastAll(ray, 10.0f)),
              (std::vector<std::string>{"near pin", "bolt"}));
}

TEST_F(PhysicsQueryTest, OverlapShapeListsCollidersInCreationOrder) {
    At(1, "Bolt", "b1");
    At(0, "Pin", "p0");
    At(3, "Bolt", "b3");
    // The probe reaches from x = -0.3 to 2.7 with its radius, and the sphere at 3 begins at 2.5,
    // so all three are touched.
    const engine::physics::Capsule probe{{-0.2f, 0, 0}, {2.6f, 0, 0}, 0.1f};
    std::vector<std::string> names;
    for (Collider* c : Physics::Instance().OverlapShape(probe))
        names.push_back(c->gameObject().name());
    // Position would give p0, b1, b3; the list follows the order of the At calls instead.
    EXPECT_EQ(names, (std::vector<std::string>{"b1", "p0", "b3"}));
    ASSERT_EQ(Physics::Instance().OverlapShape(probe, "Pin").size(), 1u);
    // A convex shape without points has no extent and matches nothing, so an empty probe is
    // allowed.
    EXPECT_TRUE(Physics::Instance().OverlapShape(engine::physics::Convex{}).empty());
}

}  // namespace
