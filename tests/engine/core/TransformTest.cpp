/*
 * Checks how transforms turn local values into world values through their parents, and back again
 * when an object changes parent. Expected results are either worked out by hand or recomputed from
 * the local matrices up the chain, so kept world values are compared with a separate calculation.
 * The last test follows the active state through a change of parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// Compares axis by axis, so eps bounds the error on each axis and not the distance between the
// points.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z
        << ")";
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    // The 350 must come back as 350 and not as -10, since the comparison does not treat equal
    // turns as equal numbers.
    const glm::vec3 cases[] = {{0, 0, 0}, {30, 45, 60}, {60, 180, 0}, {10, 350, 5}, {89, 20, 0}};
    GameObject& go = GameObject::Create("go");
    for (const glm::vec3& degrees : cases) {
        go.transform().SetLocalEulerAngles(degrees);
        ExpectNear(go.transform().LocalEulerAngles(), degrees, 1e-2f);
    }
    // Forward is local +z, which a turn of 90 degrees about y takes to +x.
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
    // Scale, then turn, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (3, 2, 3).
    ExpectNear(child.transform().Position(), {3, 2, 3});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().Position()), {0, 0, 0});

    // By default the world placement is kept, so the parent's scale of 2 has to move into the
    // child's own values.
    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().Position(), {3, 2, 3});
    ExpectNear(child.transform().LossyScale(), {2, 2, 2});
    EXPECT_EQ(child.transform().Parent(), nullptr);
    // With false the local values are kept instead. The child had no parent, so its local position
    // was its world position (3, 2, 3), and that now counts from the parent.
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().LocalPosition(), {3, 2, 3});
}

// World values are kept between reads: every kind of change anywhere up the chain must show in a
// grandchild read before and after it, exactly as the chain worked out from scratch gives it.
TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeUpTheChain) {
    GameObject& root = GameObject::Create("root");
    GameObject& middle = GameObject::Create("middle", &root.transform());
    GameObject& leaf = GameObject::Create("leaf", &middle.transform());
    GameObject& other = GameObject::Create("other");
    other.transform().SetLocalPosition({0, 5, 0});
    leaf.transform().SetLocalPosition({0, 0, 1});
    // Each parent's matrix goes on the left, so the leaf's own is applied first; column 3 of the
    // product is the world position.
    const auto fromScratch = [](const engine::Transform& t) {
        glm::mat4 m(1.0f);
        for (const engine::Transform* p = &t; p; p = p->Parent()) m = p->LocalMatrix() * m;
        return glm::vec3(m[3]);
    };
    // The changes build on one another and their order matters: moving other reaches the leaf only
    // once middle hangs under it, and the later root turn reaches it because the leaf was moved
    // back there.
    const std::function<void()> changes[] = {
        [&] { root.transform().SetLocalPosition({1, 2, 3}); },
        [&] { root.transform().SetLocalEulerAngles({0, 90, 0}); },
        [&] { middle.transform().SetLocalScale({2, 2, 2}); },
        [&] { middle.transform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(1, 0, 0))); },
        [&] { middle.transform().SetPosition({-1, 0, 0}); },
        [&] { root.transform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 0, 1))); },
        [&] { middle.transform().SetParent(&other.transform(), false); },
        [&] { other.transform().SetLocalPosition({4, 0, 0}); },
        [&] { leaf.transform().SetParent(&root.transform()); },
        [&] { root.transform().SetEulerAngles({0, 45, 0}); },
    };
    for (const auto& change : changes) {
        (void)leaf.transform().Position();  // kept from before the change
        change();
        ExpectNear(leaf.transform().Position(), fromScratch(leaf.transform()));
        // The 1 in the fourth component makes the matrix apply its translation, as it must for a
        // point.
        ExpectNear(leaf.transform().TransformPoint({0, 1, 0}),
                   glm::vec3(leaf.transform().LocalToWorldMatrix() * glm::vec4(0, 1, 0, 1)));
    }
    // The leaf now sits straight under the root: its world rotation is the root's and its own.
    ExpectNear(leaf.transform().Forward(), root.transform().Rotation() *
                                               leaf.transform().LocalRotation() * glm::vec3(0, 0, 1));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject& off = GameObject::Create("off");
    off.SetActive(false);
    GameObject& go = GameObject::Create("go");
    go.transform().SetParent(&off.transform());
    // The object's own switch is untouched; only the combined state follows the new parent.
    EXPECT_TRUE(go.activeSelf());
    EXPECT_FALSE(go.activeInHierarchy());
}

}  // namespace
