#pragma once
// Sound as an engine system: the mixer, the output it plays through (silent until a device is
// opened), and the record of the latest sounds started, which headless runs, scenario scripts and
// tests read to know what would have played.

#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Engine.h"
#include "engine/core/RecentWindow.h"

namespace engine {

struct AudioClip;

struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    double time = 0.0;  // real time since start-up when it started
    double at = 0.0;    // seconds into the mixer's output (a recording of the device) it starts
    Mixer::VoiceId voice = 0;
};

class AudioSystem final : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    void LateFrame() override;

    // Plays through the sound device from now on; false (with a warning logged, sound staying
    // silent) when there is none.
    bool OpenDevice();
    // Pauses all sound (the window went to the background) or resumes it.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    Mixer& mixer() { return mixer_; }
    std::string Describe() const { return output_->Describe(); }

    // Called by audio sources.
    Mixer::VoiceId Start(const AudioClip& clip, VoiceSettings settings);

    // The latest sounds started, oldest first.
    static constexpr size_t kPlayedCapacity = 100;
    const std::deque<PlayedSound>& played() const { return played_.Entries(); }
    // Whether a sound of the record is still sounding (not ended, stopped or replaced).
    bool IsPlaying(const PlayedSound& sound) const { return mixer_.IsPlaying(sound.voice); }
    void ClearPlayed() { played_.Clear(); }

private:
    Mixer mixer_;
    std::unique_ptr<AudioOutput> output_;
    bool paused_ = false;
    RecentWindow<PlayedSound> played_{kPlayedCapacity};
};

}  // namespace engine
