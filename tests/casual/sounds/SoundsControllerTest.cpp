/*
 * These tests call the static entry points of SoundsController in a headless engine and check what
 * came of it in two places. The audio system's record lists each sound that started, with its
 * clip, pitch, volume and loop flag, and is read through Started and Last. The sources found under
 * the controller's object tell what is playing at the moment. Time moves through RunSeconds and
 * RunFrames, so gaps, pitch resets, fades and the return of sources are tested by how long a test
 * runs between two calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SoundsFixture.h"
#include "engine/core/Log.h"
#include "kit/database/SettingsDatabase.h"

namespace {

using sounds_testing::kEffectSeconds;
using VeskKit::Database::SettingsDatabase;

class SoundsControllerTest : public sounds_testing::SoundsFixture {
protected:
    // The match is by object name only, so idle sources are listed as well as playing ones. The
    // order is that of the component search, and the reuse test relies on it when it picks sources
    // by index.
    std::vector<engine::AudioSource*> OneShotSources() {
        std::vector<engine::AudioSource*> found;
        for (auto* s :
             controller->gameObject().GetComponentsInChildren<engine::AudioSource>(true)) {
            if (s->gameObject().name() == "OneShotAudio")
                found.push_back(s);
        }
        return found;
    }
    // Null until a source named BgmAudio exists. The tests below dereference the result unchecked,
    // so they request music first.
    engine::AudioSource* Music() {
        for (auto* s :
             controller->gameObject().GetComponentsInChildren<engine::AudioSource>(true)) {
            if (s->gameObject().name() == "BgmAudio")
                return s;
        }
        return nullptr;
    }
};

TEST_F(SoundsControllerTest, RopeClearPlaysAtMostOncePerHalfSecond) {
    SoundsController::PlaySound(SoundType::RopeClear);
    SoundsController::PlaySound(SoundType::RopeClear);  // a second rope freed in the same frame
    EXPECT_EQ(Started("Effect"), 1);
    // The request refused at 0.3 s must not restart the gap: if it did, the one at 0.6 s would
    // come only 0.3 s after it and be refused too.
    RunSeconds(0.3);
    SoundsController::PlaySound(SoundType::RopeClear);
    EXPECT_EQ(Started("Effect"), 1);
    RunSeconds(0.3);  // 0.6 s after the first
    SoundsController::PlaySound(SoundType::RopeClear);
    EXPECT_EQ(Started("Effect"), 2);
}

TEST_F(SoundsControllerTest, PinsAndRopesPlayAtRandomPitchesInTheirRanges) {
    struct Case {
        SoundType type;
        float low, high;
    };
    for (const Case c :
         {Case{SoundType::PinSelect, 0.85f, 1.0f}, Case{SoundType::PinDeselect, 0.85f, 1.0f},
          Case{SoundType::RopeClear, 0.6f, 0.85f}}) {
        SCOPED_TRACE(SoundTypeName(c.type));
        // Both start outside every range in the table, so the first pitch played replaces them.
        float lowest = 10.0f, highest = 0.0f;
        for (int i = 0; i < 20; ++i) {
            SoundsController::PlaySound(c.type);
            lowest = std::min(lowest, Last().pitch);
            highest = std::max(highest, Last().pitch);
            // Half a second lets the rope sound's gap pass. Without it a refused request would
            // leave Last() on the previous sound and the same pitch would be counted again.
            RunSeconds(0.5);
        }
        EXPECT_GE(lowest, c.low);
        EXPECT_LE(highest, c.high);
        // The spread must exceed 0.045 for the pins (0.3 × 0.15) and 0.075 for the rope (0.3 ×
        // 0.25) over twenty plays.
        EXPECT_GT(highest - lowest, 0.3f * (c.high - c.low));  // it does vary
    }
}

TEST_F(SoundsControllerTest, QuickStarsClimbInPitchUpToTheCeilingAndResetAfterAPause) {
    std::vector<float> pitches;
    // Star i plays at 1 + 0.1 × i, so star 20 reaches 3.0 and the nine after it show that the
    // ceiling holds.
    for (int i = 0; i < 30; ++i) {
        SoundsController::PlaySound(SoundType::Star);
        pitches.push_back(Last().pitch);
        // Half a second between stars keeps the climb going, while the 0.8 s pause further down
        // ends it.
        RunSeconds(0.5);
    }
    EXPECT_FLOAT_EQ(pitches[0], 1.0f);
    EXPECT_NEAR(pitches[1], 1.1f, 1e-5f);
    EXPECT_NEAR(pitches[2], 1.2f, 1e-5f);
    EXPECT_NEAR(pitches[10], 2.0f, 1e-4f);
    // It stops one step past 3; the source plays at most 3 times the speed.
    EXPECT_TRUE(std::is_sorted(pitches.begin(), pitches.end()));
    EXPECT_FLOAT_EQ(pitches.back(), engine::AudioSource::kMaxPitch);
    RunSeconds(0.3);  // 0.8 s since the last star
    SoundsController::PlaySound(SoundType::Star);
    EXPECT_FLOAT_EQ(Last().pitch, 1.0f);
}

TEST_F(SoundsControllerTest, OverlappingEffectsTakeNewSourcesAndLaterOnesReuseTheLastReturned) {
    // All three start in the same frame, so none has a finished source to take over.
    for (int i = 0; i < 3; ++i) SoundsController::PlaySound(SoundType::CoinCollect);
    std::vector<engine::AudioSource*> sources = OneShotSources();
    ASSERT_EQ(sources.size(), 3u);
    for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
    RunSeconds(kEffectSeconds + 0.5 + 0.05);  // finished, and returned half a second later
    SoundsController::PlaySound(SoundType::CoinCollect);
    // The sources went back in the order 0, 1, 2 and the last one returned is the first one taken,
    // so only index 2 plays and no fourth is made.
    EXPECT_EQ(OneShotSources().size(), 3u);
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_FALSE(sources[1]->isPlaying());
    EXPECT_TRUE(sources[2]->isPlaying());
}

TEST_F(SoundsControllerTest, ASlowedSoundKeepsItsSourceUntilItHasFinished) {
    // At 0.6 to 0.85 of its pitch the 0.25 s clip lasts 0.29 to 0.42 s, so half a second past
    // its written length it is still playing or only just over: its source is not free yet.
    SoundsController::PlaySound(SoundType::RopeClear);
    // That is 0.77 s. A clip at pitch 1 would have given its source back at 0.75 s, but even the
    // fastest rope sound, at 0.85, ends at 0.294 s and gives it back at 0.794 s.
    RunSeconds(kEffectSeconds + 0.5 + 0.02);
    SoundsController::PlaySound(SoundType::CoinCollect);
    EXPECT_EQ(OneShotSources().size(), 2u);
}

TEST_F(SoundsControllerTest, VolumeIsTheTypesFactorTimesTheMultiplierUpToFull) {
    struct Case {
        SoundType type;
        float multiplier, volume;
    };
    // The factors follow from the table: ButtonClick is 0.05 (0.375 / 7.5, and 0.1 / 2.0 again)
    // and MenuOpen is 0.02 (0.15 / 7.5).
    for (const Case c :
         {Case{SoundType::PinSelect, 7.5f, 1.0f},  // 0.25 × 7.5, clamped
          Case{SoundType::ButtonClick, 7.5f, 0.375f}, Case{SoundType::MenuOpen, 7.5f, 0.15f},
          Case{SoundType::ButtonClick, 2.0f, 0.1f}}) {
        SoundsController::SetSoundMutiplier(c.multiplier);
        SoundsController::PlaySound(c.type);
        EXPECT_FLOAT_EQ(Last().volume, c.volume) << SoundTypeName(c.type);
    }
    // The last case left the multiplier at 2, so it is set again before the music is measured.
    SoundsController::SetSoundMutiplier(7.5f);
    SoundsController::PlayMusicSound(SoundType::BackgroundMusic);
    EXPECT_FLOAT_EQ(Last().volume, 0.6f);
    EXPECT_TRUE(Last().loop);
}

TEST_F(SoundsControllerTest, SwitchingSoundOffSilencesEffectsAndMusicWithinAFrame) {
    // Through the stored switch, as the settings screen writes it, and through the controller.
    for (const bool throughController : {false, true}) {
        SCOPED_TRACE(throughController ? "SetGameSoundState" : "stored switch");
        SoundsController::PlayMusicSound(SoundType::BackgroundMusic);
        SoundsController::PlaySound(SoundType::CoinCollect);
        ASSERT_TRUE(Music()->isPlaying());
        if (throughController)
            SoundsController::SetGameSoundState(false);
        else
            SettingsDatabase::SetSound(false);
        RunFrames(1);
        // In the controller's pass nothing else writes the setting, so this also shows that
        // SetGameSoundState stores it.
        EXPECT_FALSE(SettingsDatabase::Sound());
        EXPECT_FALSE(Music()->isPlaying());
        // The coin sound is one frame into its 0.25 s, so it is silent because of the switch and
        // not because it ran out.
        for (auto* s : OneShotSources()) EXPECT_FALSE(s->isPlaying());
        // The whole record is counted, so a start of any clip by any of the three calls would
        // show.
        const size_t started = audio().played().size();
        SoundsController::PlaySound(SoundType::CoinCollect);
        SoundsController::PlayMultiSound(SoundType::Swipe);
        SoundsController::PlayMusicSound(SoundType::BackgroundMusic);
        EXPECT_EQ(audio().played().size(), started);

        // Back on: the music the game asked for comes back at once, effects play again.
        if (throughController)
            SoundsController::SetGameSoundState(true);
        else
            SettingsDatabase::SetSound(true);
        RunFrames(1);
        EXPECT_TRUE(Music()->isPlaying());
        SoundsController::PlaySound(SoundType::CoinCollect);
        // The record runs on through both passes. Each pass starts one effect before the switch
        // and one after it, which makes 2 and then 4.
        EXPECT_EQ(Started("Effect"), 2 * (throughController ? 2 : 1));
    }
}

TEST_F(SoundsControllerTest, ACleanStartWithSoundOffPlaysOnceSwitchedOn) {
    SettingsDatabase::SetSound(false);
    // The fixture's controller came up with sound on, so it is replaced by one that first sees the
    // stored switch off. The frame in between lets the destruction take effect, and the member is
    // pointed at the new controller.
    engine::Destroy(&controller->gameObject());
    RunFrames(1);
    controller = &engine::GameObject::Create("Sounds").AddComponent<SoundsController>();
    // Set before any frame runs, so the new controller already has it when it starts.
    controller->startMusic = SoundType::BackgroundMusic;
    RunSeconds(0.5);
    EXPECT_FALSE(controller->SoundEffects);
    EXPECT_EQ(Started("Music"), 0);
    SettingsDatabase::SetSound(true);
    RunFrames(1);
    EXPECT_TRUE(controller->SoundEffects);
    EXPECT_EQ(Started("Music"), 1);
    SoundsController::PlaySound(SoundType::PinSelect);
    EXPECT_EQ(Started("Effect"), 1);
}

TEST_F(SoundsControllerTest, StoppedMusicFadesOutAndStaysOffWhenSoundComesBack) {
    SoundsController::PlayMusicSound(SoundType::BackgroundMusic);
    SoundsController::StopMusicSound(0.5f);
    RunSeconds(0.25);
    // Half-way through the 0.5 s fade, half of the music's 0.6 is left.
    EXPECT_NEAR(Music()->volume(), 0.3f, 0.03f);
    EXPECT_TRUE(Music()->isPlaying());
    RunSeconds(0.3);
    EXPECT_FALSE(Music()->isPlaying());
    // Unlike the music in the switching test, this music was stopped on request, so turning sound
    // on again must not bring it back.
    SoundsController::SetGameSoundState(false);
    SoundsController::SetGameSoundState(true);
    RunFrames(1);
    EXPECT_FALSE(Music()->isPlaying());
}

TEST_F(SoundsControllerTest, MultiSoundsPickAmongTheirClipsAndDelayedSoundsWaitForGameTime) {
    // All twelve come in one frame and all start, so swipes have no gap like the rope sound's.
    // Both clips must turn up among them.
    for (int i = 0; i < 12; ++i) SoundsController::PlayMultiSound(SoundType::Swipe);
    EXPECT_EQ(Started("SwipeA") + Started("SwipeB"), 12);
    EXPECT_GT(Started("SwipeA"), 0);
    EXPECT_GT(Started("SwipeB"), 0);

    SoundsController::PlayDelayedSound(SoundType::CoinCollect, 0.5f);
    // The delay is 0.5 s, so nothing has started at 0.4 s and the sound has by 0.6 s.
    RunSeconds(0.4);
    EXPECT_EQ(Started("Effect"), 0);
    RunSeconds(0.2);
    EXPECT_EQ(Started("Effect"), 1);
}

TEST_F(SoundsControllerTest, ATypeWithoutAClipLogsAndPlaysNothing) {
    engine::LogCapture log;
    // The fixture's table has no ChestOpen entry, and CoinCollect stands only among the single
    // clips, so each call fails in its own lookup and logs one entry.
    SoundsController::PlaySound(SoundType::ChestOpen);
    SoundsController::PlayMultiSound(SoundType::CoinCollect);  // no multi-clip record
    EXPECT_TRUE(audio().played().empty());
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "AudioClip is null");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);
}

TEST_F(SoundsControllerTest, WithoutAControllerNothingPlays) {
    // From here on the controller member points to a destroyed component, so the source helpers
    // must not be called; the audio record can still be read.
    engine::Destroy(&controller->gameObject());
    RunFrames(1);
    SoundsController::PlaySound(SoundType::PinSelect);
    SoundsController::PlayMusicSound(SoundType::BackgroundMusic);
    EXPECT_TRUE(audio().played().empty());
}

}  // namespace
