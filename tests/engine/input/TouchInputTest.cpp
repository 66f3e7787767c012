/*
 * Checks which finger events TouchInput sends, in what order, and what it keeps about each finger.
 * A fake mouse and a scripted finger source supply samples each frame, and callbacks write every
 * event as a short string, so a whole frame can be compared with one list. Sources are set up
 * first, then a frame runs, then the strings or the finger list are read.
 */
#include <gtest/gtest.h>

#include "engine/input/SimulatedFingers.h"
#include "engine/input/TouchInput.h"
#include "support/EngineFixture.h"

namespace {

using engine::Finger;
using engine::FingerKind;
using engine::FingerSample;

// A mouse as the window reports it: the hover finger always, and the pressed finger while held.
class FakeMouse final : public engine::FingerSource {
public:
    glm::vec2 position{10, 10};
    bool pressed = false;
    // Samples are appended and the vector is not cleared, because other sources may add to the
    // same one. Hover goes first, which fixes its place in the expected lists.
    void Poll(std::vector<FingerSample>& samples) override {
        samples.push_back({FingerKind::Mouse, Finger::kHoverIndex, position});
        if (pressed)
            samples.push_back({FingerKind::Mouse, Finger::kMouseIndex, position});
    }
};

class TouchInputTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        input.AddSource(mouse);
        input.AddSource(script);
        input.OnFingerDown.Add([this](const Finger& f) { Log("down", f); });
        input.OnFingerUpdate.Add([this](const Finger& f) { Log("update", f); });
        input.OnFingerUp.Add([this](const Finger& f) { Log("up", f); });
    }
    // Gives entries such as "down -1": the event, then the finger's index.
    void Log(const char* what, const Finger& f) {
        log.push_back(std::string(what) + " " + std::to_string(f.index));
    }
    // The events of one frame.
    std::vector<std::string> Frame() {
        // Clearing first keeps the events of earlier frames out of the result.
        log.clear();
        RunFrames(1);
        return log;
    }

    engine::TouchInput& input = engine::TouchInput::Instance();
    FakeMouse mouse;
    engine::SimulatedFingers script;
    std::vector<std::string> log;
};

using Events = std::vector<std::string>;

TEST_F(TouchInputTest, FingersGoDownUpdateAndGoUpInOrderAndTheHoverFingerOnlyUpdates) {
    // In these lists -42 is the hover finger and -1 the pressed mouse.
    EXPECT_EQ(Frame(), (Events{"update -42"}));
    mouse.pressed = true;
    // Every down comes before the updates, and a new finger is also updated in the frame it goes
    // down.
    EXPECT_EQ(Frame(), (Events{"down -1", "update -42", "update -1"}));
    mouse.position = {30, 40};
    EXPECT_EQ(Frame(), (Events{"update -42", "update -1"}));
    // Index 1 because the hover finger is listed first. The mouse went from (10, 10) to (30, 40),
    // so the delta is (20, 30), while the start position stays put.
    const Finger& held = input.Fingers()[1];
    EXPECT_EQ(held.ScreenDelta(), glm::vec2(20, 30));
    EXPECT_EQ(held.startScreenPosition, glm::vec2(10, 10));
    mouse.pressed = false;
    EXPECT_EQ(Frame(), (Events{"update -42", "update -1", "up -1"}));
    EXPECT_EQ(Frame(), (Events{"update -42"})) << "a lifted finger is gone the frame after";
}

TEST_F(TouchInputTest, SwitchingAKindOffLiftsItsFingersAndIgnoresThemAfter) {
    script.Press(0, {100, 200});
    // The scripted finger 0 appears under index 1000, which keeps it apart from the mouse indices.
    EXPECT_EQ(Frame(), (Events{"down 1000", "update -42", "update 1000"}));
    input.SetAllEnabled(false);
    // The pressed finger gets its closing up event; the hover finger was never down, so it simply
    // stops.
    EXPECT_EQ(Frame(), (Events{"update 1000", "up 1000"}));
    EXPECT_EQ(Frame(), Events{});
    // Only the simulator is switched back on, so the hover finger stays absent.
    input.useSimulator = true;
    EXPECT_EQ(Frame(), (Events{"down 1000", "update 1000"}))
        << "a finger still held comes back down";
}

TEST_F(TouchInputTest, AgeCountsRealSecondsWhileDown) {
    script.Press(0, {1, 1});
    // There are 30 steps between 31 frames, and at 1/60 s a step that makes 0.5 s.
    RunFrames(31);
    ASSERT_EQ(input.Fingers().size(), 2u);
    EXPECT_NEAR(input.Fingers()[1].age, 0.5f, 1e-4f);
}

}  // namespace
