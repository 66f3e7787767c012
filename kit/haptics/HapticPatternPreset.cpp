/*
 * Reads a preset in one pass over its three forms, checking the wave form and the rumble as it
 * goes. A fault is reported and remembered in `ok` rather than ending the read, so one load lists
 * the faults of both forms before the preset is refused. The AHAP text is taken as it is.
 */
#include "kit/haptics/HapticPatternPreset.h"

#include <algorithm>
#include <utility>

#include "engine/core/FieldReader.h"

namespace {

// An empty list passes, so an absent pattern with no strengths is valid; NaN fails both
// comparisons and is refused.
bool AllWithin(const std::vector<float>& values, float low, float high) {
    return std::all_of(values.begin(), values.end(),
                       [=](float v) { return v >= low && v <= high; });
}

}  // namespace

std::optional<HapticPatternPreset> HapticPatternPreset::Read(const engine::FieldReader& fields) {
    HapticPatternPreset preset;
    bool ok = true;
    preset.AHAPFile = fields.String("AHAPFile");

    const engine::FieldReader wave = fields.Child("WaveFormAsset");
    for (int step : wave.Ints("pattern")) preset.WaveFormAsset.pattern.push_back(step);
    preset.WaveFormAsset.amplitudes = wave.Ints("amplitudes");
    const auto& steps = preset.WaveFormAsset.pattern;
    const auto& amplitudes = preset.WaveFormAsset.amplitudes;
    if (std::any_of(steps.begin(), steps.end(), [](int64_t ms) { return ms < 0; })) {
        wave.Error("pattern", "step durations of 0 ms or more");
        ok = false;
    }
    // The lengths must agree because step and amplitude are paired by index: three steps with two
    // amplitudes are refused.
    if (amplitudes.size() != steps.size() ||
        std::any_of(amplitudes.begin(), amplitudes.end(), [](int a) { return a < 0 || a > 255; })) {
        wave.Error("amplitudes", "one amplitude from 0 to 255 for each step of the pattern");
        ok = false;
    }

    const engine::FieldReader rumble = fields.Child("RumbleWaveFormAsset");
    engine::RumblePattern& r = preset.RumbleWaveFormAsset;
    r.durations = rumble.Floats("pattern");
    r.lowAmplitudes = rumble.Floats("lowFrequency");
    r.highAmplitudes = rumble.Floats("highFrequency");
    if (!AllWithin(r.durations, 0.0f, 60.0f)) {
        rumble.Error("pattern", "step durations from 0 to 60 seconds");
        ok = false;
    }
    // Pairs each key with its list, so an error names the motor at fault.
    const std::pair<const char*, const std::vector<float>*> motors[] = {
        {"lowFrequency", &r.lowAmplitudes}, {"highFrequency", &r.highAmplitudes}};
    for (const auto& [key, strengths] : motors) {
        if (strengths->size() != r.durations.size() || !AllWithin(*strengths, 0.0f, 1.0f)) {
            rumble.Error(key, "one strength from 0 to 1 for each step of the pattern");
            ok = false;
        }
    }
    if (!ok)
        return std::nullopt;
    return preset;
}
