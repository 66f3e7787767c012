/*
 * Holds the sound settings of one scene object and turns them into at most one mixer voice. The
 * setters clamp and store a value, then Push hands the complete settings to the live voice; Play
 * passes the same settings to the audio system and keeps the voice id it gets back. A fade is only
 * stored by FadeVolume; Update moves it on each call through SetVolume, so a fade also needs the
 * component to be updated.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

AudioSystem& Audio() {
    return Engine::Current().System<AudioSystem>();
}

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Push();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
    Push();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    Push();
}

void AudioSource::Push() {
    // Without a voice the new values just stay in the fields, and the next Play picks them up
    // through Settings().
    if (voice_ && Engine::HasCurrent())
        Audio().mixer().Change(voice_, Settings());
}

void AudioSource::Play() {
    // The old voice ends before the clip is checked, so a source without a clip falls silent here
    // too.
    Stop();
    if (!clip) {
        Log::Warning("audio source on " + gameObject().name() + ": no clip to play");
        return;
    }
    voice_ = Audio().Start(*clip, Settings());
}

void AudioSource::Stop() {
    if (voice_ && Engine::HasCurrent())
        Audio().mixer().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ && Engine::HasCurrent() && Audio().mixer().IsPlaying(voice_);
}

double AudioSource::time() const {
    return voice_ && Engine::HasCurrent() ? Audio().mixer().Position(voice_) : 0.0;
}

void AudioSource::FadeVolume(float target, float seconds, bool stopAtEnd) {
    // Starting from the present volume lets a new fade take over a running one without a jump.
    fadeFrom_ = volume_;
    fadeTo_ = std::clamp(target, 0.0f, 1.0f);
    fadeLength_ = std::max(seconds, 0.0f);
    fadeElapsed_ = 0.0f;
    stopAfterFade_ = stopAtEnd;
    fading_ = true;
    if (fadeLength_ == 0.0f)
        Update();
}

void AudioSource::Update() {
    if (!fading_)
        return;
    fadeElapsed_ += Time::unscaledDeltaTime();
    // Fading from 1.0 to 0.2 over 2 s, after 0.5 s t is 0.25 and the volume 0.8. A length of zero
    // gives t = 1 at once, avoiding a division by zero.
    const float t = fadeLength_ > 0.0f ? std::min(fadeElapsed_ / fadeLength_, 1.0f) : 1.0f;
    SetVolume(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
    if (t >= 1.0f) {
        fading_ = false;
        if (stopAfterFade_)
            Stop();
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
    // Otherwise Update would carry the old fade on after the source is enabled again.
    fading_ = false;
}

static const ComponentRegistration<AudioSource> registration(
    "AudioSource", [](AudioSource& source, const FieldReader& fields) {
        if (fields.Has("clip")) {
            source.clip = AudioClip::Load(fields.String("clip"));
            if (!source.clip)
                fields.Error("clip", "the name of a sound under the assets folder");
        }
        // A field left out keeps the source's current value; going through the setters applies the
        // same clamping as at run time.
        source.SetVolume(fields.Float("volume", source.volume()));
        source.SetPitch(fields.Float("pitch", source.pitch()));
        source.SetLoop(fields.Bool("loop", source.loop()));
        source.playOnAwake = fields.Bool("playOnAwake", source.playOnAwake);
    });

}  // namespace engine
