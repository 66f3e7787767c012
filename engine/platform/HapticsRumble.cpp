/*
 * Turns haptic events into rumble on one SDL game controller. Play first asks Controller for an
 * attached device, then makes a RumblePulse from the event, either through a RumbleFor overload or
 * by averaging a pattern, and scales that pulse to SDL's integer ranges. The end time of a
 * continuous event is kept between calls, so that a later update is given the time left and not
 * the full duration again.
 */
#include "engine/platform/HapticsRumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

RumblePulse RumbleFor(HapticFeedback feedback) {
    switch (feedback) {
        case HapticFeedback::Selection:
            return {0.15f, 0.45f, 35};
        case HapticFeedback::LightImpact:
            return {0.25f, 0.40f, 40};
        case HapticFeedback::SoftImpact:
            return {0.35f, 0.10f, 60};
        case HapticFeedback::HeavyImpact:
            return {0.90f, 0.60f, 80};
        case HapticFeedback::Success:
            return {0.40f, 0.70f, 120};
        case HapticFeedback::Warning:
            return {0.60f, 0.60f, 150};
        case HapticFeedback::Failure:
            return {0.90f, 0.40f, 250};
    }
    // Reached only by a value outside the enumerators handled above; it gives a pulse of zero
    // strength and length.
    return {};
}

// Out-of-range input is clamped: intensity and sharpness to 0..100, time to 0..60 seconds. The
// high motor keeps at least 0.3 of the strength even at sharpness 0. For example (80, 50, 0.5)
// gives strength 0.8 and sharp 0.5, so low 0.4, high 0.8 * 0.65 = 0.52 and 500 ms.
RumblePulse RumbleFor(float intensity, float sharpness, float seconds) {
    const float strength = std::clamp(intensity / 100.0f, 0.0f, 1.0f);
    const float sharp = std::clamp(sharpness / 100.0f, 0.0f, 1.0f);
    return {strength * (1.0f - sharp), strength * (0.3f + 0.7f * sharp),
            static_cast<int>(std::lround(std::clamp(seconds, 0.0f, 60.0f) * 1000.0f))};
}

namespace {

class RumbleHaptics final : public HapticsBackend {
public:
    RumbleHaptics() { available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~RumbleHaptics() override {
        // The controller must be closed before the subsystem that owns it is quit, and the quit is
        // made only to match an init that succeeded.
        if (controller_)
            SDL_GameControllerClose(controller_);
        if (available_)
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // The pattern is dereferenced for Pattern events only, and must not be null for those.
    void Play(const HapticEvent& event, const RumblePattern* pattern) override {
        SDL_GameController* controller = Controller();
        if (!controller)
            return;
        RumblePulse pulse;
        switch (event.kind) {
            case HapticEvent::Kind::Feedback:
                pulse = RumbleFor(event.feedback);
                break;
            case HapticEvent::Kind::ContinuousStart:
                continuousEnd_ = SDL_GetTicks64() +
                                 static_cast<Uint64>(std::max(event.duration, 0.0f) * 1000.0f);
                pulse = RumbleFor(event.intensity, event.sharpness, event.duration);
                break;
            case HapticEvent::Kind::ContinuousUpdate: {
                const Uint64 now = SDL_GetTicks64();
                // Ticks are unsigned, so the comparison keeps a passed end from wrapping to a huge
                // remainder. A 2 s start at tick 10000 ends at 12000; an update at 11500 has 0.5 s
                // left.
                const float left = continuousEnd_ > now
                                       ? static_cast<float>(continuousEnd_ - now) / 1000.0f
                                       : 0.0f;
                pulse = RumbleFor(event.intensity, event.sharpness, left);
                break;
            }
            case HapticEvent::Kind::Transient:
                pulse = RumbleFor(event.intensity, event.sharpness, 0.03f);
                break;
            case HapticEvent::Kind::Pattern:
                pulse = Average(*pattern);
                break;
            case HapticEvent::Kind::ContinuousStop:
            case HapticEvent::Kind::StopAll:
                // A new rumble call replaces the one playing, so zero strength stops it.
                pulse = {};
                break;
        }
        SDL_GameControllerRumble(controller, static_cast<Uint16>(pulse.low * 0xFFFF),
                                 static_cast<Uint16>(pulse.high * 0xFFFF),
                                 static_cast<Uint32>(std::max(pulse.milliseconds, 0)));
    }

private:
    // Mean of each motor weighted by step duration. Steps of 0.1 s at low 1.0 and 0.3 s at low 0.2
    // give (0.1 + 0.06) / 0.4 = 0.4, held for 400 ms.
    static RumblePulse Average(const RumblePattern& p) {
        // The shortest list sets the step count, so lists of unequal length are not read past
        // their end.
        const size_t n =
            std::min({p.durations.size(), p.lowAmplitudes.size(), p.highAmplitudes.size()});
        float total = 0.0f, low = 0.0f, high = 0.0f;
        for (size_t i = 0; i < n; ++i) {
            total += p.durations[i];
            low += p.lowAmplitudes[i] * p.durations[i];
            high += p.highAmplitudes[i] * p.durations[i];
        }
        // An empty pattern or one without length would otherwise divide by zero.
        if (total <= 0.0f)
            return {};
        return {std::clamp(low / total, 0.0f, 1.0f), std::clamp(high / total, 0.0f, 1.0f),
                static_cast<int>(std::lround(total * 1000.0f))};
    }

    // Runs on each Play, which is how a controller plugged in later is found. A detached one is
    // closed and forgotten before the search; a device that fails to open leaves null and the
    // search goes on.
    SDL_GameController* Controller() {
        if (!available_)
            return nullptr;
        if (controller_ && SDL_GameControllerGetAttached(controller_))
            return controller_;
        if (controller_) {
            SDL_GameControllerClose(controller_);
            controller_ = nullptr;
        }
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i) && (controller_ = SDL_GameControllerOpen(i)))
                break;
        }
        return controller_;
    }

    bool available_ = false;
    SDL_GameController* controller_ = nullptr;
    Uint64 continuousEnd_ = 0;
};

}  // namespace

std::unique_ptr<HapticsBackend> MakeRumbleHaptics() {
    return std::make_unique<RumbleHaptics>();
}

}  // namespace engine
