#pragma once
// Where the mixer's sound goes: the sound device (SDL audio), or nowhere (headless runs, and a
// machine without a sound device), in which case the voices still move on in real time so that
// "is it still playing" reads the same as with a device.

#include <memory>
#include <string>

namespace engine {

class Mixer;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void SetPaused(bool paused) = 0;
    // Called once a frame with the real time that passed.
    virtual void Update(double /*seconds*/) {}
    virtual std::string Describe() const = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    explicit NullAudioOutput(Mixer& mixer) : mixer_(mixer) {}
    void SetPaused(bool paused) override { paused_ = paused; }
    void Update(double seconds) override;
    std::string Describe() const override { return "no sound device"; }

private:
    Mixer& mixer_;
    bool paused_ = false;
    double carry_ = 0.0;  // output frames owed from earlier frames' fractions
};

// Opens the default sound device for the mixer's rate, stereo float; throws std::runtime_error
// with SDL's reason when there is none.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput(Mixer& mixer);

}  // namespace engine
