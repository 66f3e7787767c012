#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {

using engine::AudioClip;
using engine::Mixer;

// A mono ramp 0, 1, 2, ... (scaled down), so a mixed sample tells where in the clip it came from.
AudioClip Ramp(int frames, int rate, float scale = 1.0f / 1024.0f) {
    AudioClip clip;
    clip.sampleRate = rate;
    clip.channels = 1;
    auto samples = std::make_shared<std::vector<float>>();
    for (int i = 0; i < frames; ++i) samples->push_back(static_cast<float>(i) * scale);
    clip.samples = samples;
    return clip;
}

std::vector<float> MixFrames(Mixer& mixer, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2, 0.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, PitchResamplesSoTheClipPlaysFasterOrSlower) {
    struct Case {
        float pitch;
        int clipRate;
    };
    // The clip lasts 0.1 s at pitch 1 at its own rate, whatever the output rate is.
    for (const Case c : {Case{1.0f, 48000}, Case{0.6f, 48000}, Case{3.0f, 48000}, Case{2.0f, 24000},
                         Case{0.85f, 22050}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " at " << c.clipRate << " Hz");
        Mixer mixer(48000);
        const AudioClip clip = Ramp(c.clipRate / 10, c.clipRate);
        const Mixer::VoiceId voice = mixer.Play(clip, {1.0f, c.pitch, false});
        // Where the voice reads after 100 output frames.
        const std::vector<float> out = MixFrames(mixer, 101);
        const double step = static_cast<double>(c.clipRate) / 48000.0 * c.pitch;
        EXPECT_NEAR(out[200] * 1024.0f, 100.0 * step, 1e-2);
        EXPECT_EQ(out[200], out[201]);  // mono sounds in both ears
        // It ends after 0.1 s / pitch of output.
        const int expectedFrames = static_cast<int>(std::ceil(4800.0 / c.pitch));
        mixer.Advance(expectedFrames - 101 - 2);
        EXPECT_TRUE(mixer.IsPlaying(voice));
        mixer.Advance(4);
        EXPECT_FALSE(mixer.IsPlaying(voice));
    }
}

TEST(MixerTest, LoopingWrapsAroundAndStopIsImmediate) {
    Mixer mixer(1000);
    const AudioClip clip = Ramp(10, 1000, 0.1f);
    const Mixer::VoiceId voice = mixer.Play(clip, {1.0f, 1.0f, true});
    const std::vector<float> out = MixFrames(mixer, 25);
    EXPECT_NEAR(out[2 * 9], 0.9f, 1e-5f);
    EXPECT_NEAR(out[2 * 10], 0.0f, 1e-5f);  // back to the start
    EXPECT_NEAR(out[2 * 23], 0.3f, 1e-5f);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Position(voice), 0.005, 1e-9);
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST(MixerTest, VolumeScalesAndChangesRampWithoutAJump) {
    Mixer mixer(1000);
    AudioClip ones;
    ones.sampleRate = 1000;
    ones.channels = 2;
    ones.samples = std::make_shared<std::vector<float>>(2000, 1.0f);
    const Mixer::VoiceId voice = mixer.Play(ones, {0.5f, 1.0f, false});
    std::vector<float> out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[19], 0.5f);

    mixer.Change(voice, {1.0f, 1.0f, false});
    out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f);  // the block starts where the last one ended
    for (int i = 1; i < 10; ++i) EXPECT_GT(out[2 * i], out[2 * (i - 1)]);
    out = MixFrames(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 1.0f);

    // Two voices add up.
    mixer.Play(ones, {0.25f, 1.0f, false});
    out = MixFrames(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 1.25f);
}

TEST(MixerTest, AnEmptyClipEndsAtOnce) {
    Mixer mixer;
    AudioClip empty;
    const Mixer::VoiceId voice = mixer.Play(empty, {});
    EXPECT_NE(voice, 0u);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

// Where a voice starts in the output stream is the output made so far, with a device or without.
TEST(MixerTest, AVoiceStartsWhereTheOutputHasGotTo) {
    Mixer mixer(48000);
    const AudioClip clip = Ramp(100, 48000);
    double at = -1.0;
    mixer.Play(clip, {}, &at);
    EXPECT_EQ(at, 0.0);
    MixFrames(mixer, 4800);
    mixer.Advance(2400);
    mixer.Play(clip, {}, &at);
    EXPECT_DOUBLE_EQ(at, 0.15);
}

}  // namespace
