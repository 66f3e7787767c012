/*
 * Feeds mouse and touch events into the raw input system and checks the fingers that come out the
 * other end. Events go into RawInput, RawInputFingers turns its state into finger samples, and
 * TouchInput keeps the list the tests search. Nothing shows up until a frame has run, so each step
 * sends its events, runs frames and then looks.
 */
#include <gtest/gtest.h>

#include "engine/input/RawInput.h"
#include "engine/input/RawInputFingers.h"
#include "engine/input/TouchInput.h"
#include "support/EngineFixture.h"

namespace {

using engine::Finger;
using engine::FingerKind;
using engine::PointerButton;

class RawInputFingersTest : public testing_support::EngineFixture {
protected:
    void SetUp() override { touch().AddSource(fingers); }
    // The source is a member of this class and is destroyed before the base fixture that holds the
    // engine, so it has to be taken out of TouchInput first.
    void TearDown() override { touch().RemoveSource(fingers); }
    engine::RawInput& raw() { return engine.System<engine::RawInput>(); }
    engine::TouchInput& touch() { return engine.System<engine::TouchInput>(); }
    // Returns null when no such finger is listed. The pointer refers to TouchInput's own list, so
    // the tests search again after running a frame.
    const Finger* Find(FingerKind kind, int index) {
        for (const Finger& f : touch().Fingers()) {
            if (f.kind == kind && f.index == index)
                return &f;
        }
        return nullptr;
    }

    // Needs the engine to exist already, which holds because the base fixture is constructed
    // before this member.
    engine::RawInputFingers fingers{raw()};
};

TEST_F(RawInputFingersTest, TheMouseHoversWithoutAButtonAndTouchesWithOne) {
    raw().SetPointerPresent(true);
    raw().SetPointerPosition({30, 40});
    RunFrames(1);
    // Hover and pressed mouse are separate fingers under separate indices, and the hover finger is
    // never set while it merely points.
    const Finger* hover = Find(FingerKind::Mouse, Finger::kHoverIndex);
    ASSERT_NE(hover, nullptr);
    EXPECT_FALSE(hover->set);
    EXPECT_EQ(hover->screenPosition, glm::vec2(30, 40));

    raw().PressButton(PointerButton::Left);
    RunFrames(1);
    const Finger* mouse = Find(FingerKind::Mouse, Finger::kMouseIndex);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->Down());
    raw().ReleaseButton(PointerButton::Left);
    RunFrames(1);
    mouse = Find(FingerKind::Mouse, Finger::kMouseIndex);
    ASSERT_NE(mouse, nullptr);
    EXPECT_TRUE(mouse->Up());
    // The hover finger is listed in the same frame as the lifted mouse finger, so pressing does
    // not replace it.
    EXPECT_NE(Find(FingerKind::Mouse, Finger::kHoverIndex), nullptr);

    // Leaving the window takes the hover finger away; a right click is not a finger.
    raw().SetPointerPresent(false);
    raw().PressButton(PointerButton::Right);
    // A lifted finger is still listed in the frame of its Up, so two frames leave time for it to
    // go.
    RunFrames(2);
    EXPECT_EQ(Find(FingerKind::Mouse, Finger::kHoverIndex), nullptr);
    EXPECT_EQ(Find(FingerKind::Mouse, Finger::kMouseIndex), nullptr);
}

TEST_F(RawInputFingersTest, TouchesAreNumberedFromZeroAndNumbersAreReused) {
    // The ids 501 and 502 become indices 0 and 1, in order of arrival.
    raw().TouchDown(501, {10, 10});
    raw().TouchDown(502, {20, 20});
    RunFrames(1);
    ASSERT_NE(Find(FingerKind::Touch, 0), nullptr);
    ASSERT_NE(Find(FingerKind::Touch, 1), nullptr);
    EXPECT_EQ(Find(FingerKind::Touch, 1)->screenPosition, glm::vec2(20, 20));
    raw().TouchUp(501, {10, 10});
    RunFrames(1);
    EXPECT_TRUE(Find(FingerKind::Touch, 0)->Up());
    raw().TouchDown(503, {30, 30});
    RunFrames(1);
    // Touch 502 still holds index 1, so 503 gets the freed 0. Down and the new position show that
    // it is a fresh finger and not the old one continued.
    const Finger* reused = Find(FingerKind::Touch, 0);
    ASSERT_NE(reused, nullptr);
    EXPECT_TRUE(reused->Down());
    EXPECT_EQ(reused->screenPosition, glm::vec2(30, 30));
}

// Both events arrive before one frame, so the finger must be held over: Down in the first frame
// and Up in the second, or a quick tap would be lost.
TEST_F(RawInputFingersTest, ATapShorterThanAFrameIsStillSeenDownThenUp) {
    raw().TouchDown(7, {5, 5});
    raw().TouchUp(7, {5, 5});
    raw().SetPointerPosition({1, 1});
    raw().PressButton(PointerButton::Left);
    raw().ReleaseButton(PointerButton::Left);
    RunFrames(1);
    ASSERT_NE(Find(FingerKind::Touch, 0), nullptr);
    EXPECT_TRUE(Find(FingerKind::Touch, 0)->Down());
    ASSERT_NE(Find(FingerKind::Mouse, Finger::kMouseIndex), nullptr);
    EXPECT_TRUE(Find(FingerKind::Mouse, Finger::kMouseIndex)->Down());
    RunFrames(1);
    ASSERT_NE(Find(FingerKind::Touch, 0), nullptr);
    EXPECT_TRUE(Find(FingerKind::Touch, 0)->Up());
    EXPECT_TRUE(Find(FingerKind::Mouse, Finger::kMouseIndex)->Up());
}

}  // namespace
