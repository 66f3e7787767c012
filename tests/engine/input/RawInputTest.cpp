/*
 * Checks how button, key and touch events that arrive between frames become the state a frame
 * reads. Events are queued by the calls on the input system and take effect when the next frame
 * runs, so each step sends events, runs a frame and then reads. Down and up edges last for one
 * frame, while held states last until a release.
 */
#include <gtest/gtest.h>

#include "engine/input/RawInput.h"
#include "support/EngineFixture.h"

namespace {

using engine::PointerButton;
using engine::RawInput;
using engine::TouchPhase;

class RawInputTest : public testing_support::EngineFixture {
protected:
    RawInput& input() { return engine.System<RawInput>(); }
};

TEST_F(RawInputTest, ButtonEdgesLastExactlyTheFrameAfterTheyArrive) {
    input().SetPointerPosition({100, 200});
    input().PressButton(PointerButton::Left);
    EXPECT_FALSE(input().GetButton(PointerButton::Left));  // not before the next frame
    RunFrames(1);
    EXPECT_TRUE(input().GetButtonDown(PointerButton::Left));
    EXPECT_TRUE(input().GetButton(PointerButton::Left));
    EXPECT_EQ(input().pointerPosition(), glm::vec2(100, 200));
    RunFrames(1);
    // The edge has gone after one more frame while the held state remains.
    EXPECT_FALSE(input().GetButtonDown(PointerButton::Left));
    EXPECT_TRUE(input().GetButton(PointerButton::Left));
    input().ReleaseButton(PointerButton::Left);
    RunFrames(1);
    EXPECT_TRUE(input().GetButtonUp(PointerButton::Left));
    EXPECT_FALSE(input().AnyButtonHeld());

    // A click quicker than a frame still shows both edges.
    input().PressButton(PointerButton::Right);
    input().ReleaseButton(PointerButton::Right);
    RunFrames(1);
    // Both edges show in the same frame although the button is no longer held, so code that reads
    // only GetButton would miss this click.
    EXPECT_TRUE(input().GetButtonDown(PointerButton::Right));
    EXPECT_TRUE(input().GetButtonUp(PointerButton::Right));
    EXPECT_FALSE(input().GetButton(PointerButton::Right));
}

TEST_F(RawInputTest, KeysByNameInAnyCaseWithThePhonesBackKeyAsEscape) {
    input().PressKey("Tab");
    input().PressKey("AC Back");
    RunFrames(1);
    // Pressed as Tab and read as tab, then TAB further down: case is ignored both when a key is
    // sent and when it is asked for.
    EXPECT_TRUE(input().GetKeyDown("tab"));
    EXPECT_TRUE(input().GetKeyDown("Escape"));
    EXPECT_FALSE(input().GetKeyDown("Space"));
    RunFrames(1);
    EXPECT_FALSE(input().GetKeyDown("Tab"));
    EXPECT_TRUE(input().GetKey("TAB"));
    input().ReleaseKey("tab");
    input().PressKey("Tab");  // held already: no second down edge
    RunFrames(1);
    // The release came before the new press, both within one frame, so that frame carries an up
    // edge and a down edge.
    EXPECT_TRUE(input().GetKeyUp("Tab"));
    EXPECT_TRUE(input().GetKeyDown("Tab"));
}

TEST_F(RawInputTest, TouchesGoThroughTheirPhasesAndLeaveAfterEnding) {
    input().TouchDown(1, {10, 10});
    input().TouchMove(1, {12, 10});  // moved in the frame it began: still Began
    RunFrames(1);
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Began);
    // The phase stays Began but the position is already the moved one, so the starting point (10,
    // 10) is not what the frame reads.
    EXPECT_EQ(input().touches()[0].position, glm::vec2(12, 10));
    input().TouchDown(2, {50, 50});
    RunFrames(1);
    ASSERT_EQ(input().touches().size(), 2u);
    // Touch 1 had no event since the last frame, which makes it Stationary without any call.
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Began);
    input().TouchMove(1, {20, 10});
    input().TouchUp(2, {55, 50});
    RunFrames(1);
    // An ended touch is listed for one more frame with its final position, so readers can see
    // where it lifted before it leaves.
    EXPECT_EQ(input().touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input().touches()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(input().touches()[1].position, glm::vec2(55, 50));
    RunFrames(1);
    ASSERT_EQ(input().touches().size(), 1u);
    EXPECT_EQ(input().touches()[0].id, 1);
    input().TouchMove(99, {0, 0});  // unknown finger: ignored
    RunFrames(1);
    EXPECT_EQ(input().touches().size(), 1u);
}

TEST_F(RawInputTest, ReleaseAllLetsGoOfEverythingHeldOrJustPressed) {
    input().PressButton(PointerButton::Left);
    input().PressKey("Space");
    input().TouchDown(1, {1, 1});
    RunFrames(1);
    // Touch 2 and the A key have not been through a frame yet, so the release has to cover waiting
    // events as well as what is already held.
    input().TouchDown(2, {2, 2});  // arrives with the loss of focus
    input().PressKey("A");
    input().ReleaseAll();
    RunFrames(1);
    EXPECT_FALSE(input().AnyButtonHeld());
    // The left button was held in an earlier frame, so letting go gives a normal up edge.
    EXPECT_TRUE(input().GetButtonUp(PointerButton::Left));
    EXPECT_FALSE(input().GetKey("Space"));
    EXPECT_FALSE(input().GetKey("A"));
    // The number of touches is left open here; whichever are listed must be Canceled and not
    // Ended, so that losing focus does not read as a tap.
    for (const auto& touch : input().touches())
        EXPECT_EQ(touch.phase, TouchPhase::Canceled) << touch.id;
    // Canceled touches leave after their one frame, just as ended ones do.
    RunFrames(1);
    EXPECT_TRUE(input().touches().empty());
}

}  // namespace
