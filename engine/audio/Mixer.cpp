/*
 * Keeps the list of sounding voices and moves them through their clips, either adding their
 * samples to a stereo block (Mix) or only counting time (Advance). The public methods that touch
 * the voices take the same mutex, because a device thread may mix while the game thread changes
 * them. A voice is in the list just as long as it sounds: ending or stopping erases it, and its id
 * then finds nothing.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// Takes no lock itself: the caller must already hold mutex_, which cannot be locked twice by one
// thread.
Mixer::Voice* Mixer::Find(VoiceId voice) {
    for (Voice& v : voices_) {
        if (v.id == voice)
            return &v;
    }
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const {
    return const_cast<Mixer*>(this)->Find(voice);
}

Mixer::VoiceId Mixer::Play(const AudioClip& clip, VoiceSettings settings, double* startsAt) {
    std::lock_guard lock(mutex_);
    if (startsAt)
        *startsAt = static_cast<double>(outputFrames_) / outputRate_;
    Voice v;
    // Ids count up and are not handed out again, so an old id cannot reach a newer voice.
    v.id = nextId_++;
    // Sharing the samples keeps them alive for the mixing thread for as long as the voice exists.
    v.samples = clip.samples;
    v.channels = std::clamp(clip.channels, 1, 2);
    v.frames = clip.frames();
    // A 44100 Hz clip in a 48000 Hz output moves 0.91875 source frames per output frame.
    v.step = static_cast<double>(clip.sampleRate) / outputRate_;
    v.settings = settings;
    v.gain = settings.volume;  // a new voice starts at its volume; ramps are for changes
    if (v.frames == 0)
        return v.id;  // nothing to play: it has already ended
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::Change(VoiceId voice, VoiceSettings settings) {
    std::lock_guard lock(mutex_);
    if (Voice* v = Find(voice))
        v->settings = settings;
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    return Find(voice) != nullptr;
}

double Mixer::Position(VoiceId voice) const {
    std::lock_guard lock(mutex_);
    const Voice* v = Find(voice);
    // Position counts source frames; dividing by step and output rate leaves seconds of the clip
    // at pitch 1, whatever pitch it is played at.
    return v ? v->position * (1.0 / v->step) / outputRate_ : 0.0;
}

size_t Mixer::playingCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

bool Mixer::Run(Voice& v, float* out, int frames) {
    const double step = v.step * std::max(v.settings.pitch, 0.0f);
    const float target = std::clamp(v.settings.volume, 0.0f, 1.0f);
    const float gainStep = (target - v.gain) / static_cast<float>(std::max(frames, 1));
    const std::vector<float>& s = *v.samples;
    const auto last = static_cast<double>(v.frames);
    for (int i = 0; i < frames; ++i) {
        // Checked before a frame is read, so a voice that ends exactly with a block is removed at
        // the next one.
        if (v.position >= last) {
            if (!v.settings.loop)
                return false;
            // The remainder keeps the fraction: in a clip of 100 frames, 100.4 goes on at 0.4, so
            // the loop does not drift.
            v.position = std::fmod(v.position, last);
        }
        if (out) {
            const auto i0 = static_cast<size_t>(v.position);
            const float t = static_cast<float>(v.position - static_cast<double>(i0));
            // The sample after the last is the first again when looping, else the last itself.
            const size_t i1 = i0 + 1 < v.frames ? i0 + 1 : (v.settings.loop ? 0 : i0);
            const float gain = v.gain + gainStep * static_cast<float>(i);
            if (v.channels == 1) {
                const float value = (s[i0] + (s[i1] - s[i0]) * t) * gain;
                out[2 * i] += value;
                out[2 * i + 1] += value;
            } else {
                for (int c = 0; c < 2; ++c) {
                    const float a = s[i0 * 2 + c], b = s[i1 * 2 + c];
                    out[2 * i + c] += (a + (b - a) * t) * gain;
                }
            }
        }
        v.position += step;
    }
    v.gain = target;
    return true;
}

void Mixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex_);
    outputFrames_ += static_cast<uint64_t>(std::max(frames, 0));
    std::erase_if(voices_, [&](Voice& v) { return !Run(v, out, frames); });
}

void Mixer::Advance(int frames) {
    std::lock_guard lock(mutex_);
    outputFrames_ += static_cast<uint64_t>(std::max(frames, 0));
    std::erase_if(voices_, [&](Voice& v) {
        // No sound is made, so the position can jump instead of walking sample by sample.
        const double step = v.step * std::max(v.settings.pitch, 0.0f);
        // At step 2, a block of 512 frames moves the position by 1024 source frames.
        v.position += step * frames;
        v.gain = v.settings.volume;
        if (v.position < static_cast<double>(v.frames))
            return false;
        if (!v.settings.loop)
            return true;
        v.position = std::fmod(v.position, static_cast<double>(v.frames));
        return false;
    });
}

}  // namespace engine
