#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z
        << ")";
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {60, 180, 0}, {10, 350, 5}, {89, 20, 0}};
    GameObject& go = GameObject::Create("go");
    for (const glm::vec3& degrees : cases) {
        go.transform().SetLocalEulerAngles(degrees);
        ExpectNear(go.transform().LocalEulerAngles(), degrees, 1e-2f);
    }
    go.transform().SetLocalEulerAngles({0, 90, 0});
    ExpectNear(go.transform().Forward(), {1, 0, 0});
}

TEST_F(TransformTest, WorldValuesFollowTheParentAndReparentingKeepsThem) {
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    ExpectNear(child.transform().Position(), {3, 2, 3});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().Position()), {0, 0, 0});

    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().Position(), {3, 2, 3});
    ExpectNear(child.transform().LossyScale(), {2, 2, 2});
    EXPECT_EQ(child.transform().Parent(), nullptr);
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().LocalPosition(), {3, 2, 3});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& off = GameObject::Create("off");
    off.SetActive(false);
    GameObject& go = GameObject::Create("go");
    go.transform().SetParent(&off.transform());
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FALSE(go.activeInHierarchy());
}

}  // namespace
