#pragma once
// An authored vibration pattern in each platform's form: the iOS pattern description (AHAP text),
// the Android wave form (step durations in milliseconds with amplitudes 0–255) and the gamepad
// rumble (step durations in seconds with low- and high-frequency strengths 0–1). This platform
// plays the rumble.
//
//     {"AHAPFile": "{...}",
//      "WaveFormAsset": {"pattern": [0, 40, 60], "amplitudes": [0, 200, 80]},
//      "RumbleWaveFormAsset": {"pattern": [0.04, 0.06], "lowFrequency": [0.8, 0.3],
//                              "highFrequency": [0.4, 0.1]}}

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Haptics.h"

namespace engine {
class FieldReader;
}

struct HapticWaveForm {
    std::vector<int64_t> pattern;
    std::vector<int> amplitudes;
};

struct HapticPatternPreset {
    std::string AHAPFile;
    HapticWaveForm WaveFormAsset;
    engine::RumblePattern RumbleWaveFormAsset;

    // Nothing, with each fault reported (file, path, what was expected), when the lists of a form
    // differ in length or hold values out of range.
    static std::optional<HapticPatternPreset> Read(const engine::FieldReader& fields);
};
