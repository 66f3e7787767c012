// Writes the game's sounds: every clip the sound table names, synthesised from the recipes below,
// as 16-bit mono WAV files in the folder given (the repository keeps them in assets/Sounds).
//
//     knotfall_sounds assets/Sounds
//
// Running it again writes the same bytes. Effects are at 48 kHz, the sound device's rate; the
// music is at 24 kHz, which its soft instruments do not miss, to keep the set small. Each clip's
// loudest sample is set by its recipe with the sound table's volume factors in mind: a type that
// plays at full volume (pins, ropes, stars, confetti) is made quieter than one whose factor turns
// it down (clicks, jingles, music).

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Wav.h"

namespace {

using namespace sounds;

constexpr int kEffectRate = 48000;
constexpr int kMusicRate = 24000;

Buffer ButtonClick() {
    Buffer b(kEffectRate, 0.07);
    Noise noise(11);
    b.Add(0.0, Sweep(kEffectRate, 1600.0, 950.0, 0.015, 0.07, 0.012, 0.2, 0.0008));
    b.Add(0.0, NoiseHit(kEffectRate, noise, 3500.0, 0.006, 0.0015), 0.4);
    b.Normalize(0.6);
    return b;
}

Buffer PinSelect() {
    Buffer b(kEffectRate, 0.17);
    b.Add(0.0, Sweep(kEffectRate, 420.0, 800.0, 0.07, 0.17, 0.05, 0.25));
    b.Add(0.035, Tone(kEffectRate, 1600.0, 0.1, Bell(0.03)), 0.12);
    b.Normalize(0.45);
    return b;
}

Buffer PinDeselect() {
    Buffer b(kEffectRate, 0.22);
    Noise noise(23);
    b.Add(0.0, Sweep(kEffectRate, 720.0, 330.0, 0.06, 0.22, 0.06, 0.2));
    b.Add(0.045, NoiseHit(kEffectRate, noise, 1200.0, 0.03, 0.008, 3.0), 0.5);
    b.Add(0.045, Tone(kEffectRate, 330.0, 0.15, Marimba(0.05)), 0.35);
    b.Normalize(0.45);
    return b;
}

// Played at 0.6 to 0.85 of its pitch, so it is written high: a swish and a rising sparkle.
Buffer RopeClear() {
    Buffer b(kEffectRate, 0.85);
    Noise noise(37);
    b.Add(0.0, NoiseSweep(kEffectRate, noise, 700.0, 4200.0, 0.4, 0.12, 1.8), 0.9);
    const double notes[] = {76.0, 80.0, 83.0, 88.0};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i)
        b.Add(0.06 + 0.065 * i, Tone(kEffectRate, MidiToHz(notes[i]), 0.55, Bell(0.18)),
              0.5 - 0.06 * i);
    b.Normalize(0.5);
    return b;
}

Buffer CoinCollect() {
    Buffer b(kEffectRate, 0.32);
    const std::vector<Partial> coin = {{1.0, 1.0, 0.12}, {3.0, 0.3, 0.06}, {5.0, 0.12, 0.04}};
    b.Add(0.0, Tone(kEffectRate, MidiToHz(83.0), 0.07, coin, 0.002));    // B5
    b.Add(0.065, Tone(kEffectRate, MidiToHz(88.0), 0.25, coin, 0.002));  // E6
    b.Normalize(0.6);
    return b;
}

// Repeated stars climb in pitch (up to three times), so it stays short and bright.
Buffer Star() {
    Buffer b(kEffectRate, 0.45);
    b.Add(0.0, Tone(kEffectRate, MidiToHz(93.0), 0.45, Bell(0.14)));          // A6
    b.Add(0.012, Tone(kEffectRate, MidiToHz(100.0), 0.4, Bell(0.08)), 0.35);  // E7
    b.Normalize(0.4);
    return b;
}

Buffer MenuOpen() {
    Buffer b(kEffectRate, 0.26);
    Noise noise(41);
    b.Add(0.0, Sweep(kEffectRate, 300.0, 900.0, 0.12, 0.26, 0.07, 0.35, 0.01));
    b.Add(0.0, NoiseSweep(kEffectRate, noise, 800.0, 2500.0, 0.14, 0.08, 1.5), 0.5);
    b.Add(0.11, Tone(kEffectRate, MidiToHz(84.0), 0.15, Bell(0.05)), 0.3);
    b.Normalize(0.95);
    return b;
}

Buffer Swipe() {
    Buffer b(kEffectRate, 0.3);
    Noise noise(53);
    b.Add(0.0, NoiseSweep(kEffectRate, noise, 1200.0, 6000.0, 0.3, 0.11, 1.2));
    b.Normalize(0.7);
    return b;
}

Buffer LevelComplete() {
    Buffer b(kEffectRate, 1.9);
    const double run[] = {72.0, 76.0, 79.0};  // C5 E5 G5
    for (int i = 0; i < 3; ++i)
        b.Add(0.11 * i, Tone(kEffectRate, MidiToHz(run[i]), 0.5, Marimba(0.25)), 0.7);
    const double chord[] = {84.0, 88.0, 91.0, 96.0};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i)
        b.Add(0.36 + 0.012 * i, Tone(kEffectRate, MidiToHz(chord[i]), 1.5, Bell(0.55)),
              0.45 - 0.05 * i);
    b.Add(0.36, Tone(kEffectRate, MidiToHz(60.0), 1.4, Pluck(0.5)), 0.35);  // C4 under it
    b.Normalize(0.9);
    return b;
}

// A falling "aw" of four notes, the last one held with a slow vibrato.
Buffer LevelFail() {
    Buffer b(kEffectRate, 1.7);
    const double notes[] = {67.0, 66.0, 65.0, 64.0};  // G4 F#4 F4 E4
    for (int n = 0; n < 4; ++n) {
        const double length = n == 3 ? 0.75 : 0.32;
        std::vector<double> note(static_cast<size_t>(length * kEffectRate), 0.0);
        const double hz = MidiToHz(notes[n]);
        double phase = 0.0;
        for (size_t i = 0; i < note.size(); ++i) {
            const double t = static_cast<double>(i) / kEffectRate;
            const double vibrato =
                n == 3 ? 1.0 + 0.012 * std::sin(6.283185307179586 * 5.0 * t) : 1.0;
            phase += 6.283185307179586 * hz * vibrato / kEffectRate;
            // A muted brass colour: odd and even harmonics falling off, swelling in ("wah").
            double v = 0.0;
            for (int h = 1; h <= 6; ++h) v += std::sin(h * phase) / std::pow(h, 1.6);
            const double swell = std::min(t / 0.06, 1.0) * std::exp(-t / (n == 3 ? 0.5 : 0.25));
            const double end = std::min(1.0, (length - t) / 0.02);
            note[i] = v * swell * end;
        }
        b.Add(0.3 * n, note);
    }
    b.Normalize(0.85);
    return b;
}

Buffer Confetti() {
    Buffer b(kEffectRate, 1.3);
    Noise noise(67);
    b.Add(0.0, NoiseHit(kEffectRate, noise, 900.0, 0.08, 0.02, 0.8), 0.9);  // the pop
    b.Add(0.0, Kick(kEffectRate, 180.0, 60.0, 0.12), 0.6);
    // Paper sparkling down: short high chimes at scattered times, thinning out.
    Noise scatter(71);
    for (int i = 0; i < 36; ++i) {
        const double u = 0.5 * (scatter.Next() + 1.0);
        const double at = 0.04 + 1.0 * u * u;
        const double hz = 2600.0 + 2600.0 * 0.5 * (scatter.Next() + 1.0);
        const double gain = 0.25 * (1.0 - 0.6 * at);
        b.Add(at, Tone(kEffectRate, hz, 0.09, {{1.0, 1.0, 0.025}, {2.3, 0.3, 0.015}}, 0.001), gain);
    }
    b.Normalize(0.5);
    return b;
}

// The music: 16 bars of 4/4 at 120 beats a minute (32 s) in C major, pad, bass, a marimba
// arpeggio, a bell tune in its second half, and a soft kick and shaker. Every note is laid into a
// buffer that wraps around, so the tails of the last bar ring on into the first and the loop has
// no seam.
Buffer BackgroundMusic() {
    constexpr double kBeat = 0.5;
    constexpr double kBar = 4 * kBeat;
    Buffer b(kMusicRate, 16 * kBar, true);
    Noise noise(89);
    // Chords as MIDI notes (root, third, fifth), one per bar.
    struct Chord {
        double root, third, fifth;
    };
    const Chord C{60, 64, 67}, Am{57, 60, 64}, F{53, 57, 60}, G{55, 59, 62}, Em{52, 55, 59};
    const Chord bars[16] = {C, Am, F, G, C, Am, F, G, F, G, Em, Am, F, G, C, G};
    const std::vector<Partial> pad = {{1.0, 1.0, 1.4}, {1.003, 0.8, 1.4}, {2.0, 0.25, 0.8}};
    for (int bar = 0; bar < 16; ++bar) {
        const Chord& c = bars[bar];
        const double at = bar * kBar;
        for (double note : {c.root, c.third, c.fifth})
            b.Add(at, Tone(kMusicRate, MidiToHz(note), kBar + 1.5, pad, 0.35), 0.05);
        for (int beat : {0, 2})
            b.Add(at + beat * kBeat, Tone(kMusicRate, MidiToHz(c.root - 24), 0.9, Pluck(0.35)),
                  0.28);
        // Eighth-note arpeggio up and down the chord, an octave up.
        const double arp[8] = {c.root,  c.third, c.fifth, c.root + 12,
                               c.fifth, c.third, c.fifth, c.root + 12};
        for (int i = 0; i < 8; ++i)
            b.Add(at + i * kBeat / 2, Tone(kMusicRate, MidiToHz(arp[i] + 12), 0.4, Marimba(0.12)),
                  i % 2 ? 0.06 : 0.085);
        for (int beat : {0, 2}) b.Add(at + beat * kBeat, Kick(kMusicRate, 120.0, 48.0, 0.16), 0.22);
        for (int i = 0; i < 4; ++i)
            b.Add(at + i * kBeat + kBeat / 2, NoiseHit(kMusicRate, noise, 7000.0, 0.04, 0.012, 0.9),
                  0.05);
    }
    // The tune over bars 9 to 16: (bar, beat, MIDI note, beats held).
    struct Note {
        int bar;
        double beat, note, length;
    };
    const Note tune[] = {
        {8, 0, 81, 1.5}, {8, 1.5, 79, 0.5}, {8, 2, 77, 2},      {9, 0, 79, 1},  {9, 1, 81, 1},
        {9, 2, 83, 2},   {10, 0, 79, 1.5},  {10, 1.5, 76, 0.5}, {10, 2, 74, 2}, {11, 0, 76, 3},
        {12, 0, 77, 1},  {12, 1, 76, 1},    {12, 2, 77, 1},     {12, 3, 81, 1}, {13, 0, 79, 2},
        {13, 2, 74, 2},  {14, 0, 76, 1},    {14, 1, 79, 1},     {14, 2, 84, 2}, {15, 0, 83, 2},
        {15, 2, 79, 2},
    };
    for (const Note& n : tune)
        b.Add(n.bar * kBar + n.beat * kBeat,
              Tone(kMusicRate, MidiToHz(n.note), n.length * kBeat + 0.6, Bell(0.45), 0.01), 0.12);
    b.Normalize(0.42);
    return b;
}

struct Recipe {
    const char* name;
    Buffer (*make)();
};

const Recipe kRecipes[] = {
    {"ButtonClick", ButtonClick},     {"PinSelect", PinSelect},
    {"PinDeselect", PinDeselect},     {"RopeClear", RopeClear},
    {"CoinCollect", CoinCollect},     {"Star", Star},
    {"MenuOpen", MenuOpen},           {"Swipe", Swipe},
    {"LevelComplete", LevelComplete}, {"LevelFail", LevelFail},
    {"Confetti", Confetti},           {"BackgroundMusic", BackgroundMusic},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR   (the game's sounds live in assets/Sounds)\n",
                     argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    uintmax_t total = 0;
    for (const Recipe& recipe : kRecipes) {
        const Buffer buffer = recipe.make();
        engine::AudioClip clip;
        clip.name = recipe.name;
        clip.sampleRate = buffer.rate();
        clip.channels = 1;
        clip.samples =
            std::make_shared<std::vector<float>>(buffer.samples().begin(), buffer.samples().end());
        const std::filesystem::path file = dir / (std::string(recipe.name) + ".wav");
        std::string error;
        if (!engine::WriteWav(file, clip, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        const uintmax_t bytes = std::filesystem::file_size(file);
        total += bytes;
        std::printf("%-16s %6.2f s  %5d Hz  %8ju bytes\n", recipe.name, clip.length(),
                    clip.sampleRate, bytes);
    }
    std::printf("%zu clips, %ju bytes\n", std::size(kRecipes), total);
    return 0;
}
