#pragma once
// The touch-input layer's root: turns what the finger sources report into fingers that go down,
// move and go up, and tells listeners each frame. Runs first in the frame (the Input phase).
//
// Each frame, in order: OnFingerDown for fingers that touched, OnFingerUpdate for every finger
// (the hover finger included), OnFingerUp for fingers that lifted. Switching a kind of finger off
// lifts its fingers at the next frame (they go up like any lifted finger) and ignores it after.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/input/Finger.h"
#include "engine/input/FingerSource.h"

namespace engine {

class TouchInput final : public EngineSystem {
public:
    // The layer of the running engine.
    static TouchInput& Instance();

    int Order() const override { return -100; }
    void Input() override;

    void AddSource(FingerSource& source);
    void RemoveSource(FingerSource& source);

    bool useTouch = true;
    bool useMouse = true;
    bool useSimulator = true;
    // The game switches all three together.
    void SetAllEnabled(bool enabled) { useTouch = useMouse = useSimulator = enabled; }
    bool Allows(FingerKind kind) const;

    // The fingers of this frame, lifted ones included until the next frame.
    const std::vector<Finger>& Fingers() const { return fingers_; }

    Signal<const Finger&> OnFingerDown;
    Signal<const Finger&> OnFingerUpdate;
    Signal<const Finger&> OnFingerUp;

private:
    Finger* FindFinger(FingerKind kind, int index);

    std::vector<FingerSource*> sources_;
    std::vector<Finger> fingers_;
    std::vector<FingerSample> samples_;
};

}  // namespace engine
