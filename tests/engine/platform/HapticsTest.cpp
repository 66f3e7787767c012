/*
 * Checks that haptic requests reach both the shared record and the installed backend, and that
 * rumble strengths follow from the feedback kind or from intensity and sharpness. The first test
 * swaps in a recording backend and puts the old one back, since backend and record are static and
 * outlive a test.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRumble.h"

namespace {

using engine::HapticEvent;
using engine::HapticFeedback;
using engine::Haptics;

class Recording final : public engine::HapticsBackend {
public:
    // Keeps a reference, so the vector must outlive the backend.
    explicit Recording(std::vector<HapticEvent>& out) : out_(out) {}
    void Play(const HapticEvent& event, const engine::RumblePattern*) override {
        out_.push_back(event);
    }

private:
    std::vector<HapticEvent>& out_;
};

TEST(HapticsTest, EveryRequestIsRecordedAndPassedToTheBackend) {
    std::vector<HapticEvent> played;
    auto previous = Haptics::SetBackend(std::make_unique<Recording>(played));
    // Drops requests left by earlier tests, as the checks below use fixed positions in the record.
    Haptics::ClearRecord();
    Haptics::Play(HapticFeedback::Selection);
    Haptics::StartContinuous(50.0f, 0.0f, 100.0f);
    Haptics::UpdateContinuous(52.0f, 1.0f);
    Haptics::StopContinuous();
    Haptics::PlayPattern({{0.1f, 0.2f}, {1.0f, 0.5f}, {0.0f, 0.0f}});
    Haptics::SetBackend(std::move(previous));

    ASSERT_EQ(Haptics::Record().size(), 5u);
    EXPECT_EQ(played.size(), 5u);
    EXPECT_EQ(Haptics::Record()[0].kind, HapticEvent::Kind::Feedback);
    EXPECT_EQ(Haptics::Record()[0].feedback, HapticFeedback::Selection);
    EXPECT_EQ(Haptics::Record()[2].intensity, 52.0f);
    EXPECT_EQ(Haptics::Record()[3].kind, HapticEvent::Kind::ContinuousStop);
    // The length is the sum of the pattern's first list, 0.1 + 0.2.
    EXPECT_NEAR(Haptics::Record()[4].duration, 0.3f, 1e-6f);
    // Pins the numeric values, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(HapticFeedback::HeavyImpact), 6);
    EXPECT_EQ(static_cast<int>(HapticFeedback::SoftImpact), 8);
    EXPECT_FALSE(Haptics::IsIOS());
    Haptics::ClearRecord();
}

TEST(HapticsTest, RumbleStrengthFollowsTheFeedbackAndTheIntensity) {
    const auto light = engine::RumbleFor(HapticFeedback::LightImpact);
    const auto heavy = engine::RumbleFor(HapticFeedback::HeavyImpact);
    EXPECT_GT(heavy.low, light.low);
    EXPECT_GT(heavy.milliseconds, light.milliseconds);
    for (HapticFeedback f :
         {HapticFeedback::Selection, HapticFeedback::Success, HapticFeedback::Warning,
          HapticFeedback::Failure, HapticFeedback::SoftImpact}) {
        const auto pulse = engine::RumbleFor(f);
        EXPECT_GT(pulse.milliseconds, 0);
        // Sums the motors because a pulse may use just one of them.
        EXPECT_GT(pulse.low + pulse.high, 0.0f);
    }
    // Continuous: intensity 0..100 is the strength, clamped; sharpness leans to the high motor.
    const auto full = engine::RumbleFor(150.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(full.low, 1.0f);
    // Seconds become milliseconds: 2.0 gives 2000.
    EXPECT_EQ(full.milliseconds, 2000);
    const auto sharp = engine::RumbleFor(100.0f, 100.0f, 0.5f);
    EXPECT_FLOAT_EQ(sharp.low, 0.0f);
    EXPECT_FLOAT_EQ(sharp.high, 1.0f);
    // Negative intensity and duration are both clamped to zero.
    const auto none = engine::RumbleFor(-5.0f, 30.0f, -1.0f);
    EXPECT_EQ(none.low + none.high, 0.0f);
    EXPECT_EQ(none.milliseconds, 0);
}

}  // namespace
