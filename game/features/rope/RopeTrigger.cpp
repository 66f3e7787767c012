#include "game/features/rope/RopeTrigger.h"

#include "kit/haptics/HapticsController.h"
#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/features/coins/EffectsController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeEvents.h"

namespace Events = VeskKit::Events::EventManager;

namespace {
// The tail pin lands this far above the head pin, so the two read as stacked.
constexpr float kStackHeight = 0.35f;
}  // namespace

void RopeTrigger::Awake() {
    for (PinMovementController* pin :
         gameObject().GetComponentsInChildren<PinMovementController>(true))
        pins.emplace_back(pin);
    if (!ropeExtrudedRenderer)
        ropeExtrudedRenderer = GetComponent<engine::RopeExtrudedRenderer>();
}

void RopeTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Rope") || other.gameObject().CompareTag("Bolt"))
        isColliding_ = true;
}

void RopeTrigger::CheckRopeUntangle() {
    if (isColliding_ || cleared_)
        return;
    cleared_ = true;
    clearSequence.Kill();
    for (const auto& pin : pins) {
        if (PinMovementController* p = pin.Get())
            p->DisposePin();
    }
    SetRendererOn(false);
    PinMovementController* head = pins.size() > 0 ? pins[0].Get() : nullptr;
    PinMovementController* tail = pins.size() > 1 ? pins[1].Get() : nullptr;
    SoundsController::PlaySound(SoundType::RopeClear);
    HapticsController::MediumHapticImpact();
    if (head && tail)
        PlayClearSequence(*head, *tail);
    Events::DoFireRopeUntangle();
    Events::DoFireRopeClear(this);
}

void RopeTrigger::PlayClearSequence(PinMovementController& head, PinMovementController& tail) {
    engine::Transform& tailTransform = tail.transform();
    engine::Tweens::LocalRotate(tailTransform, {180.0f, 0.0f, 0.0f}, 0.1f).SetLink(tail);
    const glm::vec3 landing = head.transform().Position() + glm::vec3(0.0f, kStackHeight, 0.0f);
    const glm::vec3 grown = tailTransform.LocalScale() + glm::vec3(pinClearScale);
    engine::Handle<PinMovementController> headHandle = &head, tailHandle = &tail;
    clearSequence = engine::Tweens::Sequence()
                        .Append(engine::Tweens::Jump(tailTransform, landing, 2.0f, 1, 0.5f)
                                    .OnComplete([this, tailHandle] {
                                        if (PinMovementController* t = tailHandle.Get())
                                            EffectsController::SpawnMergeFx(t->transform());
                                        SetRendererOn(false);
                                    }))
                        .Append(engine::Tweens::Scale(tailTransform, grown, pinClearDur))
                        .AppendInterval(0.1f)
                        .AppendCallback([this, headHandle, tailHandle] {
                            for (const auto& pin : {headHandle, tailHandle}) {
                                if (PinMovementController* p = pin.Get()) {
                                    p->ClearCurrentSlot();
                                    p->gameObject().SetActive(false);
                                }
                            }
                            gameObject().SetActive(false);
                        });
    clearSequence.SetLink(gameObject());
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
