/*
 * Turns each haptic request into an event, stamps it with the time, records it and passes it to
 * the back-end if one is set. The play, update and stop calls all go through Send, which shares
 * one process-wide state with the record and back-end accessors.
 */
#include "engine/platform/Haptics.h"

#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/RecentWindow.h"

namespace engine {
namespace {

struct HapticsState {
    std::unique_ptr<HapticsBackend> backend;
    RecentWindow<HapticEvent> record{Haptics::kRecordCapacity};
};

HapticsState& state() {
    static HapticsState instance;
    return instance;
}

// Takes the event by value so it can stamp the time, which is 0 when no engine is current.
// Recording comes first and does not depend on a back-end. The pattern is only borrowed from the
// caller, so a back-end that needs it after Play returns must copy it.
void Send(HapticEvent event, const RumblePattern* pattern = nullptr) {
    event.time = Engine::HasCurrent() ? Engine::Current().time().unscaledTime : 0.0;
    state().record.Add(event);
    if (state().backend)
        state().backend->Play(event, pattern);
}

HapticEvent Make(HapticEvent::Kind kind, float intensity = 0.0f, float sharpness = 0.0f,
                 float duration = 0.0f) {
    HapticEvent e;
    e.kind = kind;
    e.intensity = intensity;
    e.sharpness = sharpness;
    e.duration = duration;
    return e;
}

}  // namespace

void Haptics::Play(HapticFeedback feedback) {
    HapticEvent e = Make(HapticEvent::Kind::Feedback);
    e.feedback = feedback;
    Send(e);
}
void Haptics::StartContinuous(float intensity, float sharpness, float duration) {
    Send(Make(HapticEvent::Kind::ContinuousStart, intensity, sharpness, duration));
}
void Haptics::UpdateContinuous(float intensity, float sharpness) {
    Send(Make(HapticEvent::Kind::ContinuousUpdate, intensity, sharpness));
}
void Haptics::StopContinuous() {
    Send(Make(HapticEvent::Kind::ContinuousStop));
}
void Haptics::PlayTransient(float intensity, float sharpness) {
    Send(Make(HapticEvent::Kind::Transient, intensity, sharpness));
}
void Haptics::PlayPattern(const RumblePattern& pattern) {
    // Steps of 0.1, 0.2 and 0.3 s give 0.6. The recorded event keeps just this total; the steps
    // themselves reach only the back-end.
    const float total = std::accumulate(pattern.durations.begin(), pattern.durations.end(), 0.0f);
    Send(Make(HapticEvent::Kind::Pattern, 0.0f, 0.0f, total), &pattern);
}
void Haptics::StopAll() {
    Send(Make(HapticEvent::Kind::StopAll));
}

// Ownership of the old back-end passes to the caller, and ignoring the result destroys it. No stop
// is sent to it here, so call StopAll first if it should fall silent.
std::unique_ptr<HapticsBackend> Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    return std::exchange(state().backend, std::move(backend));
}
// Returns a separate vector, which later requests do not change.
std::vector<HapticEvent> Haptics::Record() {
    return state().record.ToVector();
}
void Haptics::ClearRecord() {
    state().record.Clear();
}

}  // namespace engine
