// The tween library inside the engine loop: frame phases, game and real time, links to objects
// and the transform shortcuts.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Time;
using engine::Transform;
using engine::Tween;
using engine::UpdateType;
namespace Tweens = engine::Tweens;

// The fixture's frame length.
constexpr double kFrame = 1.0 / 60.0;

// Runs tweens inside whole engine frames, where object lifetime, the two game clocks and parent
// transforms all have a say. The tests create objects, start tweens on them and let the fixture
// run a number of frames or seconds before reading the result. Time advances in whole frames, so
// waits often run one frame over and moments are compared to within a frame. Small components
// start tweens or routines from their own hooks, as the rest of the engine's users would. Vectors
// that go through rounding arithmetic are compared axis by axis with a small tolerance, others for
// equality.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "axis " << i;
}

class TweenEngineTest : public testing_support::EngineFixture {};

// Makes a delayed call from its first Update, as game components do.
class Scheduler : public Component {
public:
    void Update() override {
        // A negative time means not scheduled yet, so the call is made once, however many frames
        // follow.
        if (scheduledAt >= 0.0)
            return;
        scheduledAt = Time::unscaledTime();
        // Runs on real time because both moments are read from the unscaled clock. The callback
        // writes through this component, so the link is needed to drop the call if the component
        // is destroyed first.
        Tweens::DelayedCall(1.5f, [this] { calledAt = Time::unscaledTime(); })
            .SetUpdate(UpdateType::Real)
            .SetLink(*this);
    }
    double scheduledAt = -1.0;
    double calledAt = -1.0;
};

TEST_F(TweenEngineTest, DelayedCallsInRealTimeIgnoreTheTimeScale) {
    Time::SetTimeScale(0.25f);
    double real = -1.0;
    double scaled = -1.0;
    Tweens::DelayedCall(1.5f, [&] { real = Time::unscaledTime(); }).SetUpdate(UpdateType::Real);
    Tweens::DelayedCall(1.5f, [&] { scaled = Time::unscaledTime(); });
    // Stops just short of the real-time call at 1.5 s; the next 0.1 s carries it past. The scaled
    // call needs 1.5 / 0.25 = 6 s, and the three runs add up to 6.15 s.
    RunSeconds(1.45);
    EXPECT_LT(real, 0.0);
    RunSeconds(0.1);
    EXPECT_NEAR(real, 1.5, kFrame + 1e-9);
    EXPECT_LT(scaled, 0.0) << "1.5 scaled seconds take 6 real seconds at a quarter speed";
    RunSeconds(4.6);
    EXPECT_NEAR(scaled, 6.0, kFrame + 1e-9);
}

TEST_F(TweenEngineTest, ADelayedCallMadeDuringAFrameWaitsItsFullTimeFromThatFrame) {
    auto& scheduler = GameObject::Create("flow").AddComponent<Scheduler>();
    RunFrames(3);
    ASSERT_GE(scheduler.scheduledAt, 0.0);
    RunSeconds(2.0);
    ASSERT_GE(scheduler.calledAt, 0.0);
    // Never early, apart from rounding, and less than one frame late. Counting the frame in which
    // the call was made would bring it in too soon.
    EXPECT_GE(scheduler.calledAt, scheduler.scheduledAt + 1.5 - 1e-6);
    EXPECT_LT(scheduler.calledAt, scheduler.scheduledAt + 1.5 + kFrame);
}

// Calls back into itself after 0.5 s, linked to itself as components should.
class Caller : public Component {
public:
    // The flag belongs to the test and not to the component, so it can still be read after the
    // component has been destroyed.
    explicit Caller(bool& called) : called_(called) {}
    void Start() override {
        Tweens::DelayedCall(0.5f, [this] { called_ = true; }).SetLink(*this);
    }

private:
    bool& called_;
};

TEST_F(TweenEngineTest, ATweenWhoseObjectWasDestroyedNeverCallsBackOrWrites) {
    GameObject& pin = GameObject::Create("pin");
    GameObject& rope = GameObject::Create("rope");
    int updates = 0;
    int calls = 0;
    Tween scale =
        Tweens::Scale(pin.transform(), 2.0f, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++calls;
        });
    // A sequence dies with any object animated inside it.
    engine::Sequence clear = Tweens::Sequence()
                                 .Append(Tweens::Move(pin.transform(), {1, 2, 3}, 1.0f))
                                 .Join(Tweens::Scale(rope.transform(), 0.5f, 1.0f))
                                 .AppendCallback([&] { ++calls; });
    // A delayed call linked to a component dies with the component alone.
    bool called = false;
    // The component sits on the rope, which survives, so only the component's own destruction can
    // cancel its call.
    auto& caller = rope.AddComponent<Caller>(called);
    // Gives the component's Start a chance to make its call and sets all the tweens moving before
    // anything is destroyed.
    RunFrames(2);
    engine::Destroy(&caller);
    engine::Destroy(&pin);
    EXPECT_TRUE(scale.IsActive()) << "destruction waits for the end of the frame";
    RunFrames(1);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(clear.IsActive());
    const int updatesAtDestruction = updates;
    // Taken after the sequence has died. The rope still exists, so a sequence that played on would
    // go on shrinking it towards 0.5.
    const glm::vec3 ropeScale = rope.transform().LocalScale();
    RunSeconds(2.0);
    EXPECT_EQ(updates, updatesAtDestruction);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(called);
    EXPECT_EQ(rope.transform().LocalScale(), ropeScale) << "the whole sequence stopped";
}

TEST_F(TweenEngineTest, ANestedTweenKilledFirstNoLongerTiesItsSequenceToItsObject) {
    GameObject& pin = GameObject::Create("pin");
    int calls = 0;
    Tween move = Tweens::Move(pin.transform(), {1, 0, 0}, 0.5f);
    engine::Sequence seq = Tweens::Sequence().Append(move).AppendCallback([&] { ++calls; });
    RunFrames(2);
    // The order matters: with the move still alive, destroying the pin would take the whole
    // sequence with it and the callback would not run.
    move.Kill();
    engine::Destroy(&pin);
    RunSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenEngineTest, TransformShortcutsReachTheirEnds) {
    GameObject& parent = GameObject::Create("parent");
    // Puts world and local positions apart, so that a world target of x = 12 has to come out as a
    // local x of 2.
    parent.transform().SetLocalPosition({10, 0, 0});
    GameObject& child = GameObject::Create("child", &parent.transform());
    Transform& t = child.transform();
    struct Case {
        const char* name;
        std::function<Tween()> start;
        std::function<void()> check;
    };
    // The cases share one transform and run in this order, each starting from what the earlier
    // ones left. LocalMoveX expects the y and z set by LocalMove, and the relative scale adds to
    // the 2 set before it, so moving a case changes the expected values.
    const Case cases[] = {
        {"Move",
         [&] {
             return Tweens::Move(t, {12, 3, 0}, 0.5f);
         },
         [&] {
             ExpectNear(t.LocalPosition(), {2, 3, 0});
         }},
        {"LocalMove",
         [&] {
             return Tweens::LocalMove(t, {1, 2, 3}, 0.5f);
         },
         [&] {
             EXPECT_EQ(t.LocalPosition(), glm::vec3(1, 2, 3));
         }},
        {"LocalMoveX", [&] { return Tweens::LocalMoveX(t, 4.0f, 0.5f); },
         [&] {
             EXPECT_EQ(t.LocalPosition(), glm::vec3(4, 2, 3));
         }},
        {"LocalMoveY", [&] { return Tweens::LocalMoveY(t, -1.5f, 0.5f); },
         [&] {
             EXPECT_EQ(t.LocalPosition(), glm::vec3(4, -1.5f, 3));
         }},
        {"Scale", [&] { return Tweens::Scale(t, 2.0f, 0.5f); },
         [&] {
             EXPECT_EQ(t.LocalScale(), glm::vec3(2));
         }},
        {"Scale relative",
         [&] {
             return Tweens::Scale(t, {0.05f, 0, 0.5f}, 0.5f).SetRelative();
         },
         [&] {
             ExpectNear(t.LocalScale(), {2.05f, 2, 2.5f});
         }},
        {"LocalRotate",
         [&] {
             return Tweens::LocalRotate(t, {180, 0, 0}, 0.5f);
         },
         [&] {
             // A quaternion and its negative describe the same rotation, so the size of the dot
             // product is compared: 1 means the same turn, whichever sign was reached.
             EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), glm::angleAxis(glm::radians(180.0f),
                                                                             glm::vec3(1, 0, 0)))),
                         1.0f, 1e-6f);
         }},
        {"Jump",
         [&] {
             return Tweens::Jump(t, {14, 0.35f, 0}, 2.0f, 1, 0.5f);
         },
         [&] {
             ExpectNear(t.Position(), {14, 0.35f, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tween tween = c.start();
        // The extra frame makes sure the end is passed even if the summed frame times fall
        // slightly short of half a second.
        RunSeconds(0.5 + kFrame);
        EXPECT_FALSE(tween.IsActive());
        c.check();
    }
}

TEST_F(TweenEngineTest, AbsoluteTurnsTakeTheShortWayAndRelativeOnesAddAngles) {
    Transform& needle = GameObject::Create("needle").transform();
    Tweens::LocalRotate(needle, {0, 0, 270}, 1.0f).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // 270 degrees is the same heading as -90, so the short way at half time is -45, which reads as
    // 315.
    EXPECT_NEAR(needle.LocalEulerAngles().z, 315.0f, 0.5f) << "back 45 degrees, not on 135";
    // Lets the first turn finish, at 1.1 s of 1, so that it no longer writes to the needle when
    // the next one starts.
    RunSeconds(0.6);

    // Incremental: each cycle turns on by the same step.
    needle.SetLocalRotation(glm::quat(1, 0, 0, 0));
    // Three cycles of 30 degrees add up to 90. Had each cycle begun again from the start, the
    // needle would end at 30.
    Tweens::LocalRotate(needle, {0, 0, 30}, 0.25f).SetLoops(3, LoopType::Incremental);
    RunSeconds(0.75 + kFrame);
    EXPECT_NEAR(needle.LocalEulerAngles().z, 90.0f, 0.01f);

    // The reward needle: +40 about z, back and forth for ever.
    needle.SetLocalRotation(glm::quat(1, 0, 0, 0));
    Tween swing = Tweens::LocalRotate(needle, {0, 0, 40}, 1.3f)
                      .SetRelative()
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo);
    RunFrames(78);  // 1.3 s
    EXPECT_NEAR(needle.LocalEulerAngles().z, 40.0f, 0.01f);
    RunFrames(78);
    const float z = needle.LocalEulerAngles().z;
    // An angle a hair below zero is reported as nearly 360, so 359.99 is read as -0.01 before it
    // is compared.
    EXPECT_NEAR(z > 180.0f ? z - 360.0f : z, 0.0f, 0.01f);
    EXPECT_TRUE(swing.IsActive());
    swing.Kill();
}

TEST_F(TweenEngineTest, PunchesSwingAroundTheStartAndSettleOnIt) {
    Transform& label = GameObject::Create("label").transform();
    label.SetLocalPosition({1, 2, 3});
    // The countdown pulse: one swing out and back, eased out-back.
    Tweens::PunchScale(label, glm::vec3(0.1f), 1.0f, 0, 0.0f).SetEase(Ease::OutBack);
    // A shake: ten swings a second, every other one past the start.
    Tweens::PunchPosition(label, {0.5f, 0, 0}, 1.0f, 10, 1.0f);
    float largestScale = 0.0f;
    // Both extremes begin at the label's own x of 1, so they move only if the shake really leaves
    // it.
    float leftmost = 1.0f;
    float rightmost = 1.0f;
    // 62 frames are a little more than the one second both punches last. Sampling every frame
    // catches the swings between start and end.
    for (int i = 0; i < 62; ++i) {
        RunFrames(1);
        largestScale = std::max(largestScale, label.LocalScale().x);
        leftmost = std::min(leftmost, label.LocalPosition().x);
        rightmost = std::max(rightmost, label.LocalPosition().x);
    }
    EXPECT_GT(largestScale, 1.1f) << "out-back passes the punch";
    EXPECT_EQ(label.LocalScale(), glm::vec3(1));
    // The first swing reaches almost the full punch, 1 + 0.5. The tolerance is there because a
    // frame need not fall right on the peak.
    EXPECT_NEAR(rightmost, 1.5f, 0.02f);
    EXPECT_LT(leftmost, 0.7f) << "swings back past the start";
    EXPECT_EQ(label.LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(TweenEngineTest, AJumpHopsOverTheStraightPath) {
    Transform& pin = GameObject::Create("pin").transform();
    Tweens::Jump(pin, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    // Two hops share the second, so each takes 0.5 s and the first peaks at 0.25 s. By then a
    // quarter of the 4 units along x is covered.
    RunSeconds(0.25);
    EXPECT_NEAR(pin.Position().x, 1.0f, 0.01f);
    EXPECT_NEAR(pin.Position().y, 2.0f, 0.01f) << "top of the first hop";
    RunSeconds(0.25);
    EXPECT_NEAR(pin.Position().y, 0.0f, 0.01f) << "landing between the hops";
    RunSeconds(0.5 + kFrame);
    EXPECT_EQ(pin.Position(), glm::vec3(4, 0, 0));
}

TEST_F(TweenEngineTest, KillByTransformStopsOnlyThatTransformsTweens) {
    Transform& a = GameObject::Create("a").transform();
    Transform& b = GameObject::Create("b").transform();
    Tweens::Scale(a, 2.0f, 1.0f);
    Tweens::LocalMoveX(a, 3.0f, 1.0f);
    Tween other = Tweens::Scale(b, 2.0f, 1.0f);
    RunFrames(1);
    // No target was set by hand: the shortcuts register the transform they animate, so its address
    // finds both the scale and the move.
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(other.IsActive());
    const glm::vec3 frozen = a.LocalScale();
    // Long enough for the tween on the other transform to finish, which shows that it was left
    // running.
    RunSeconds(1.1);
    EXPECT_EQ(a.LocalScale(), frozen);
    EXPECT_EQ(b.LocalScale(), glm::vec3(2));
}

TEST_F(TweenEngineTest, ColourAndAlpha) {
    glm::vec4 colour{1, 0, 0, 1};
    auto get = [&] {
        return colour;
    };
    auto set = [&](glm::vec4 c) {
        colour = c;
    };
    // Two Yoyo cycles take alpha from 1 down to 0.4 and back, 0.75 s each way. The check in
    // between falls on the turning point.
    Tweens::Fade(get, set, 0.4f, 0.75f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    RunSeconds(0.75);
    EXPECT_NEAR(colour.w, 0.4f, 1e-5f);
    EXPECT_EQ(glm::vec3(colour), glm::vec3(1, 0, 0)) << "a fade leaves the colour alone";
    RunSeconds(0.75 + kFrame);
    EXPECT_EQ(colour, glm::vec4(1, 0, 0, 1));
    // Starts once the fade has ended, so the two do not write the same colour. Unlike the fade, it
    // moves all four channels, alpha included.
    Tweens::Color(get, set, {0, 0.5f, 1, 0.25f}, 0.5f);
    RunSeconds(0.5 + kFrame);
    EXPECT_EQ(colour, glm::vec4(0, 0.5f, 1, 0.25f));
}

// The parameters are references, and a coroutine keeps them as such across its wait, so the
// transform and the time variable must both outlive the routine. The time is noted only once the
// tween has finished and the routine is resumed.
engine::Routine GrowThenNote(Transform& coin, double& doneAt) {
    co_await Tweens::Scale(coin, 1.2f, 0.3f).SetEase(Ease::OutBounce).WaitForCompletion();
    doneAt = Time::unscaledTime();
}

// Adds nothing of its own: routines are started on a component, and this one serves as the host.
class Coin : public Component {};

TEST_F(TweenEngineTest, ARoutineCanWaitForATween) {
    auto& coin = GameObject::Create("coin").AddComponent<Coin>();
    double doneAt = -1.0;
    coin.StartRoutine(GrowThenNote(coin.transform(), doneAt));
    // Stops short of the 0.3 s tween, when the routine must still be waiting; the 0.1 s after it
    // goes past the end.
    RunSeconds(0.25);
    EXPECT_LT(doneAt, 0.0);
    RunSeconds(0.1);
    EXPECT_NEAR(doneAt, 0.3, kFrame + 1e-6);
    EXPECT_EQ(coin.transform().LocalScale(), glm::vec3(1.2f));
}

}  // namespace
