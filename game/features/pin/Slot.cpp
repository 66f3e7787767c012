/*
 * Keeps a slot's free-or-taken flag and switches its two markers for the pin controller. Trigger
 * callbacks from tagged objects and the level-load events write the flag; a pin reads it in its
 * own OnTriggerEnter and passes over a slot that is taken.
 */
#include "game/features/pin/Slot.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/CoreEvents.h"
#include "game/features/pin/HighlightPulse.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace Events = VeskKit::Events::EventManager;

void Slot::Start() {
    ResetSlot();
}

void Slot::OnEnable() {
    // Each binding names this slot, so OnDisable has to remove the same three pairs of event and
    // method.
    Events::OnPreLoadGame += Bind<&Slot::ResetSlot>(this);
    Events::OnReloadLevel += Bind<&Slot::ResetSlot>(this);
    Events::OnLoadLevel += Bind<&Slot::ResetSlotForLevel>(this);
}

void Slot::OnDisable() {
    Events::OnPreLoadGame -= Bind<&Slot::ResetSlot>(this);
    Events::OnReloadLevel -= Bind<&Slot::ResetSlot>(this);
    Events::OnLoadLevel -= Bind<&Slot::ResetSlotForLevel>(this);
}

void Slot::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().CompareTag("Pin") || other.gameObject().CompareTag("Bolt")) {
        isAvailable_ = false;
    }
}

// Only a pin's exit frees the slot; a bolt's exit leaves the flag alone. If two pins overlap the
// slot and one leaves, it reads free until the other's next stay callback.
void Slot::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Pin"))
        isAvailable_ = true;
}

void Slot::HighlightCurrent(bool state) {
    if (engine::GameObject* shown = highlight.Get())
        SetHighlightPulse(*shown, state, highlghtScaleAmount, higlightScaleDur, tweenScale);
}

void Slot::OutlineNewSlot(bool state) {
    if (engine::GameObject* shown = outline.Get())
        shown->SetActive(state);
}

namespace {
const engine::ComponentRegistration<Slot> registration(
    "Slot", [](Slot& slot, const engine::FieldReader& fields) {
        fields.Link("outline", slot.outline);
        fields.Link("highlight", slot.highlight);
        slot.highlghtScaleAmount = fields.Float("highlghtScaleAmount", slot.highlghtScaleAmount);
        slot.higlightScaleDur = fields.Float("higlightScaleDur", slot.higlightScaleDur);
    });
}  // namespace
