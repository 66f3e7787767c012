#pragma once
// The haptics library the game's taps go through: play a feedback type, run a continuous haptic
// (intensity and sharpness as the callers give them, on a 0–100 scale), play a transient or an
// authored pattern, stop everything.
//
// The latest requests are kept in a record (tests and the scenario driver read it); the back-end
// then plays it: game-controller rumble where SDL finds a controller (HapticsRumble.h), nothing
// more otherwise. Phones would add a back-end of their own.

#include <memory>
#include <vector>

namespace engine {

// The feedback types, numbered as the game's settings and content know them.
enum class HapticFeedback {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    HeavyImpact = 6,
    SoftImpact = 8,
};

// A rumble pattern: durations in seconds with the low- and high-frequency motor strengths
// (0..1) of each step.
struct RumblePattern {
    std::vector<float> durations;
    std::vector<float> lowAmplitudes;
    std::vector<float> highAmplitudes;
};

struct HapticEvent {
    enum class Kind {
        Feedback,
        ContinuousStart,
        ContinuousUpdate,
        ContinuousStop,
        Transient,
        Pattern,
        StopAll
    };
    Kind kind = Kind::Feedback;
    HapticFeedback feedback = HapticFeedback::Selection;
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;  // seconds (continuous haptics, patterns)
    double time = 0.0;      // when it was asked for, seconds of real time since start-up
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(const HapticEvent& event, const RumblePattern* pattern) = 0;
};

class Haptics {
public:
    static void Play(HapticFeedback feedback);
    static void StartContinuous(float intensity, float sharpness, float duration);
    static void UpdateContinuous(float intensity, float sharpness);
    static void StopContinuous();
    static void PlayTransient(float intensity, float sharpness);
    static void PlayPattern(const RumblePattern& pattern);
    static void StopAll();
    // Transient haptics are an iOS feature; this platform is never iOS.
    static bool IsIOS() { return false; }

    // Null: requests are only recorded. Returns the previous back-end.
    static std::unique_ptr<HapticsBackend> SetBackend(std::unique_ptr<HapticsBackend> backend);
    // The latest requests, oldest first.
    static constexpr size_t kRecordCapacity = 100;
    static std::vector<HapticEvent> Record();
    static void ClearRecord();
};

}  // namespace engine
