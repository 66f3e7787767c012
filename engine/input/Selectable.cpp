/*
 * Holds one selection at a time: Select does nothing while disabled or already selected, and the
 * state changes before the signals fire, so listeners see the new state.
 */
#include "engine/input/Selectable.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void Selectable::Select(const Finger& finger) {
    if (!isActiveAndEnabled() || selected_)
        return;
    selected_ = true;
    finger_ = finger;
    OnSelected.Fire(finger);
}

void Selectable::Deselect() {
    if (!selected_)
        return;
    selected_ = false;
    OnDeselected.Fire();
}

namespace {
const ComponentRegistration<Selectable> registration("Selectable");
}  // namespace

}  // namespace engine
