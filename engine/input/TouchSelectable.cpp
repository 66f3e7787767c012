/*
 * Keeps a selected flag and the finger that set it, changing both before the signals fire;
 * repeated Select or Deselect calls do nothing, so the signals alternate.
 */
#include "engine/input/TouchSelectable.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void TouchSelectable::Select(const Finger& finger) {
    if (!isActiveAndEnabled() || selected_)
        return;
    selected_ = true;
    finger_ = finger;
    OnSelected.Fire(finger);
}

void TouchSelectable::Deselect() {
    if (!selected_)
        return;
    selected_ = false;
    OnDeselected.Fire();
}

namespace {
const ComponentRegistration<TouchSelectable> registration("TouchSelectable");
}  // namespace

}  // namespace engine
