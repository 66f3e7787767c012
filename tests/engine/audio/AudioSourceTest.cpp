/*
 * Sources play a generated half-second tone without an audio device, and the tests compare their
 * state with the time run. The audio system keeps a record of each start with the values used,
 * while the source itself reports its position, volume, fade and whether it is playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;

class AudioSourceTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        clip.name = "Sounds/Tone";
        clip.sampleRate = 48000;
        clip.samples = std::make_shared<std::vector<float>>(48000 / 2, 0.1f);  // half a second
    }
    AudioSource& MakeSource() {
        auto& source = engine::GameObject::Create("Speaker").AddComponent<AudioSource>();
        // The source holds only the address, so the clip is a fixture member and outlives the
        // sources' use of it.
        source.clip = &clip;
        return source;
    }
    engine::AudioSystem& audio() { return engine.System<engine::AudioSystem>(); }

    engine::AudioClip clip;
};

TEST_F(AudioSourceTest, HeadlessPlaybackTakesTheClipsLengthAndIsRecorded) {
    AudioSource& source = MakeSource();
    // 1.875, which the record below shows as 1.
    source.SetVolume(7.5f * 0.25f);  // above 1: full volume
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(audio().played().size(), 1u);
    EXPECT_EQ(audio().played()[0].clip, "Sounds/Tone");
    EXPECT_EQ(audio().played()[0].volume, 1.0f);
    EXPECT_EQ(audio().played()[0].pitch, 2.0f);

    RunSeconds(0.2);  // at pitch 2 the half-second clip lasts a quarter of a second
    EXPECT_TRUE(source.isPlaying());
    // The position counts seconds of the clip, not of the clock: 0.2 s at pitch 2 is 0.4 s into
    // it.
    EXPECT_NEAR(source.time(), 0.4, 0.02);
    RunSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchStayInRange) {
    AudioSource& source = MakeSource();
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.volume(), 0.0f);
    source.SetVolume(2.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    source.SetPitch(0.6f);
    EXPECT_EQ(source.pitch(), 0.6f);
    source.SetPitch(5.0f);
    EXPECT_EQ(source.pitch(), AudioSource::kMaxPitch);
    // A negative pitch becomes 0; it does not play backwards.
    source.SetPitch(-1.0f);
    EXPECT_EQ(source.pitch(), 0.0f);
}

TEST_F(AudioSourceTest, LoopsUntilFadedOutAndStopped) {
    AudioSource& source = MakeSource();
    source.SetLoop(true);
    source.SetVolume(0.6f);
    source.Play();
    // Four times the clip's length, so only looping can keep it playing.
    RunSeconds(2.0);
    EXPECT_TRUE(source.isPlaying());

    // The last argument asks for a stop when the fade ends; at 1.05 s the source is silent and
    // also no longer playing.
    source.FadeVolume(0.0f, 1.0f, true);
    RunSeconds(0.5);
    EXPECT_NEAR(source.volume(), 0.3f, 0.02f);
    EXPECT_TRUE(source.isPlaying());
    RunSeconds(0.55);
    EXPECT_EQ(source.volume(), 0.0f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isFading());
}

TEST_F(AudioSourceTest, PausedSoundHoldsItsPlaceAndDisablingStops) {
    AudioSource& source = MakeSource();
    source.Play();
    RunSeconds(0.1);
    audio().SetPaused(true);
    // Twice the clip's length passes while paused, yet the source neither ends nor moves on.
    RunSeconds(1.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1, 0.02);
    audio().SetPaused(false);
    RunSeconds(0.1);
    EXPECT_NEAR(source.time(), 0.2, 0.02);

    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.playOnAwake = true;
    source.SetEnabled(true);
    EXPECT_TRUE(source.isPlaying());
    // The two starts are the first Play and the enable with playOnAwake set; resuming from the
    // pause added none.
    EXPECT_EQ(audio().played().size(), 2u);
}

}  // namespace
