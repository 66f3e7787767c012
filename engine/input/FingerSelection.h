#pragma once
// Selection by finger: a finger that goes down over a collider (a ray from the main camera)
// selects the TouchSelectable of the nearest collider that has one on its object or an ancestor,
// unless it lands on the UI; every frame the finger moves the selection hears it; lifting it
// deselects. One finger holds at most one selection, and a selected object is held by one finger
// only.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

namespace engine {

struct Finger;
class TouchSelectable;

class FingerSelection final : public EngineSystem {
public:
    // Listens to the engine's touch input for the engine's whole life (both are its systems).
    explicit FingerSelection(Engine& engine);

private:
    struct Held {
        int fingerIndex;
        Handle<TouchSelectable> selectable;
    };
    void FingerDown(const Finger& finger);
    void FingerUpdate(const Finger& finger);
    void FingerUp(const Finger& finger);
    Held* Find(int fingerIndex);

    std::vector<Held> held_;
};

}  // namespace engine
