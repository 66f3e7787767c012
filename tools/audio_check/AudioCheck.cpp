// Checks a recording of the game's sound output against the sounds the game says it started.
// The music (every looping sound of the state) is played again through the game's own mixer from
// where the state says it began, and taken away from the recording; what is left is the effects
// alone. Where each named sound begins that remainder must be clearly audible, and where no effect
// plays it must be close to silence, which also shows the music was lined up to the sample.
// Used by the window recording test, with SDL's file-writing audio driver making the recording
// (32-bit float stereo at 48 kHz, the mixer's output after its soft clip).
//
//   audio_check RECORDING STATE ASSETS CLIP...
//
// STATE is the output of a scenario's `dump` (its last JSON line is read); ASSETS the folder the
// clips are read from; CLIP names a sound of the state's "sounds" ("Sounds/PinSelect"), each of
// which must appear at least once. Prints each level in dB below full scale.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/Wav.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;
// The stretch read at each sound's start, and how long any effect is taken to last when finding
// the stretches without effects.
constexpr double kWindow = 0.1;
constexpr double kEffectSpan = 2.0;
// A named sound must reach this level; without effects the remainder must stay below that one.
constexpr double kHeardDb = -40.0;
constexpr double kQuietDb = -70.0;

double Db(double rms) {
    return 20.0 * std::log10(std::max(rms, 1e-9));
}

double Rms(const std::vector<double>& samples, double from, double seconds) {
    const auto first = static_cast<size_t>(from * kRate);
    const auto count = static_cast<size_t>(seconds * kRate);
    double sum = 0.0;
    for (size_t i = first; i < first + count; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

size_t FrameAt(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kRate));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: audio_check RECORDING STATE ASSETS CLIP...\n");
        return 2;
    }
    std::ifstream raw(argv[1], std::ios::binary);
    if (!raw) {
        std::fprintf(stderr, "audio_check: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(raw)),
                                  std::istreambuf_iterator<char>());
    std::vector<float> recording(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), recording.size() * sizeof(float),
                reinterpret_cast<char*>(recording.data()));
    const size_t frames = recording.size() / 2;
    const double seconds = static_cast<double>(frames) / kRate;

    std::ifstream stateFile(argv[2]);
    std::string line, last;
    while (std::getline(stateFile, line))
        if (!line.empty() && line.front() == '{')
            last = line;
    const nlohmann::json state = nlohmann::json::parse(last, nullptr, false);
    if (state.is_discarded() || !state.contains("sounds")) {
        std::fprintf(stderr, "audio_check: no state with \"sounds\" in %s\n", argv[2]);
        return 1;
    }
    const std::filesystem::path assets = argv[3];
    const std::set<std::string> checked(argv + 4, argv + argc);

    // The music as the mixer made it: each looping sound started at its place, mixed in blocks.
    std::vector<engine::AudioClip> loops;
    std::vector<std::pair<size_t, engine::VoiceSettings>> starts;
    for (const auto& s : state["sounds"]) {
        if (!s.value("loop", false))
            continue;
        if (!s.value("playing", false)) {
            std::fprintf(stderr,
                         "audio_check: %s stopped before the end; only music that plays "
                         "on is modelled\n",
                         s.value("clip", "").c_str());
            return 1;
        }
        std::string error;
        auto clip = engine::ReadWav(assets / (s.value("clip", "") + ".wav"), error);
        if (!clip) {
            std::fprintf(stderr, "audio_check: %s\n", error.c_str());
            return 1;
        }
        loops.push_back(std::move(*clip));
        starts.emplace_back(
            FrameAt(s.value("at", 0.0)),
            engine::VoiceSettings{s.value("volume", 1.0f), s.value("pitch", 1.0f), true});
    }
    engine::Mixer mixer(kRate);
    std::vector<float> music(frames * 2, 0.0f);
    size_t next = 0;
    for (size_t at = 0; at < frames;) {
        while (next < starts.size() && starts[next].first <= at) {
            mixer.Play(loops[next], starts[next].second);
            ++next;
        }
        size_t end = std::min(frames, at + kBlock);
        if (next < starts.size())
            end = std::min(end, std::max(starts[next].first, at + 1));
        mixer.Mix(music.data() + at * 2, static_cast<int>(end - at));
        at = end;
    }
    // The effects: what the device got, before its soft clip, less the music (left channel; the
    // game's sounds are mono).
    std::vector<double> effects(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double out = std::clamp(static_cast<double>(recording[i * 2]), -0.999999, 0.999999);
        effects[i] = std::atanh(out) - music[i * 2];
    }

    std::vector<double> effectStarts;
    for (const auto& s : state["sounds"])
        if (!s.value("loop", false))
            effectStarts.push_back(s.value("at", 0.0));
    double loudestQuiet = 0.0;
    int quietBlocks = 0;
    for (double t = 0.0; t + kWindow <= seconds; t += kWindow) {
        const bool clear = std::none_of(effectStarts.begin(), effectStarts.end(), [&](double at) {
            return t + kWindow > at && t < at + kEffectSpan;
        });
        if (clear) {
            loudestQuiet = std::max(loudestQuiet, Rms(effects, t, kWindow));
            ++quietBlocks;
        }
    }
    std::vector<double> whole(frames);
    for (size_t i = 0; i < frames; ++i) whole[i] = recording[i * 2];
    std::printf(
        "recording %.2f s at %.1f dB; music modelled from %zu looping sound(s); without "
        "effects the remainder is at most %.1f dB (%d blocks)\n",
        seconds, Db(Rms(whole, 0.0, seconds)), loops.size(), Db(loudestQuiet), quietBlocks);
    bool ok = quietBlocks > 0 && Db(loudestQuiet) < kQuietDb;
    if (!ok)
        std::printf(
            "the music does not line up with the recording, or there is no stretch "
            "without effects\n");

    std::set<std::string> seen;
    for (const auto& s : state["sounds"]) {
        const std::string clip = s.value("clip", "");
        if (!checked.count(clip))
            continue;
        seen.insert(clip);
        const double at = s.value("at", 0.0);
        if (at + kWindow > seconds) {
            std::printf("%-22s at %6.2f s: past the end of the recording\n", clip.c_str(), at);
            ok = false;
            continue;
        }
        const double level = Db(Rms(effects, at, kWindow));
        const bool heard = level >= kHeardDb;
        std::printf("%-22s at %6.2f s: %6.1f dB  %s\n", clip.c_str(), at, level,
                    heard ? "heard" : "SILENT");
        ok = ok && heard;
    }
    for (const std::string& clip : checked) {
        if (!seen.count(clip)) {
            std::printf("%s: never started\n", clip.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
