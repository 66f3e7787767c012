/*
 * Plays effects and music for whichever controller is registered as the instance. The static calls
 * find that controller and pass the request on; an effect then gets its clip, volume and pitch and
 * goes to a pooled source, while music has one source of its own. A delayed call brings each
 * effect's source back to the pool. Update drives the RopeClear spacing and compares the stored
 * sound switch with the last one seen, so the enabled flags, the playing sources and the
 * remembered music change together.
 */
#include "casual/sounds/SoundsController.h"

#include <algorithm>

#include "casual/sounds/SoundsData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "kit/database/SettingsDatabase.h"
#include "kit/log/LogSystem.h"

namespace {

using VeskKit::Database::SettingsDatabase;

engine::SceneInstance<SoundsController> instance;

// Stars asked for within this many seconds of each other climb in pitch.
constexpr float kStarStreakGap = 0.75f;
constexpr float kStarPitchStep = 0.1f;
constexpr float kStarPitchCeiling = 3.0f;
// A source goes back to the pool this long after its clip has finished.
constexpr float kSourceReturnMargin = 0.5f;

float Volume(SoundType sound) {
    // ButtonClick comes to 0.05 * 7.5 = 0.375, while Confetti reaches 0.25 * 7.5 = 1.875 and
    // relies on the source's clamp.
    return VolumeFactor(sound) * SoundsController::VolumeMultiplier;
}

void ClipMissing() {
    VeskKit::Log::LogSystem::Log(engine::LogType::Error, "AudioClip is null");
}

}  // namespace

SoundsController* SoundsController::Instance() {
    return instance.Get();
}

void SoundsController::PlaySound(SoundType sound) {
    SoundsController* controller = Instance();
    if (!controller || !SettingsDatabase::Sound())
        return;
    if (sound == SoundType::RopeClear) {
        if (!canPlay)
            return;
        // The timer starts again from zero, and Update raises canPlay once it has reached
        // soundDelay; requests made in between are dropped, not queued.
        soundTimer = 0.0f;
        canPlay = false;  // a second rope freed in this same frame waits its turn too
    }
    controller->PlaySoundEffect(sound);
}

void SoundsController::PlayMultiSound(SoundType sound) {
    if (SoundsController* controller = Instance())
        controller->PlayMultiSoundEffect(sound);
}

void SoundsController::PlayDelayedSound(SoundType sound, float delay) {
    SoundsController* controller = Instance();
    if (!controller)
        return;
    // The callback holds a plain pointer to the controller, so the call is linked to it and must
    // not outlive it.
    engine::Tweens::DelayedCall(delay, [controller, sound] {
        controller->PlaySoundEffect(sound);
    }).SetLink(*controller);
}

void SoundsController::PlayMusicSound(SoundType sound) {
    if (SoundsController* controller = Instance())
        controller->PlayMusic(sound);
}

void SoundsController::StopMusicSound(float fadeOutDuration) {
    SoundsController* controller = Instance();
    if (!controller)
        return;
    // The music is forgotten as well as faded, so switching sound back on later does not bring it
    // back.
    controller->_music.reset();
    if (engine::AudioSource* music = controller->_musicAudioSource.Get())
        music->FadeVolume(0.0f, fadeOutDuration, true);
}

void SoundsController::SetGameSoundState(bool state) {
    if (SoundsController* controller = Instance()) {
        controller->SetSoundState(state);
        controller->SetMusicState(state);
        // Recording the new state here keeps the next Update from seeing a change and applying it
        // a second time.
        controller->_soundStatus = state;
    }
    // The choice is stored even when there is no controller; one created later reads it in Awake.
    SettingsDatabase::SetSound(state);
}

void SoundsController::SetSoundMutiplier(float mult) {
    // Volumes are set when a sound starts, so one already playing keeps its old volume.
    VolumeMultiplier = mult;
}

void SoundsController::SetSoundState(bool state) {
    SoundEffects = state;
    if (state)
        return;
    // This walks every source made, because the idle pool does not hold the ones that are playing.
    for (const auto& source : _oneShotSources) {
        if (engine::AudioSource* s = source.Get())
            s->Stop();
    }
}

void SoundsController::SetMusicState(bool state) {
    BackgroundMusic = state;
    engine::AudioSource* music = _musicAudioSource.Get();
    if (!state) {
        if (music) {
            music->StopFade();
            music->Stop();
        }
    } else if (_music && !(music && music->isPlaying())) {
        // Reached when music was asked for and is not playing now, including music requested while
        // the switch was off.
        PlayMusic(*_music);
    }
}

void SoundsController::SavePrefsData() {
    SettingsDatabase::SetSound(SoundEffects);
}

void SoundsController::PlaySoundEffect(SoundType sound) {
    const engine::AudioClip* clip = _soundsData ? _soundsData->Clip(sound) : nullptr;
    PlayEffect(clip, Volume(sound), PitchFor(sound));
}

void SoundsController::PlayMultiSoundEffect(SoundType sound) {
    const MultiSoundEffect* multi = _soundsData ? _soundsData->Multi(sound) : nullptr;
    const engine::AudioClip* clip = nullptr;
    // The empty check must come first: the distribution includes both ends, and size() - 1 on an
    // empty list would wrap round to a huge index.
    if (multi && !multi->clip.empty()) {
        std::uniform_int_distribution<size_t> pick(0, multi->clip.size() - 1);
        clip = multi->clip[pick(_random)];
    }
    PlayEffect(clip, Volume(sound), PitchFor(sound));
}

void SoundsController::PlayMusic(SoundType sound) {
    // Remembered before the switch is checked, so that music asked for while muted can start when
    // sound is switched on.
    _music = sound;
    if (!BackgroundMusic)
        return;
    const engine::AudioClip* clip = _soundsData ? _soundsData->Clip(sound) : nullptr;
    if (!clip) {
        ClipMissing();
        return;
    }
    engine::AudioSource* music = _musicAudioSource.Get();
    if (!music) {
        engine::GameObject& go = engine::GameObject::Create("BgmAudio", &transform());
        music = &go.AddComponent<engine::AudioSource>();
        _musicAudioSource = music;
    }
    // A fade left over from StopMusicSound would go on pulling the new music's volume down to
    // zero.
    music->StopFade();
    music->clip = clip;
    music->SetVolume(Volume(sound));
    music->SetPitch(1.0f);
    music->SetLoop(true);
    music->Play();
}

float SoundsController::PitchFor(SoundType sound) {
    switch (sound) {
        case SoundType::Star: {
            const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
            // The gap is measured from the previous star, not the first: stars at 10.0, 10.5 and
            // 11.0 seconds play at 1.0, 1.1 and 1.2, and one at 12.0 starts again at 1.0. The
            // initial time of minus infinity makes the first star start a new streak.
            if (now - _lastStarEarnedTime < kStarStreakGap) {
                if (_starsPitch <= kStarPitchCeiling)
                    _starsPitch += kStarPitchStep;
            } else {
                _starsPitch = 1.0f;
            }
            _lastStarEarnedTime = now;
            return _starsPitch;
        }
        case SoundType::PinSelect:
        case SoundType::PinDeselect:
            // A small random drop in pitch keeps repeated pin sounds from being identical.
            return std::uniform_real_distribution<float>(0.85f, 1.0f)(_random);
        case SoundType::RopeClear:
            return std::uniform_real_distribution<float>(0.6f, 0.85f)(_random);
        default:
            return 1.0f;
    }
}

void SoundsController::PlayEffect(const engine::AudioClip* clip, float volume, float pitch) {
    // Checked before the clip, so a missing clip is not logged while effects are off.
    if (!SoundEffects)
        return;
    if (!clip) {
        ClipMissing();
        return;
    }
    engine::AudioSource& source = TakeSource();
    source.playOnAwake = false;
    source.SetLoop(false);
    source.clip = clip;
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.Play();
    // The clip lasts its length divided by the pitch it plays at; the source is not handed out
    // again before that, or a slowed-down sound would be cut off by the next one.
    const float playing = static_cast<float>(clip->length()) / std::max(source.pitch(), 0.01f);
    // A handle is kept instead of a pointer because the source may be destroyed before the delayed
    // call runs.
    const engine::Handle<engine::AudioSource> handle(&source);
    // A one-second clip at pitch 0.8 plays for 1.25 seconds, so its source returns after 1.75. The
    // floor of 0.01 keeps a zero pitch from dividing by zero.
    engine::Tweens::DelayedCall(playing + kSourceReturnMargin, [this, handle] {
        if (engine::AudioSource* s = handle.Get()) {
            s->clip = nullptr;
            _audioSources.push_back(handle);
        }
    }).SetLink(*this);
}

engine::AudioSource& SoundsController::TakeSource() {
    // Handles whose source no longer exists are dropped on the way to a live one; a new source is
    // made only when none is left.
    while (!_audioSources.empty()) {
        engine::Handle<engine::AudioSource> handle = _audioSources.back();
        _audioSources.pop_back();
        if (engine::AudioSource* source = handle.Get())
            return *source;
    }
    engine::GameObject& go = engine::GameObject::Create("OneShotAudio", &transform());
    auto& source = go.AddComponent<engine::AudioSource>();
    // Recorded here once, at creation, so that SetSoundState can reach the source while it is out
    // of the pool.
    _oneShotSources.emplace_back(&source);
    return source;
}

void SoundsController::Awake() {
    instance.Register(*this);
    _soundsData = SoundsData::Load();
    // The switch is read before Start, so starting music is only remembered, not played, when
    // sound is off.
    _soundStatus = SettingsDatabase::Sound();
    BackgroundMusic = _soundStatus;
    SoundEffects = _soundStatus;
    soundTimer = 0.0f;
    // The first RopeClear also has to wait until soundDelay has passed.
    canPlay = false;
}

void SoundsController::Start() {
    if (startMusic)
        PlayMusic(*startMusic);
}

void SoundsController::Update() {
    soundTimer += engine::Time::deltaTime();
    canPlay = soundTimer >= soundDelay;
    const bool soundStatus = SettingsDatabase::Sound();
    // Acting only on a change avoids stopping or restarting sounds every frame.
    if (soundStatus != _soundStatus) {
        _soundStatus = soundStatus;
        SetSoundState(soundStatus);
        SetMusicState(soundStatus);
    }
}

void SoundsController::OnDestroy() {
    instance.Unregister(*this);
}

namespace {
const engine::ComponentRegistration<SoundsController> registration(
    "SoundsController", [](SoundsController& controller, const engine::FieldReader& fields) {
        controller.soundDelay = fields.NonNegativeFloat("soundDelay", controller.soundDelay);
        if (fields.Has("startMusic"))
            controller.startMusic = ReadSoundType(fields, "startMusic", SoundType::BackgroundMusic);
    });
}  // namespace
