/*
 * Drives the countdown timer frame by frame and checks what it gives out: the texts written to its
 * label, the start, tick and completion callbacks, and its public fields. The fixture wires a
 * recording label and the callbacks to a new timer before each test. A test then sets a time, runs
 * frames and compares. The pulse test also reads the scale of the label's transform, which the
 * running timer animates.
 */
#include "kit/utils/Timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace Orvane::Tools {
namespace {

class RecordingText : public VeskKit::Utils::TextTarget {
public:
    void SetText(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

class TimerTest : public testing_support::EngineFixture {
protected:
    TimerTest() {
        engine::GameObject& object = engine::GameObject::Create("Timer");
        label = &object.AddComponent<RecordingText>();
        timer = &object.AddComponent<Timer>();
        timer->timerText = label;
        timer->timerStart = [this] {
            ++starts;
        };
        timer->timerComplete = [this] {
            ++completions;
        };
        timer->timerTick = [this](float remaining) {
            ticks.push_back(remaining);
        };
    }
    // Needs at least one text written already, since back() on an empty vector is undefined.
    const std::string& Shown() const { return label->texts.back(); }

    RecordingText* label;
    Timer* timer;
    int starts = 0;
    int completions = 0;
    std::vector<float> ticks;
};

TEST_F(TimerTest, SetTimeWithoutStartOnlyShowsTheTime) {
    timer->SetTime(75, false);
    EXPECT_EQ(Shown(), "01:15");
    RunFrames(10);
    EXPECT_FALSE(timer->timerIsRunning);
    EXPECT_EQ(timer->timeRemaining, 75.0f);
    // A single text means that the ten frames with the timer stopped did not rewrite the label.
    EXPECT_EQ(label->texts.size(), 1u);
    EXPECT_EQ(starts, 0);

    // Times round to the nearest second before the split: 59.4 stays at 59, while 59.5 becomes 60
    // and carries into the minutes. Minutes do not roll over at an hour.
    const std::pair<float, const char*> shown[] = {
        {0.0f, "00:00"},    {59.4f, "00:59"},    {59.5f, "01:00"}, {60.0f, "01:00"},
        {3599.9f, "60:00"}, {6000.0f, "100:00"}, {-0.3f, "00:00"},
    };
    for (const auto& [time, text] : shown) {
        timer->SetTime(time, false);
        EXPECT_EQ(Shown(), text) << time;
    }
}

TEST_F(TimerTest, RunsDownShowsZeroAndCompletesOnce) {
    timer->SetTime(0.5f, true);
    EXPECT_TRUE(timer->timerIsRunning);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Shown(), "00:01");  // half a second rounds up

    int frames = 0;
    // The cap of 100 frames ends the loop if the timer never completes.
    while (completions == 0 && frames < 100) {
        RunFrames(1);
        ++frames;
    }
    EXPECT_EQ(completions, 1);
    EXPECT_GE(frames, 30);  // 0.5 s of 1/60 s frames, then the completing frame
    EXPECT_LE(frames, 32);
    EXPECT_FALSE(timer->timerIsRunning);
    EXPECT_EQ(Shown(), "00:00");
    // The frame before the completion crossed zero; the completing frame took no time off.
    ASSERT_EQ(ticks.size(), static_cast<size_t>(frames - 1));
    EXPECT_LE(ticks.back(), 0.0f);
    EXPECT_GT(ticks[ticks.size() - 2], 0.0f);

    RunFrames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, CountsDownByTheFrameTime) {
    timer->SetTime(90, true);
    RunSeconds(1.4);
    EXPECT_NEAR(timer->timeRemaining, 88.6f, 1e-3f);
    // 90 - 1.4 leaves 88.6, which rounds to 89 seconds.
    EXPECT_EQ(Shown(), "01:29");
    timer->StopTimer();
    RunFrames(5);
    EXPECT_NEAR(timer->timeRemaining, 88.6f, 1e-3f);
    EXPECT_EQ(completions, 0);

    timer->ResetTimer();
    // The reset goes to 60, not to the 90 given to SetTime.
    EXPECT_EQ(timer->timeRemaining, 60.0f);
    EXPECT_FALSE(timer->timerIsRunning);
    EXPECT_EQ(Shown(), "01:29");  // the label is left alone
}

TEST_F(TimerTest, TheLabelPulsesWhileRunningAndRestsAtScaleOneAfterwards) {
    const engine::Transform& scale = label->transform();
    timer->SetTime(30, true);
    float largest = 1.0f;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        largest = std::max(largest, scale.LocalScale().x);
    }
    EXPECT_GT(largest, 1.05f);  // a punch of a tenth of the scale
    EXPECT_LT(largest, 1.2f);

    // Starting again mid-pulse keeps one pulse, from the resting scale.
    RunFrames(10);
    timer->StartTimer();
    timer->StartTimer();
    // SetTime with true counts as one start, and the two StartTimer calls make three.
    EXPECT_EQ(starts, 3);
    // Kill returns how many tweens it ended, so 1 shows that the repeated starts did not stack
    // pulses.
    EXPECT_EQ(engine::Tweens::Kill(&label->transform()), 1);
    EXPECT_EQ(scale.LocalScale(), glm::vec3(1.0f));

    timer->StartTimer();
    RunFrames(20);
    timer->StopTimer();
    EXPECT_EQ(scale.LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(timer->tweenTimer.IsActive());
    RunFrames(10);
    EXPECT_EQ(scale.LocalScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace Orvane::Tools
