// Checks a recording of the game's sound output against the sounds the game says it started:
// where each named sound begins, the recording must be clearly louder than where only the music
// plays. Used by the window recording test, with SDL's file-writing audio driver making the
// recording (32-bit float stereo at 48 kHz, the mixer's output).
//
//   audio_check RECORDING STATE CLIP...
//
// STATE is the output of a scenario's `dump` (its last JSON line is read); CLIP names a sound of
// the state's "sounds" ("Sounds/PinSelect"), each of which must appear at least once. Prints the
// level of each checked sound and of the music-only stretches, in dB below full scale.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kChannels = 2;
// The stretch read at each sound's start, and how long any effect is taken to last when finding
// the music-only stretches.
constexpr double kWindow = 0.1;
constexpr double kEffectSpan = 2.0;
// A sound must stand this far above the music, and above this floor.
constexpr double kAboveMusicDb = 6.0;
constexpr double kFloorDb = -45.0;

double Db(double rms) {
    return 20.0 * std::log10(std::max(rms, 1e-9));
}

double Rms(const std::vector<float>& frames, double from, double seconds) {
    const auto first = static_cast<size_t>(from * kRate) * kChannels;
    const auto count = static_cast<size_t>(seconds * kRate) * kChannels;
    double sum = 0.0;
    for (size_t i = first; i < first + count; ++i) sum += double(frames[i]) * frames[i];
    return std::sqrt(sum / static_cast<double>(count));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: audio_check RECORDING STATE CLIP...\n");
        return 2;
    }
    std::ifstream raw(argv[1], std::ios::binary);
    if (!raw) {
        std::fprintf(stderr, "audio_check: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(raw)),
                            std::istreambuf_iterator<char>());
    std::vector<float> frames(bytes.size() / sizeof(float));
    std::copy_n(bytes.data(), frames.size() * sizeof(float),
                reinterpret_cast<char*>(frames.data()));
    const double seconds = static_cast<double>(frames.size() / kChannels) / kRate;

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
    const std::set<std::string> checked(argv + 3, argv + argc);

    // Music-only stretches: every 0.1 s block clear of any effect's first two seconds.
    std::vector<double> effects;
    for (const auto& s : state["sounds"])
        if (!s.value("loop", false))
            effects.push_back(s.value("at", 0.0));
    std::vector<double> musicLevels;
    for (double t = 0.0; t + kWindow <= seconds; t += kWindow) {
        const bool clear = std::none_of(effects.begin(), effects.end(), [&](double at) {
            return t + kWindow > at && t < at + kEffectSpan;
        });
        if (clear)
            musicLevels.push_back(Db(Rms(frames, t, kWindow)));
    }
    if (musicLevels.empty()) {
        std::fprintf(stderr, "audio_check: the recording (%.2f s) has no stretch without effects\n",
                     seconds);
        return 1;
    }
    std::nth_element(musicLevels.begin(), musicLevels.begin() + musicLevels.size() / 2,
                     musicLevels.end());
    const double music = musicLevels[musicLevels.size() / 2];
    std::printf("recording %.2f s, overall %.1f dB, music alone %.1f dB (median of %zu blocks)\n",
                seconds, Db(Rms(frames, 0.0, seconds)), music, musicLevels.size());

    bool ok = true;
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
        const double level = Db(Rms(frames, at, kWindow));
        const bool heard = level >= music + kAboveMusicDb && level >= kFloorDb;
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
