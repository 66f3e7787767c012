#pragma once
// Mixes the playing voices into one stereo stream. Each voice plays a clip's samples at its own
// pitch by resampling (linear interpolation: a pitch of 2 reads the clip twice as fast, an octave
// up), at its own volume, once or looping. Volume changes are ramped over one mixed block so that
// fades and sudden changes do not click.
//
// Thread-safe: the sound device's thread mixes while the game thread starts and changes voices.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct AudioClip;

struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed; 0 holds the voice where it is
    bool loop = false;
};

class Mixer {
public:
    using VoiceId = uint64_t;  // 0 is never a voice

    explicit Mixer(int outputRate = 48000) : outputRate_(outputRate) {}
    int outputRate() const { return outputRate_; }

    // `startsAt`, when given, receives where in the output stream (a recording of the device)
    // the voice begins: the seconds of output mixed, or moved on through without a device, so
    // far, read under the lock that adds the voice, so no block can be mixed in between.
    VoiceId Play(const AudioClip& clip, VoiceSettings settings, double* startsAt = nullptr);
    void Stop(VoiceId voice);
    void Change(VoiceId voice, VoiceSettings settings);
    bool IsPlaying(VoiceId voice) const;
    // Seconds into the clip, or 0 for a voice that is not playing.
    double Position(VoiceId voice) const;
    size_t playingCount() const;

    // Adds `frames` stereo frames of every voice into `out` (which the caller has zeroed or
    // filled); voices that reach their end stop.
    void Mix(float* out, int frames);
    // Moves every voice on by `frames` without producing sound (no device).
    void Advance(int frames);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const std::vector<float>> samples;
        int channels = 1;
        size_t frames = 0;
        double step = 1.0;  // source frames per output frame at pitch 1
        double position = 0.0;
        float gain = 0.0f;  // volume reached at the end of the last block
        VoiceSettings settings;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    // Advances one voice by `frames`, adding into `out` when given; false once it has ended.
    bool Run(Voice& voice, float* out, int frames);

    int outputRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
    uint64_t outputFrames_ = 0;
};

}  // namespace engine
