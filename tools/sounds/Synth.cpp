/*
 * Computes sounds as vectors of double samples and mixes them into a fixed-length buffer. The
 * generators build each sound sample by sample from sines or from noise run through a band-pass
 * filter, shape it with an envelope and return it at its own level. A buffer then adds such
 * vectors at given times, and normalizing comes after the last add, since it scales by the loudest
 * sum. Noise generators advance the caller's noise state, so the order of those calls changes the
 * samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {
namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

// A state-variable filter (Chamberlin), band-pass output; stable for centres well under a sixth
// of the rate, which is all these sounds ask of it.
class BandPass {
public:
    double Run(double in, double hz, int rate, double q) {
        // At the rate / 6 cap the sine's argument is pi / 6, so f never exceeds 1.
        const double f = 2.0 * std::sin(kTwoPi * 0.5 * std::min(hz, rate / 6.0) / rate);
        const double damp = 1.0 / q;
        const double high = in - low_ - damp * band_;
        // The new band value feeds the low state, while the high value above used both states from
        // the previous sample.
        band_ += f * high;
        low_ += f * band_;
        return band_;
    }

private:
    double low_ = 0.0;
    double band_ = 0.0;
};

}  // namespace

std::vector<Partial> Bell(double decay) {
    // Higher partials die sooner, so the sound grows purer as it rings: a decay of 1.0 gives 1.0,
    // 0.6, 0.4 and 0.25 seconds.
    return {{1.0, 1.0, decay},
            {2.0, 0.35, decay * 0.6},
            {3.01, 0.18, decay * 0.4},
            {4.2, 0.08, decay * 0.25}};
}

std::vector<Partial> Marimba(double decay) {
    return {{1.0, 1.0, decay}, {4.0, 0.25, decay * 0.3}, {9.9, 0.05, decay * 0.12}};
}

std::vector<Partial> Pluck(double decay) {
    return {{1.0, 1.0, decay},
            {2.0, 0.5, decay * 0.7},
            {3.0, 0.25, decay * 0.5},
            {4.0, 0.12, decay * 0.35}};
}

Buffer::Buffer(int rate, double seconds, bool wrap)
    : rate_(rate), wrap_(wrap), samples_(static_cast<size_t>(std::lround(seconds * rate)), 0.0) {}

void Buffer::Add(double atSeconds, const std::vector<double>& sound, double gain) {
    const auto start = static_cast<long>(std::lround(atSeconds * rate_));
    const auto n = static_cast<long>(samples_.size());
    for (size_t i = 0; i < sound.size(); ++i) {
        long at = start + static_cast<long>(i);
        if (wrap_)
            at = ((at % n) + n) % n;
        else if (at < 0 || at >= n)
            continue;
        samples_[static_cast<size_t>(at)] += sound[i] * gain;
    }
}

void Buffer::Normalize(double peak) {
    double loudest = 0.0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (loudest == 0.0)
        return;
    const double scale = peak / loudest;
    for (double& s : samples_) s *= scale;
}

double Noise::Next() {
    // Xorshift never leads from a nonzero state to zero, where it would stick; the constructor
    // replaces a zero seed for that reason.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
}

double MidiToHz(double note) {
    // Note 69 is 440 Hz and 12 notes double it, so 81 gives 880; fractional notes work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

std::vector<double> Tone(int rate, double hz, double seconds, const std::vector<Partial>& partials,
                         double attack) {
    std::vector<double> out(static_cast<size_t>(std::lround(seconds * rate)), 0.0);
    for (const Partial& p : partials) {
        const double f = hz * p.ratio;
        if (f >= rate / 2.0)
            continue;  // above what the rate can carry
        const double step = kTwoPi * f / rate;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            out[i] += p.amp * std::exp(-t / p.decay) * std::sin(step * static_cast<double>(i));
        }
    }
    // An attack of zero gives zero samples, so the loop and its division are skipped.
    const auto attackSamples = static_cast<size_t>(attack * rate);
    for (size_t i = 0; i < attackSamples && i < out.size(); ++i)
        out[i] *= static_cast<double>(i) / static_cast<double>(attackSamples);
    // The last 20 ms fade to nothing, so no tone ends on a step.
    const size_t tail = std::min(out.size(), static_cast<size_t>(0.02 * rate));
    // Runs backwards from the end: i = 0 silences the last sample. At 48000 Hz the fade covers 960
    // samples.
    for (size_t i = 0; i < tail; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(tail);
    return out;
}

std::vector<double> Sweep(int rate, double fromHz, double toHz, double glide, double seconds,
                          double decay, double harmonic2, double attack) {
    std::vector<double> out(static_cast<size_t>(std::lround(seconds * rate)), 0.0);
    double phase = 0.0;
    const double ratio = toHz / fromHz;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Equal times give equal ratios: from 400 to 100 Hz, half the glide reaches 200. After the
        // glide the pitch holds at toHz.
        const double hz = fromHz * std::pow(ratio, std::min(t / glide, 1.0));
        // Phase is summed because the pitch moves; multiplying the current hz by t would bend the
        // pitch wrongly.
        phase += kTwoPi * hz / rate;
        // Both glide and attack are divisors here, so they must be above zero.
        const double env = std::min(t / attack, 1.0) * std::exp(-t / decay);
        out[i] = env * (std::sin(phase) + harmonic2 * std::sin(2.0 * phase));
    }
    const size_t tail = std::min(out.size(), static_cast<size_t>(0.02 * rate));
    for (size_t i = 0; i < tail; ++i)
        out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(tail);
    return out;
}

std::vector<double> NoiseSweep(int rate, Noise& noise, double fromHz, double toHz, double seconds,
                               double rise, double q) {
    std::vector<double> out(static_cast<size_t>(std::lround(seconds * rate)), 0.0);
    BandPass filter;
    const double ratio = toHz / fromHz;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = fromHz * std::pow(ratio, t / seconds);
        // Squared below, the quarter sine climbs from 0 to 1, passing 0.5 at half the rise, and
        // the quarter cosine falls from 1 to 0 over the rest.
        const double env = t < rise ? std::sin(0.5 * kTwoPi * 0.5 * t / rise)
                                    : std::cos(0.5 * kTwoPi * 0.5 * (t - rise) / (seconds - rise));
        out[i] = env * env * filter.Run(noise.Next(), hz, rate, q);
    }
    return out;
}

std::vector<double> NoiseHit(int rate, Noise& noise, double hz, double seconds, double decay,
                             double q) {
    std::vector<double> out(static_cast<size_t>(std::lround(seconds * rate)), 0.0);
    BandPass filter;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The exponential alone never reaches zero, so this straight line closes it; halfway
        // through it is 0.5.
        const double end = 1.0 - t / seconds;  // reaches nothing at the end
        out[i] = std::exp(-t / decay) * end * filter.Run(noise.Next(), hz, rate, q);
    }
    return out;
}

std::vector<double> Kick(int rate, double fromHz, double toHz, double seconds) {
    // For a 0.5 second kick the pitch falls during the first 0.2 and the decay constant is 0.15.
    return Sweep(rate, fromHz, toHz, seconds * 0.4, seconds, seconds * 0.3, 0.0, 0.002);
}

}  // namespace sounds
