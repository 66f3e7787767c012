/*
 * Checks the haptics toolkit against the engine's record of haptic events instead of a real
 * device. Tests play or stop a haptic, let frames or seconds pass, and then look at the last event
 * or count the events of one kind. They cover the limit on taps, vibration driven by time and by
 * dragging, timed ramps and patterns loaded from JSON. The vibration setting in the preferences
 * and the toolkit's own switch must both be on for anything to play.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "kit/database/SettingsDatabase.h"
#include "kit/haptics/AdvanceHapticImpact.h"
#include "kit/haptics/BaseContinuousHapticsController.h"
#include "kit/haptics/BaseDragInputHapticsController.h"
#include "kit/haptics/HapticPatternPreset.h"
#include "kit/haptics/HapticState.h"
#include "kit/haptics/HapticsController.h"
#include "support/EngineFixture.h"

namespace {

using engine::HapticEvent;
using engine::Haptics;
using Kind = engine::HapticEvent::Kind;

class HapticsToolkitTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        engine::Preferences::SetCurrent(&prefs);
        // The record is shared by the whole process, so events left by an earlier test would upset
        // the counts.
        Haptics::ClearRecord();
    }
    void TearDown() override {
        // The store is a member of this fixture and is about to be destroyed, so the current
        // pointer must not keep its address.
        engine::Preferences::SetCurrent(nullptr);
        Haptics::ClearRecord();
    }
    template <class T>
    T& Make() {
        return engine::GameObject::Create("Haptic").AddComponent<T>();
    }
    int Count(Kind kind) {
        int n = 0;
        // The comparison yields 0 or 1, which adds up to the number of matching events.
        for (const HapticEvent& e : Haptics::Record()) n += e.kind == kind;
        return n;
    }
    // Needs at least one recorded event, because back() on an empty record is undefined.
    HapticEvent Last() { return Haptics::Record().back(); }

    engine::Preferences prefs;
};

TEST_F(HapticsToolkitTest, TapsComeAtMostOncePerHalfSecond) {
    engine::GameObject::Create("Haptics").AddComponent<HapticsController>();
    RunSeconds(0.5);
    HapticsController::MediumHapticImpact();
    EXPECT_EQ(Count(Kind::Feedback), 1);
    EXPECT_EQ(Last().feedback, engine::HapticFeedback::Selection);
    RunSeconds(0.3);
    HapticsController::MediumHapticImpact();
    // Only 0.3 s after the first tap, so this one is dropped and the count stays at 1.
    EXPECT_EQ(Count(Kind::Feedback), 1);
    RunSeconds(0.2);  // half a second after the first
    HapticsController::MediumHapticImpact();
    EXPECT_EQ(Count(Kind::Feedback), 2);
}

TEST_F(HapticsToolkitTest, ContinuousVibrationClimbsWithTimeUpToItsMaxima) {
    auto& haptic = Make<BaseContinuousHapticsController>();
    haptic.PlayHaptic();
    EXPECT_EQ(Last().kind, Kind::ContinuousStart);
    EXPECT_FLOAT_EQ(Last().intensity, 50.0f);
    // PlayHaptic is called again after each frame because the values climb through repeated calls:
    // the first call starts the vibration and the later ones update it.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        haptic.PlayHaptic();
    }
    EXPECT_EQ(Last().kind, Kind::ContinuousUpdate);
    EXPECT_NEAR(Last().intensity, 52.0f, 0.05f);
    EXPECT_NEAR(Last().sharpness, 1.0f, 0.05f);
    // Intensity gained about 2 in the first 120 frames, so going from 50 to 100 takes about 3000.
    // These 4200 further frames run well past that, and the value must rest exactly on its
    // maximum.
    for (int frame = 0; frame < 60 * 70; ++frame) {
        RunFrames(1);
        haptic.PlayHaptic();
    }
    EXPECT_FLOAT_EQ(Last().intensity, 100.0f);
    EXPECT_FLOAT_EQ(Last().sharpness, 30.0f);
    haptic.StopHaptic();
    EXPECT_EQ(Last().kind, Kind::ContinuousStop);
    // Stopping also puts the running intensity back to its start value, so the next vibration does
    // not continue from 100.
    EXPECT_FLOAT_EQ(haptic._HapticIntensityCurrentValue, 50.0f);
}

TEST_F(HapticsToolkitTest, DragVibrationFollowsTheDragAmount) {
    struct Case {
        float amount, intensity, sharpness;
    };
    auto& haptic = Make<BaseDragInputHapticsController>();
    haptic.PlayHaptic(0.0f);  // starts at the start values
    // The amount is clamped to 0..1 and then blends from start to maximum: intensity 50 to 100,
    // sharpness 0 to 30. So 0.25 gives 50 + 50 * 0.25 = 62.5 and 30 * 0.25 = 7.5, while 2 acts as
    // 1 and -1 as 0.
    for (const Case c : {Case{0.5f, 75.0f, 15.0f}, Case{2.0f, 100.0f, 30.0f},
                         Case{-1.0f, 50.0f, 0.0f}, Case{0.25f, 62.5f, 7.5f}}) {
        haptic.PlayHaptic(c.amount);
        EXPECT_FLOAT_EQ(Last().intensity, c.intensity) << c.amount;
        EXPECT_FLOAT_EQ(Last().sharpness, c.sharpness) << c.amount;
    }
    // Replaces the two maxima, which a full drag amount of 1 then reaches exactly.
    haptic.ChangeImpactValue(80.0f, 20.0f);
    haptic.PlayHaptic(1.0f);
    EXPECT_FLOAT_EQ(Last().intensity, 80.0f);
    EXPECT_FLOAT_EQ(Last().sharpness, 20.0f);
}

TEST_F(HapticsToolkitTest, TheToolkitFollowsThePlayersVibrationSettingAndItsOwnSwitch) {
    auto& haptic = Make<BaseContinuousHapticsController>();
    haptic.PlayHaptic();
    haptic.PlayHaptic();
    // Switched off in the settings while it runs: the next call stops it, later ones do nothing.
    VeskKit::Database::SettingsDatabase::SetVibration(false);
    haptic.PlayHaptic();
    EXPECT_EQ(Last().kind, Kind::ContinuousStop);
    // Taken after the stop event, so that equality later proves that nothing more was sent, not
    // even a second stop.
    const size_t events = Haptics::Record().size();
    haptic.PlayHaptic();
    haptic.PlayCustomImpact(10.0f, 90.0f, 0.0f, 50.0f, 1.0f);
    AdvanceHapticImpact::PlayHaptic(HapticPatternPreset{});
    EXPECT_EQ(Haptics::Record().size(), events);

    VeskKit::Database::SettingsDatabase::SetVibration(true);
    // The setting is on again, so the silence that follows comes from the toolkit's switch alone.
    HapticState::SetHapticState(false);
    EXPECT_FALSE(HapticState::GetHapticState());
    haptic.PlayHaptic();
    EXPECT_EQ(Haptics::Record().size(), events);
    HapticState::SetHapticState(true);
    haptic.PlayHaptic();
    // A new start rather than an update, since the earlier vibration was ended by the setting.
    EXPECT_EQ(Last().kind, Kind::ContinuousStart);
}

TEST_F(HapticsToolkitTest, ACustomImpactRampsOnAnEaseInCurveAndStopsAtItsEnd) {
    auto& haptic = Make<BaseDragInputHapticsController>();
    // Intensity goes from 10 to 90 and sharpness from 0 to 40 within one second.
    haptic.PlayCustomImpact(10.0f, 90.0f, 0.0f, 40.0f, 1.0f);
    EXPECT_EQ(Last().kind, Kind::ContinuousStart);
    EXPECT_FLOAT_EQ(Last().duration, 1.0f);
    RunSeconds(0.5);
    EXPECT_EQ(Last().kind, Kind::ContinuousUpdate);
    // The curve squares the elapsed fraction: 0.5 * 0.5 = 0.25, so intensity is near 10 + 80 *
    // 0.25 = 30 and sharpness near 10. The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(Last().intensity, 10.0f + 80.0f * 0.25f,
                1.0f);  // half way in time, a quarter in value
    EXPECT_NEAR(Last().sharpness, 40.0f * 0.25f, 0.5f);
    // Brings the total to 1.1 s, just past the end, where the ramp stops without a call to
    // StopHaptic.
    RunSeconds(0.6);
    EXPECT_EQ(Last().kind, Kind::ContinuousStop);
    EXPECT_FALSE(haptic._isHapticActive);
    // Transients are an iOS feature.
    haptic.PlayTransientImpact(50.0f, 50.0f);
    EXPECT_EQ(Count(Kind::Transient), 0);
}

TEST_F(HapticsToolkitTest, APatternPlaysItsRumbleAndAFaultyOneIsReported) {
    const nlohmann::json good = nlohmann::json::parse(R"({
        "AHAPFile": "{}",
        "WaveFormAsset": {"pattern": [0, 40, 60], "amplitudes": [0, 200, 80]},
        "RumbleWaveFormAsset": {"pattern": [0.04, 0.06], "lowFrequency": [0.8, 0.3],
                                "highFrequency": [0.4, 0.1]}})");
    const auto preset =
        HapticPatternPreset::Read(engine::FieldReader(good, "Buzz.json", "", nullptr));
    ASSERT_TRUE(preset.has_value());
    AdvanceHapticImpact::PlayHaptic(*preset);
    EXPECT_EQ(Last().kind, Kind::Pattern);
    // The length is the sum of the rumble steps, 0.04 + 0.06 = 0.1 s.
    EXPECT_NEAR(Last().duration, 0.1f, 1e-6f);
    AdvanceHapticImpact::StopHaptic();
    EXPECT_EQ(Last().kind, Kind::StopAll);

    // Three separate faults: an amplitude of 300, one low-frequency strength for two steps, and a
    // high-frequency strength of 1.5.
    const nlohmann::json bad = nlohmann::json::parse(R"({
        "WaveFormAsset": {"pattern": [0, 40], "amplitudes": [300, 80]},
        "RumbleWaveFormAsset": {"pattern": [0.04, 0.06], "lowFrequency": [0.8],
                                "highFrequency": [0.4, 1.5]}})");
    engine::LogCapture log;
    // The read gives no preset, yet it goes through the whole pattern first, so a single attempt
    // reports each of the three faults with its file and path.
    EXPECT_FALSE(HapticPatternPreset::Read(engine::FieldReader(bad, "Buzz.json", "", nullptr)));
    EXPECT_TRUE(log.Contains("Buzz.json: /WaveFormAsset/amplitudes: expected one amplitude"));
    EXPECT_TRUE(
        log.Contains("Buzz.json: /RumbleWaveFormAsset/lowFrequency: expected one strength"));
    EXPECT_TRUE(
        log.Contains("Buzz.json: /RumbleWaveFormAsset/highFrequency: expected one strength"));
}

}  // namespace
