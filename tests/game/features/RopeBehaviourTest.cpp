/*
 * Runs ropes in the engine and checks what three components do to them over time: the flash and
 * the reset event of RopeTension, the rest length set by RopeLength, and the touching verdict of
 * RopeCollision. A test lays its ropes with MakeRope, adds the component to the rope's actor, lets
 * time pass with Step, RunFrames or RunSeconds, and then reads the component, the actor or the
 * events fired. Events are seen through the static EventJournal, so the counts hold only from the
 * last time it was cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/rope/RopeObstacle.h"
#include "game/features/rope/RopeCollision.h"
#include "game/features/rope/RopeLength.h"
#include "game/features/rope/RopeTension.h"
#include "kit/events/EventJournal.h"
#include "support/RopeFixture.h"

namespace {

using VeskKit::Events::EventJournal;

// Compares whole journal entries, so an event written with its arguments would not be counted
// under its bare name.
int Fired(const std::string& event) {
    const auto recent = EventJournal::Recent();
    return static_cast<int>(std::count(recent.begin(), recent.end(), event));
}

class RopeBehaviourTest : public testing_support::RopeFixture {
protected:
    // The journal is static and outlives a test; uncleared, it could add an earlier test's events
    // to the exact counts below.
    void SetUp() override { EventJournal::Clear(); }
};

// The stretch warning keeps the rope's own colour (a tint would make a stretched orange rope read
// as the red one) and flashes white light, from nothing at 1.2 times its rest length to full at
// 1.35 and over.
TEST_F(RopeBehaviourTest, AStretchedRopeKeepsItsColourAndFlashesWhiteFromOneTwentyToOneThirtyFive) {
    struct Case {
        float stretch;
        float flash;  // share of the full flash at its brightest
    };
    // The rest length is 1, so the x of the far end is the stretch itself: a rope laid to 1.35 is
    // at 1.35 times its length.
    for (const Case c : {Case{1.0f, 0.0f}, Case{1.2f, 0.0f}, Case{1.35f, 1.0f}, Case{1.5f, 1.0f}}) {
        Rope rope = MakeRope("Rope", {0, 0.3f, 0}, {c.stretch, 0.3f, 0}, 1.0f);
        auto& renderer = rope.actor.gameObject().AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(engine::art::ArtLibrary::GetMaterial("Rope/Plain/Orange"));
        auto& tension = rope.actor.gameObject().AddComponent<RopeTension>();
        // A copy made before the frames run, so a tint applied later would show as a difference
        // from it.
        const glm::vec4 normal = tension.normalColor;
        Step(3);
        ASSERT_NE(tension.localMaterial, nullptr);
        float brightest = 0.0f, dimmest = 1.0f;
        for (int frame = 0; frame < 15; ++frame) {  // a quarter of a second: a whole flash
            RunFrames(1);
            const float glow = tension.localMaterial->emissionColor.x;
            brightest = std::max(brightest, glow);
            dimmest = std::min(dimmest, glow);
            for (int i = 0; i < 4; ++i)
                EXPECT_NEAR(tension.localMaterial->color[i], normal[i], 0.02f) << c.stretch;
        }
        // For a share of 0 this demands that the brightest frame stays within 0.03 of black, so an
        // unstretched rope may not flash at all.
        EXPECT_NEAR(brightest, art::kStretchFlash.x * c.flash, 0.03f) << c.stretch;
        EXPECT_LT(dimmest, 0.1f) << c.stretch << ": it flashes, it does not just glow";
        // Destruction is completed by a frame; the one run next keeps this rope out of the
        // following case.
        engine::Destroy(&rope.actor.gameObject());
        RunFrames(1);
    }
}

TEST_F(RopeBehaviourTest, AnOverStretchedRopeSendsTheHeldPinBackOnceASecond) {
    Rope rope = MakeRope("Rope", {0, 0.3f, 0}, {1.4f, 0.3f, 0}, 1.0f);
    rope.actor.gameObject().AddComponent<RopeTension>();
    Step(2);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 0) << "the timer starts at 0";
    RunSeconds(1.0);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 1);
    // The 0.05 s over a second makes sure the second reset has come, while the total stays well
    // short of a third.
    RunSeconds(1.05);
    EXPECT_EQ(Fired("OnRopeMovementReset"), 2);
}

TEST_F(RopeBehaviourTest, LengthFollowsTheEndCollidersWithinOneAndAHalfToThreeAndAHalf) {
    struct Case {
        float distance;
        float length;
    };
    // 5 is held at the upper bound 3.5 and 1 is raised to the lower bound 1.5. 2.4 lies between
    // them and gives 2.5, which is 0.1 more than the distance.
    for (const Case c : {Case{5.0f, 3.5f}, Case{1.0f, 1.5f}, Case{2.4f, 2.5f}}) {
        Rope rope = MakeRope("Rope", {0, 0.3f, 0}, {2.0f, 0.3f, 0});
        // RopeLength measures between these colliders; the next test leaves them out and the
        // length stays put.
        for (engine::GameObject* end : {&rope.start, &rope.end})
            end->AddComponent<engine::RopeObstacle>();
        auto& length = rope.actor.gameObject().AddComponent<RopeLength>();
        Step(1);
        rope.end.transform().SetPosition({c.distance, 0.3f, 0});
        Step(3);
        EXPECT_NEAR(length.newLength, c.length, 1e-4f) << c.distance;
        EXPECT_NEAR(rope.actor.restLength(), c.length, 0.12f) << c.distance;
        engine::Destroy(&rope.actor.gameObject());
        RunFrames(1);
    }
}

TEST_F(RopeBehaviourTest, ARopeWithoutTwoEndCollidersKeepsItsLength) {
    Rope rope = MakeRope("Rope", {0, 0.3f, 0}, {2.0f, 0.3f, 0});
    auto& length = rope.actor.gameObject().AddComponent<RopeLength>();
    const float rest = rope.actor.restLength();
    Step(1);
    // The end still moves, from 2 to 3, so a length that followed it without colliders would
    // change and be noticed.
    rope.end.transform().SetPosition({3.0f, 0.3f, 0});
    Step(3);
    EXPECT_FALSE(length.endPoint);
    EXPECT_FLOAT_EQ(rope.actor.restLength(), rest);
}

// Two pairs of crossing ropes and one lying apart. A rope is touching when any contact of the
// step joins it to another rope, whatever other pairs the list holds after it.
TEST_F(RopeBehaviourTest, ContactsOfOtherRopesNeitherHideNorFakeARopesOwnContact) {
    // Lays one rope along x at height 0.1 and a second across it along z from height 0.5. The
    // second spans 1.6 with a rest length of 2.4, and the 0.8 of slack lets it hang onto the
    // first.
    auto crossing = [&](const std::string& name, float x) {
        Rope under = MakeRope(name + " under", {x - 0.8f, 0.1f, 0}, {x + 0.8f, 0.1f, 0});
        // Long enough to sag onto the rope below.
        Rope over = MakeRope(name + " over", {x, 0.5f, -0.8f}, {x, 0.5f, 0.8f}, 2.4f);
        return std::pair{&under.actor.gameObject().AddComponent<RopeCollision>(),
                         &over.actor.gameObject().AddComponent<RopeCollision>()};
    };
    const auto [a, b] = crossing("A", -2.0f);
    const auto [c, d] = crossing("C", 2.0f);
    Rope alone = MakeRope("Alone", {-1.0f, 0.1f, 3.0f}, {1.0f, 0.1f, 3.0f});
    auto& single = alone.actor.gameObject().AddComponent<RopeCollision>();
    int frames = 0;
    // The verdict starts as touching, so the test waits for it to clear. The limit of 120 frames
    // turns a verdict that never clears into a failure instead of an endless loop.
    while (single.isColliding && frames < 120) {
        RunFrames(1);
        ++frames;
    }
    ASSERT_FALSE(single.isColliding) << "contacts of the other ropes say this one touches none";
    int freeAfter = 0;
    while (!single.collisionFree && freeAfter < 120) {
        RunFrames(1);
        ++freeAfter;
    }
    // 60 frames make a second here, and one frame either way is allowed for where the count
    // begins.
    EXPECT_NEAR(freeAfter, 60, 1) << "cleared a second after its verdict last said it touched";
    EXPECT_EQ(Fired("OnRopeUntangle"), 1);
    for (RopeCollision* crossed : {a, b, c, d}) {
        EXPECT_TRUE(crossed->isColliding) << crossed->gameObject().name();
        EXPECT_FALSE(crossed->collisionFree) << crossed->gameObject().name();
    }
    // Another half second with the rope still free would bring out a second event if clearing were
    // announced more than once.
    RunSeconds(0.5);
    EXPECT_EQ(Fired("OnRopeUntangle"), 1) << "a rope is cleared once";
}

}  // namespace
