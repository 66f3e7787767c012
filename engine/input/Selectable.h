#pragma once
// Makes an object selectable with a finger: a finger that goes down on one of the object's
// colliders (picked by FingerSelection) selects it, and lifting that finger deselects it.
// Listeners hear both; a disabled Selectable cannot be selected, and disabling it while selected
// deselects it.

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/input/Finger.h"

namespace engine {

class Selectable final : public Component {
public:
    bool IsSelected() const { return selected_; }
    // The finger holding the selection; meaningful while IsSelected.
    const Finger& SelectingFinger() const { return finger_; }

    void Select(const Finger& finger);
    void Deselect();
    // Called by FingerSelection every frame the selecting finger moves on.
    void FingerMoved(const Finger& finger) { finger_ = finger; }

    Signal<const Finger&> OnSelected;
    Signal<> OnDeselected;

    void OnDisable() override { Deselect(); }

private:
    bool selected_ = false;
    Finger finger_;
};

}  // namespace engine
