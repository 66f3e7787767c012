/*
 * Owns the mixer and the output that drives it, beginning with the silent output so that output_
 * can be used before a device is opened. Sources start sounds through Start, which records each
 * one, while LateFrame gives the output the real time passed.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem() : output_(std::make_unique<NullAudioOutput>(mixer_)) {}

AudioSystem::~AudioSystem() {
    // The device's thread must stop before the mixer it reads goes.
    output_.reset();
}

bool AudioSystem::OpenDevice() {
    try {
        // A throw here happens before the assignment, so the earlier output stays in use.
        output_ = OpenSdlAudioOutput(mixer_);
        output_->SetPaused(paused_);
        return true;
    } catch (const std::runtime_error& e) {
        Log::Warning(std::string(e.what()) + "; playing silently");
        return false;
    }
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    output_->SetPaused(paused);
}

void AudioSystem::LateFrame() {
    output_->Update(Time::unscaledDeltaTime());
}

Mixer::VoiceId AudioSystem::Start(const AudioClip& clip, VoiceSettings settings) {
    double at = 0.0;
    const Mixer::VoiceId voice = mixer_.Play(clip, settings, &at);
    played_.Add({clip.name, settings.volume, settings.pitch, settings.loop, Time::unscaledTime(),
                 at, voice});
    return voice;
}

}  // namespace engine
