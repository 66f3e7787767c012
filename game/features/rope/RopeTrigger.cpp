/*
 * A rope's trigger contacts are gathered into one flag, and a later check clears the rope if that
 * flag is still down. Clearing disposes the pins, plays sound and haptics, starts the leaving
 * animation and then tells the rest of the game through two events. ResetCollision has to come
 * before a new round of contacts, since nothing here lowers the flag by itself.
 */
#include "game/features/rope/RopeTrigger.h"

#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "game/features/coins/EffectsController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeEvents.h"
#include "game/features/rope/RopeLeaving.h"
#include "kit/haptics/HapticsController.h"

namespace Events = VeskKit::Events::EventManager;

namespace {
// The tail pin lands this far above the head pin, so the two read as stacked.
constexpr float kStackHeight = 0.35f;
// Jump height factor and duration handed to the leaving animation; the swell that follows takes
// its size and time from the authored fields.
constexpr float kJumpPower = 2.0f;
constexpr float kJumpSeconds = 0.5f;
}  // namespace

void RopeTrigger::Awake() {
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true))
        pins.emplace_back(pin);
    if (!ropeExtrudedRenderer)
        ropeExtrudedRenderer = GetComponent<engine::RopeExtrudedRenderer>();
}

void RopeTrigger::OnTriggerEnter(engine::Collider& other) {
    // Contacts only ever raise the flag, so one touch is enough however many follow; other tags
    // are ignored.
    if (other.gameObject().CompareTag("Rope") || other.gameObject().CompareTag("Bolt"))
        isColliding_ = true;
}

void RopeTrigger::CheckRopeUntangle() {
    if (isColliding_ || cleared_)
        return;
    // Set before anything else happens, so a repeated check, even one made from an event handler
    // below, cannot clear the rope twice.
    cleared_ = true;
    clearSequence.Kill();
    for (const auto& pin : pins) {
        if (PinMovementController* p = pin.Get())
            p->DisposePin();
    }
    // A rope with fewer than two live pins has nothing to jump, so its renderer is simply switched
    // off.
    PinMovementController* head = pins.size() > 0 ? pins[0].Get() : nullptr;
    PinMovementController* tail = pins.size() > 1 ? pins[1].Get() : nullptr;
    SoundsController::PlaySound(SoundType::RopeClear);
    HapticsController::MediumHapticImpact();
    if (head && tail)
        PlayClearSequence(*head, *tail);
    else
        SetRendererOn(false);
    // Both events fire as soon as the animation has been started, not when it ends, so listeners
    // run while the rope is still on screen.
    Events::DoFireRopeUntangle();
    Events::DoFireRopeClear(this);
}

// The tail pin jumps onto the head pin, landing stacked on it, and the burst plays where they
// meet; within the untangle's timing (0.5 s jump, pinClearDur swell, 0.1 s to go).
void RopeTrigger::PlayClearSequence(PinMovementController& head, PinMovementController& tail) {
    RopeLeaving leaving;
    leaving.rope = &gameObject();
    leaving.renderer = ropeExtrudedRenderer.Get();
    leaving.mover = &tail;
    leaving.stays = &head;
    // The landing point is worked out once, here: a head at height 1.0 gives a landing height of
    // 1.35.
    leaving.landing = head.transform().Position() + glm::vec3(0.0f, kStackHeight, 0.0f);
    leaving.travelSeconds = kJumpSeconds;
    leaving.jumpPower = kJumpPower;
    leaving.swellScale = pinClearScale;
    leaving.swellSeconds = pinClearDur;
    leaving.arrived = [](PinMovementController& pin) {
        EffectsController::SpawnMergeFx(pin.transform());
    };
    clearSequence = PlayRopeLeaving(leaving);
}

void RopeTrigger::SetRendererOn(bool on) {
    if (engine::RopeExtrudedRenderer* renderer = ropeExtrudedRenderer.Get())
        renderer->SetEnabled(on);
}

namespace {
const engine::ComponentRegistration<RopeTrigger> registration(
    "RopeTrigger", [](RopeTrigger& trigger, const engine::FieldReader& fields) {
        trigger.pinClearScale = fields.Float("pinClearScale", trigger.pinClearScale);
        trigger.pinClearDur = fields.Float("pinClearDur", trigger.pinClearDur);
        fields.Link("ropeExtrudedRenderer", trigger.ropeExtrudedRenderer);
    });
}  // namespace
