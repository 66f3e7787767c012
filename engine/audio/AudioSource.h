#pragma once
// Plays a clip from a scene object: volume (clamped to 0..1), pitch (0..3, by resampling, so 0.6
// to 3.0 sound as slower-lower to faster-higher), looping, play and stop, and a volume fade.
// A source plays one sound at a time; playing again restarts it. Disabling the source stops it.

#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

struct AudioClip;

class AudioSource final : public Component {
public:
    static constexpr float kMaxPitch = 3.0f;

    const AudioClip* clip = nullptr;
    bool playOnAwake = false;  // plays each time it becomes enabled

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;

    // Moves the volume to `target` over `seconds` of real time; with `stopAtEnd` the source then
    // stops. A new fade replaces a running one; StopFade leaves the volume where it is.
    void FadeVolume(float target, float seconds, bool stopAtEnd = false);
    void StopFade() { fading_ = false; }
    bool isFading() const { return fading_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    VoiceSettings Settings() const { return {volume_, pitch_, loop_}; }
    void Push();

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    Mixer::VoiceId voice_ = 0;

    bool fading_ = false;
    float fadeFrom_ = 0.0f;
    float fadeTo_ = 0.0f;
    float fadeLength_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    bool stopAfterFade_ = false;
};

}  // namespace engine
