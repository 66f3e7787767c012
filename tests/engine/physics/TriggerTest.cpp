/*
 * Drives the physics step by hand and checks which trigger calls reach which objects, and in what
 * order. Make gives each object a TriggerLog that writes to the one log of the fixture, so calls
 * from all objects form a single sequence. A test places colliders, runs Step, then compares Take
 * with the expected lines; Take also empties the log, so the next comparison covers just the steps
 * after it. Changes to the scene take effect in the calls of a later step, or of the running one
 * when made from the onEnter hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::SphereCollider;

// Records trigger calls as "<object> <call> <other object>".
class TriggerLog : public engine::Component {
public:
    // Must be set before the first step, because Record dereferences it unchecked. Make does this.
    std::vector<std::string>* log = nullptr;
    // Optional hook that lets a test change the scene in the middle of a pass. It runs after the
    // call is logged, so the entry stays even if the hook destroys or disables something.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        Record("enter", other);
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Record("stay", other); }
    void OnTriggerExit(Collider& other) override { Record("exit", other); }

private:
    void Record(const char* call, Collider& other) {
        log->push_back(gameObject().name() + " " + call + " " + other.gameObject().name());
    }
};

class TriggerTest : public testing_support::EngineFixture {
protected:
    using Log = std::vector<std::string>;

    // One fixed step per frame.
    void Step(int count = 1) { RunFrames(count, engine::Time::fixedDeltaTime()); }

    GameObject& Make(const std::string& name, const glm::vec3& position) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(position);
        // The log pointer is set at once, before a collider is added and before a step can deliver
        // a call.
        go.AddComponent<TriggerLog>().log = &log;
        return go;
    }
    // The ball stays solid. One trigger in a pair is enough for both sides to be called.
    SphereCollider& Ball(const std::string& name, const glm::vec3& position) {
        return Make(name, position).AddComponent<SphereCollider>();
    }
    BoxCollider& TriggerBox(const std::string& name, const glm::vec3& position) {
        auto& box = Make(name, position).AddComponent<BoxCollider>();
        box.isTrigger = true;
        return box;
    }
    // Moves the lines out and leaves an empty log behind, so lines from earlier steps can't leak
    // into a later comparison.
    Log Take() { return std::exchange(log, {}); }

    Log log;
};

TEST_F(TriggerTest, EnterStayExitAsASphereMovesThroughABoxTrigger) {
    BoxCollider& box = TriggerBox("box", {0, 0, 0});
    SphereCollider& ball = Ball("ball", {-3, 0, 0});
    Step();
    EXPECT_TRUE(Take().empty());

    ball.transform().SetPosition({-0.8f, 0, 0});
    Step();
    // Both sides are told, and the object created first hears first.
    EXPECT_EQ(Take(), (Log{"box enter ball", "ball enter box"}));
    Step();
    EXPECT_EQ(Take(), (Log{"box stay ball", "ball stay box"}));
    // The jump from -0.8 to 0.7 crosses the centre within one step. The pair overlaps at both
    // steps, so this is a stay and not an exit with a new enter.
    ball.transform().SetPosition({0.7f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"box stay ball", "ball stay box"})) << "still inside, moved across";
    ball.transform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"box exit ball", "ball exit box"}));
    Step();
    EXPECT_TRUE(Take().empty());
    // The exit must also drop the pair from the tracked overlaps, not merely send the calls.
    EXPECT_EQ(engine::Physics::Instance().OverlapCount(), 0u);
    (void)box;
}

TEST_F(TriggerTest, ColliderAddedBeforeAStepReportsInThatStep) {
    TriggerBox("box", {0, 0, 0});
    // The world steps once with the box alone, so the ball joins a simulation that is already
    // running.
    Step();
    Ball("ball", {0.2f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"box enter ball", "ball enter box"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsAndEnabledComponentsHear) {
    Ball("a", {0, 0, 0});
    Ball("b", {0.3f, 0, 0});  // two solid colliders: no trigger, no calls
    // Placed far from the other objects, so its own two colliders are the sole candidates for a
    // pair here.
    GameObject& both = Make("both", {5, 0, 0});
    both.AddComponent<SphereCollider>().isTrigger = true;
    both.AddComponent<BoxCollider>();  // same object: never a pair
    BoxCollider& box = TriggerBox("box", {0.1f, 3, 0});
    SphereCollider& ball = Ball("ball", {0.1f, 3.5f, 0});
    // Disables the listener but not the collider, so the overlap still exists and the box still
    // hears of it.
    ball.GetComponent<TriggerLog>()->SetEnabled(false);
    Step();
    EXPECT_EQ(Take(), (Log{"box enter ball"})) << "the disabled listener hears nothing";
    (void)box;
}

TEST_F(TriggerTest, LeavingTheWorldEndsOverlapsWithoutExit) {
    struct Case {
        const char* name;
        std::function<void(SphereCollider&)> leave;
        std::function<void(SphereCollider&)> comeBack;  // empty: gone for good
        // A lone component is destroyed at the end of the frame, like every destruction; until
        // then the step still sees it (as it sees a component disabled in that frame's end).
        Log firstStep;
    };
    const Log stays = {"box stay ball", "ball stay box"};
    const std::vector<Case> cases = {
        {"collider disabled",
         [](SphereCollider& c) { c.SetEnabled(false); },
         [](SphereCollider& c) { c.SetEnabled(true); },
         {}},
        {"object deactivated",
         [](SphereCollider& c) { c.gameObject().SetActive(false); },
         [](SphereCollider& c) { c.gameObject().SetActive(true); },
         {}},
        {"object destroyed", [](SphereCollider& c) { engine::Destroy(&c.gameObject()); }, {}, {}},
        {"collider destroyed", [](SphereCollider& c) { engine::Destroy(&c); }, {}, stays},
    };
    // Builds a new box and ball for each case and clears the box away at the end, along with a
    // ball that came back, so no overlap carries over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& box = TriggerBox("box", {0, 0, 0}).gameObject();
        SphereCollider& ball = Ball("ball", {0.2f, 0, 0});
        Step();
        EXPECT_EQ(Take().size(), 2u);
        c.leave(ball);
        Step();
        EXPECT_EQ(Take(), c.firstStep) << "no exit";
        // The second step catches the lone destroyed collider, which is still seen in the first
        // one and must vanish without an exit.
        Step();
        EXPECT_EQ(Take(), Log{}) << "gone";
        // With no comeBack the ball has been destroyed and its reference must not be used again,
        // so the cleanup of its object sits in this branch too.
        if (c.comeBack) {
            c.comeBack(ball);
            Step();
            // An enter rather than a stay shows that the earlier overlap was forgotten when the
            // ball left.
            EXPECT_EQ(Take(), (Log{"box enter ball", "ball enter box"})) << "a fresh overlap";
            engine::Destroy(&ball.gameObject());
        }
        engine::Destroy(&box);
        Step();
        EXPECT_EQ(Take(), Log{});
    }
}

TEST_F(TriggerTest, DestroyedDuringAStepLeavesBeforeTheNextStepOfTheSameFrame) {
    TriggerBox("box", {0, 0, 0});
    SphereCollider& ball = Ball("ball", {0.2f, 0, 0});
    ball.GetComponent<TriggerLog>()->onEnter = [](Collider& other) {
        engine::Destroy(&other.gameObject());
    };
    // Three fixed steps in one frame: the box is destroyed in the first, freed at frame end.
    RunFrames(1, 3 * engine::Time::fixedDeltaTime());
    // The box hears first, then the ball's hook destroys it. Steps two and three add neither a
    // stay nor an exit, though the object has not been freed yet.
    EXPECT_EQ(Take(), (Log{"box enter ball", "ball enter box"}));
}

TEST_F(TriggerTest, CallsInCreationOrderAndSwitchingOffDuringThePassIsRespected) {
    BoxCollider& box = TriggerBox("box", {0, 0, 0});
    SphereCollider& first = Ball("first", {0.4f, 0, 0});
    SphereCollider& second = Ball("second", {-0.4f, 0, 0});
    SphereCollider& third = Ball("third", {0, 0.4f, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"box enter first", "first enter box", "box enter second",
                           "second enter box", "box enter third", "third enter box"}));

    // Re-entering: the box's listener switches the third ball off when it meets the first.
    for (SphereCollider* ball : {&first, &second, &third}) ball->transform().SetPosition({9, 0, 0});
    // This step delivers the exits of all three balls, and the Take after it discards them.
    Step();
    Take();
    first.transform().SetPosition({0.4f, 0, 0});
    second.transform().SetPosition({-0.4f, 0, 0});
    third.transform().SetPosition({0, 0.4f, 0});
    // The first ball's pair comes before the third's in creation order, so third is switched off
    // before its own pair is reached and neither side of that pair is called.
    box.GetComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        if (&other == &first)
            third.SetEnabled(false);
    };
    Step();
    EXPECT_EQ(Take(),
              (Log{"box enter first", "first enter box", "box enter second", "second enter box"}));
    third.SetEnabled(true);
    box.GetComponent<TriggerLog>()->onEnter = nullptr;
    Step();
    // The third ball gets an enter, not a stay, because its overlap was never reported while it
    // was off.
    EXPECT_EQ(Take(), (Log{"box stay first", "first stay box", "box stay second", "second stay box",
                           "box enter third", "third enter box"}));
}

TEST_F(TriggerTest, WithNothingMovingAChangedTriggerFlagIsStillSeen) {
    BoxCollider& box = TriggerBox("box", {0, 0, 0});
    Ball("ball", {0.5f, 0, 0});
    Step(2);
    Take();
    // A plain field write with no movement: the step must read the flag afresh and not rely on
    // moved colliders to notice it. Both colliders stay in the world, so the pair ends with an
    // exit.
    box.isTrigger = false;  // two solid colliders: no trigger pair
    Step();
    EXPECT_EQ(Take(), (Log{"box exit ball", "ball exit box"}));
    box.isTrigger = true;
    Step();
    EXPECT_EQ(Take(), (Log{"box enter ball", "ball enter box"}));
}

TEST_F(TriggerTest, ConvexVolumeOfPointsMeetsACylinder) {
    GameObject& bolt = Make("bolt", {0, 0, 0});
    auto& cylinder = bolt.AddComponent<engine::CylinderCollider>();
    cylinder.radius = 0.25f;
    cylinder.height = 1.0f;
    GameObject& rope = Make("rope", {0, 0, 0});
    auto& volume = rope.AddComponent<engine::ConvexCollider>();
    volume.isTrigger = true;
    volume.radius = 0.1f;
    Step();
    EXPECT_TRUE(Take().empty()) << "no points yet: nothing to overlap";

    const std::vector<glm::vec3> around = {{-1, 0, 1}, {0, 0, 0.5f}, {1, 0, 1}};
    volume.SetPoints(around);
    Step();
    EXPECT_TRUE(Take().empty()) << "0.5 from the axis: 0.1 + 0.25 does not reach";

    const std::vector<glm::vec3> across = {{-1, 0, 1}, {0, 0, 0.3f}, {1, 0, 1}};
    // Replacing the points must be noticed although the object's transform is unchanged. The
    // middle point is now 0.3 from the axis, within 0.1 + 0.25 = 0.35.
    volume.SetPoints(across);
    ASSERT_EQ(volume.points().size(), 3u);
    Step();
    EXPECT_EQ(Take(), (Log{"bolt enter rope", "rope enter bolt"}));
}

}  // namespace
