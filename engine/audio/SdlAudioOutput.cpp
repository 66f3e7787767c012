/*
 * Provides the two outputs that drive a mixer. The SDL one has the device's thread call back for
 * each block, which is zeroed, mixed and soft-limited; the silent one turns elapsed game time into
 * frames and moves the voices on, so sounds still end on time.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(Mixer& mixer) : mixer_(mixer) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(std::string("sound: no audio: ") + SDL_GetError());
        SDL_AudioSpec want{};
        want.freq = mixer.outputRate();
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        // About 10 ms at 48 kHz: short enough for taps to feel immediate.
        want.samples = 512;
        want.callback = &SdlAudioOutput::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No allowed changes: SDL converts to the device, so the mixer's format always holds.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            // The message is copied before the subsystem is shut down, which could change SDL's
            // error. A destructor does not run for a constructor that throws, so the shutdown is
            // done here.
            const std::string reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error("sound: no sound device: " + reason);
        }
        description_ = std::string("sound device ") + SDL_GetCurrentAudioDriver() + " at " +
                       std::to_string(have.freq) + " Hz";
        // SDL opens devices paused; callbacks begin only now, with the members set.
        SDL_PauseAudioDevice(device_, 0);
    }
    ~SdlAudioOutput() override {
        // Closing the device ends the callbacks, which use this object and its mixer.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void SetPaused(bool paused) override { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }
    std::string Describe() const override { return description_; }

private:
    static void Callback(void* self, Uint8* stream, int bytes) {
        auto* out = reinterpret_cast<float*>(stream);
        // A stereo float frame is 8 bytes, so 4096 bytes are 512 frames.
        const int frames = bytes / static_cast<int>(2 * sizeof(float));
        std::fill(out, out + frames * 2, 0.0f);
        static_cast<SdlAudioOutput*>(self)->mixer_.Mix(out, frames);
        // Many loud voices at once must not wrap around; clip them gently instead.
        for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i]);
    }

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::string description_;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput(Mixer& mixer) {
    return std::make_unique<SdlAudioOutput>(mixer);
}

void NullAudioOutput::Update(double seconds) {
    if (paused_ || seconds <= 0.0)
        return;
    // The fraction of a frame is carried over so that short updates lose no time: 0.0101 s at
    // 48000 Hz is 484.8 frames, so 484 are advanced and 0.8 is added to the next call.
    const double frames = seconds * mixer_.outputRate() + carry_;
    const double whole = std::floor(frames);
    carry_ = frames - whole;
    mixer_.Advance(static_cast<int>(whole));
}

}  // namespace engine
