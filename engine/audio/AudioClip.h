#pragma once
// A sound as float samples in memory, at its own sample rate, one or two channels interleaved.
// The samples are shared with the mixer's voices, so a voice keeps playing correctly even if the
// clip object goes away while it sounds.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Preparation;

struct AudioClip {
    std::string name;
    int sampleRate = 48000;
    int channels = 1;
    std::shared_ptr<const std::vector<float>> samples = std::make_shared<std::vector<float>>();

    size_t frames() const {
        return channels > 0 ? samples->size() / static_cast<size_t>(channels) : 0;
    }
    double length() const { return static_cast<double>(frames()) / sampleRate; }

    // The clip of a resource name ("Sounds/RopeClear" → <assets>/Sounds/RopeClear.wav), loaded
    // once and kept for the run; null (with one error naming the file) when missing or malformed.
    static const AudioClip* Load(std::string_view name);
    // Queues the loading of the clip Load would load as jobs on `queue`, each decoding a slice
    // of its samples, so that no loading frame decodes a long clip whole; the clip is kept as
    // Load keeps it. `queue` must outlive its jobs.
    static void QueueLoad(std::string name, Preparation& queue);
    // A slice: a fraction of a millisecond of decoding.
    static constexpr size_t kSamplesPerSlice = 1 << 16;
};

}  // namespace engine
