/*
 * Ties fingers to the objects they pick up. The three touch callbacks drive it: down casts a ray
 * and records a hold, update forwards movement to the held object, and up removes the record and
 * deselects. Holds are keyed by finger index and keep a handle, which is resolved again at each
 * use.
 */
#include "engine/input/FingerSelection.h"

#include <algorithm>
#include <limits>

#include "engine/input/TouchInput.h"
#include "engine/input/TouchSelectable.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace engine {

FingerSelection::FingerSelection(Engine& engine) {
    TouchInput& input = engine.System<TouchInput>();
    input.OnFingerDown.Add([this](const Finger& f) { FingerDown(f); });
    input.OnFingerUpdate.Add([this](const Finger& f) { FingerUpdate(f); });
    input.OnFingerUp.Add([this](const Finger& f) { FingerUp(f); });
}

FingerSelection::Held* FingerSelection::Find(int fingerIndex) {
    auto it = std::find_if(held_.begin(), held_.end(),
                           [fingerIndex](const Held& h) { return h.fingerIndex == fingerIndex; });
    // Points into held_, so it is valid only until an entry is added or erased.
    return it == held_.end() ? nullptr : &*it;
}

void FingerSelection::FingerDown(const Finger& finger) {
    const Camera* camera = Camera::main();
    if (!camera || Find(finger.index))
        return;
    // A finger that lands on the UI (a card, a button, a bar) is the UI's: what lies under a
    // pop-up cannot be picked up through it.
    if (const ui::UiSystem* ui = ui::UiSystem::Find(); ui && ui->IsPointerOverUi(finger.screenPosition))
        return;
    const Ray ray = finger.GetRay(*camera);
    // The nearest selectable under the finger: volumes that only detect (the board's boundary,
    // slots) are looked through.
    TouchSelectable* selectable = nullptr;
    for (const RaycastHit& hit : Physics::Instance().RaycastAll(
             {ray.origin, ray.direction}, std::numeric_limits<float>::infinity())) {
        // The first hit with a selectable ends the search, even if that selectable is then turned
        // down below; the finger does not reach through it to one behind.
        selectable = hit.collider->gameObject().GetComponentInParent<TouchSelectable>();
        if (selectable)
            break;
    }
    if (!selectable || selectable->IsSelected() || !selectable->isActiveAndEnabled())
        return;
    selectable->Select(finger);
    // Select may leave the object unselected, so a hold is recorded only once it has taken effect.
    if (selectable->IsSelected())
        held_.push_back({finger.index, selectable});
}

void FingerSelection::FingerUpdate(const Finger& finger) {
    if (Held* held = Find(finger.index)) {
        if (TouchSelectable* selectable = held->selectable.Get())
            selectable->FingerMoved(finger);
    }
}

void FingerSelection::FingerUp(const Finger& finger) {
    Held* held = Find(finger.index);
    if (!held)
        return;
    // Copied because the erase invalidates held. The entry is gone before Deselect runs, so code
    // called from there already finds this finger free.
    const Handle<TouchSelectable> selectable = held->selectable;
    std::erase_if(held_, [&finger](const Held& h) { return h.fingerIndex == finger.index; });
    if (TouchSelectable* s = selectable.Get())
        s->Deselect();
}

}  // namespace engine
