#pragma once
// Sound effects and background music by sound type. One per scene set (it lives in the menu
// scene, which stays loaded under play), found among the scene objects on first use and
// registered as the instance when created.
//
// Effects play on pooled one-shot sources ("OneShotAudio" children, created when the pool is
// empty and returned once their clip has finished); music plays on one looping source
// ("BgmAudio"). Every sound obeys the player's sound switch ("SoundStatus"): the controller reads
// it when created and follows it every frame after, so switching sound off silences effects and
// music at once, whoever wrote the switch, and switching it on brings the music back.

#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "casual/sounds/SoundType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine
struct SoundsData;

class SoundsController final : public engine::Component {
public:
    // Music and effects enabled.
    bool BackgroundMusic = true;
    bool SoundEffects = true;
    // Authored: the music the controller starts with, if any.
    std::optional<SoundType> startMusic;

    // At most one RopeClear starts per soundDelay seconds of game time.
    float soundDelay = 0.5f;
    static inline float soundTimer = 0.0f;
    static inline bool canPlay = false;
    // Every sound's volume is its type's factor times this (the source clamps it to full).
    static inline float VolumeMultiplier = 7.5f;

    // Each does nothing without a controller.
    static void PlaySound(SoundType sound);
    static void PlayMultiSound(SoundType sound);
    // After `delay` seconds of game time.
    static void PlayDelayedSound(SoundType sound, float delay);
    static void PlayMusicSound(SoundType sound);
    static void StopMusicSound(float fadeOutDuration);
    // Effects, music and the stored "SoundStatus" together.
    static void SetGameSoundState(bool state);
    static void SetSoundMutiplier(float mult);
    static SoundsController* Instance();

    void SetSoundState(bool state);
    void SetMusicState(bool state);
    void SavePrefsData();
    void PlaySoundEffect(SoundType sound);
    void PlayMultiSoundEffect(SoundType sound);
    void PlayMusic(SoundType sound);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float PitchFor(SoundType sound);
    void PlayEffect(const engine::AudioClip* clip, float volume, float pitch);
    engine::AudioSource& TakeSource();

    const SoundsData* _soundsData = nullptr;
    // Idle one-shot sources, last in first out; every one-shot source made, idle or not.
    std::vector<engine::Handle<engine::AudioSource>> _audioSources;
    std::vector<engine::Handle<engine::AudioSource>> _oneShotSources;
    engine::Handle<engine::AudioSource> _musicAudioSource;
    // The music asked for and not stopped: it comes back when music is switched on again.
    std::optional<SoundType> _music;
    float _lastStarEarnedTime = -std::numeric_limits<float>::infinity();
    float _starsPitch = 1.0f;
    // The stored switch as last seen.
    bool _soundStatus = true;
    // Seeded the same every run, so that scripted runs hear (and record) the same pitches.
    std::minstd_rand _random{20261224u};
};
