#pragma once
// The few synthesis pieces the game's sounds are made of: tones built from decaying partials,
// pitch sweeps, filtered noise, and a buffer to lay them into, plain or wrapping around (music
// that loops). Everything is double arithmetic in a fixed order from fixed seeds, so the same
// program writes the same samples every time.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sounds {

// One partial of a tone: frequency ratio to the fundamental, amplitude, and how fast it dies
// away (seconds to fall to 1/e).
struct Partial {
    double ratio = 1.0;
    double amp = 1.0;
    double decay = 0.3;
};

// Timbres used across the set.
std::vector<Partial> Bell(double decay);
std::vector<Partial> Marimba(double decay);
std::vector<Partial> Pluck(double decay);

class Buffer {
public:
    // `wrap`: what runs past the end comes back in at the start, as in a loop played forever.
    Buffer(int rate, double seconds, bool wrap = false);
    int rate() const { return rate_; }
    size_t size() const { return samples_.size(); }
    const std::vector<double>& samples() const { return samples_; }
    void Add(double atSeconds, const std::vector<double>& sound, double gain = 1.0);
    // Scales the whole buffer so that its loudest sample is `peak`.
    void Normalize(double peak);

private:
    int rate_;
    bool wrap_;
    std::vector<double> samples_;
};

// A deterministic noise source (xorshift), uniform in [-1, 1).
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
    double Next();

private:
    uint32_t state_;
};

double MidiToHz(double note);

// A tone of `seconds` at `hz` made of `partials`, with a linear attack.
std::vector<double> Tone(int rate, double hz, double seconds, const std::vector<Partial>& partials,
                         double attack = 0.004);
// A sine (with `harmonic2` of its octave) gliding exponentially from `fromHz` to `toHz` over
// `glide` seconds, dying away with `decay`.
std::vector<double> Sweep(int rate, double fromHz, double toHz, double glide, double seconds,
                          double decay, double harmonic2 = 0.0, double attack = 0.003);
// Noise through a band-pass filter whose centre moves exponentially from `fromHz` to `toHz`,
// shaped by a rise over `rise` seconds and a fall to silence at the end.
std::vector<double> NoiseSweep(int rate, Noise& noise, double fromHz, double toHz, double seconds,
                               double rise, double q = 2.0);
// A short burst of noise through a band-pass at `hz`, dying away with `decay`.
std::vector<double> NoiseHit(int rate, Noise& noise, double hz, double seconds, double decay,
                             double q = 1.5);
// A soft drum: a sine falling from `fromHz` to `toHz`.
std::vector<double> Kick(int rate, double fromHz, double toHz, double seconds);

}  // namespace sounds
