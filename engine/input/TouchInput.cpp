/*
 * Polls the sources for samples and compares them with last frame's fingers to work out which went
 * down, moved or lifted. Input rebuilds the finger list completely before firing any signal, so
 * listeners calling Fingers() see the finished frame. The sources are kept as plain pointers, so
 * each must be removed before it is destroyed.
 */
#include "engine/input/TouchInput.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

TouchInput& TouchInput::Instance() {
    return Engine::Current().System<TouchInput>();
}

void TouchInput::AddSource(FingerSource& source) {
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) {
        sources_.push_back(&source);
    }
}

void TouchInput::RemoveSource(FingerSource& source) {
    std::erase(sources_, &source);
}

bool TouchInput::Allows(FingerKind kind) const {
    switch (kind) {
        case FingerKind::Touch:
            return useTouch;
        case FingerKind::Mouse:
            return useMouse;
        case FingerKind::Simulated:
            return useSimulator;
    }
    return false;
}

Finger* TouchInput::FindFinger(FingerKind kind, int index) {
    for (Finger& finger : fingers_) {
        if (finger.kind == kind && finger.index == index)
            return &finger;
    }
    return nullptr;
}

void TouchInput::Input() {
    samples_.clear();
    for (FingerSource* source : sources_) source->Poll(samples_);

    // Build this frame's fingers from last frame's: matched ones move on, new ones start, and
    // ones no longer reported (or no longer allowed) lift. Fingers lifted last frame are gone.
    std::vector<Finger> previous = std::move(fingers_);
    fingers_.clear();
    std::vector<bool> matched(previous.size(), false);
    for (const FingerSample& sample : samples_) {
        if (!Allows(sample.kind))
            continue;
        Finger finger;
        auto it = std::find_if(previous.begin(), previous.end(), [&](const Finger& f) {
            return f.kind == sample.kind && f.index == sample.id;
        });
        // A finger lifted last frame has set false and must not match, so pressing the same index
        // again starts a new finger with a new start position. The hover finger also has set
        // false, hence its own test; without it hover would restart every frame.
        if (it != previous.end() && (it->set || it->IsHover())) {
            matched[static_cast<size_t>(it - previous.begin())] = true;
            finger = *it;
            finger.lastSet = finger.set;
            finger.lastScreenPosition = finger.screenPosition;
        } else {
            finger.index = sample.id;
            finger.kind = sample.kind;
            finger.lastScreenPosition = finger.startScreenPosition = sample.position;
        }
        finger.screenPosition = sample.position;
        finger.set = !finger.IsHover();
        // The first frame down gives age 0, as lastSet is still false; with frames of 0.02 s the
        // third gives 0.04.
        finger.age = finger.lastSet ? finger.age + Time::unscaledDeltaTime() : 0.0f;
        fingers_.push_back(finger);
    }
    for (size_t i = 0; i < previous.size(); ++i) {
        Finger& finger = previous[i];
        // Skips fingers that moved on, those whose lift was already reported last frame, and a
        // hover finger that vanished, which therefore goes without a lift. The rest stay one more
        // frame at their last position.
        if (matched[i] || !finger.set)
            continue;
        finger.lastSet = true;
        finger.lastScreenPosition = finger.screenPosition;
        finger.set = false;
        fingers_.push_back(finger);
    }

    // Listeners may add or remove sources, never fingers: walk a copy.
    const std::vector<Finger> fingers = fingers_;
    for (const Finger& finger : fingers) {
        if (finger.Down())
            OnFingerDown.Fire(finger);
    }
    for (const Finger& finger : fingers) OnFingerUpdate.Fire(finger);
    for (const Finger& finger : fingers) {
        if (finger.Up())
            OnFingerUp.Fire(finger);
    }
}

}  // namespace engine
