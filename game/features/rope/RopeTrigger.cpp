#include "game/features/rope/RopeTrigger.h"

#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/rope/RopeObstacle.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/Tweens.h"
#include "game/features/coins/EffectsController.h"
#include "game/features/pin/PinMovementController.h"
#include "game/features/rope/RopeEvents.h"
#include "kit/haptics/HapticsController.h"

namespace Events = VeskKit::Events::EventManager;

namespace {
// The tail pin lands this far above the head pin, so the two read as stacked.
constexpr float kStackHeight = 0.35f;
constexpr float kJumpPower = 2.0f;
constexpr float kJumpSeconds = 0.5f;
// The pins' last moment, as they shrink away.
constexpr float kGoSeconds = 0.1f;
// More than the rope's length, so its whole length slips even as the length control grows it.
constexpr float kWholeRope = 2.0f;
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
    PinMovementController* head = pins.size() > 0 ? pins[0].Get() : nullptr;
    PinMovementController* tail = pins.size() > 1 ? pins[1].Get() : nullptr;
    SoundsController::PlaySound(SoundType::RopeClear);
    HapticsController::MediumHapticImpact();
    if (head && tail)
        PlayClearSequence(*head, *tail);
    else
        SetRendererOn(false);
    Events::DoFireRopeUntangle();
    Events::DoFireRopeClear(this);
}

// The rope is seen to leave: the tail pin jumps onto the head pin, upright (turned over, its
// underside would face the camera), drawing the rope in after it as the rope thins away; where
// they meet the burst plays and the rope is gone; both pins swell, then shrink away. The rope
// passes through the others meanwhile, and the flying pin's body pushes nothing, so nothing left
// on the board is dragged along. The timing is the untangle's: 0.5 s jump, pinClearDur swell,
// 0.1 s to go.
void RopeTrigger::PlayClearSequence(PinMovementController& head, PinMovementController& tail) {
    LetGo(tail);
    engine::Transform& tailTransform = tail.transform();
    engine::Transform& headTransform = head.transform();
    const glm::vec3 landing = headTransform.Position() + glm::vec3(0.0f, kStackHeight, 0.0f);
    const glm::vec3 tailGrown = tailTransform.LocalScale() + glm::vec3(pinClearScale);
    const glm::vec3 headGrown = headTransform.LocalScale() + glm::vec3(pinClearScale);
    engine::Handle<PinMovementController> headHandle = &head, tailHandle = &tail;
    clearSequence =
        engine::Tweens::Sequence()
            .Append(engine::Tweens::Jump(tailTransform, landing, kJumpPower, 1, kJumpSeconds)
                        .OnComplete([this, tailHandle] {
                            if (PinMovementController* t = tailHandle.Get())
                                EffectsController::SpawnMergeFx(t->transform());
                            SetRendererOn(false);
                        }))
            .Join(ThinAway(kJumpSeconds))
            .Append(engine::Tweens::Scale(tailTransform, tailGrown, pinClearDur))
            .Join(engine::Tweens::Scale(headTransform, headGrown, pinClearDur))
            .Append(engine::Tweens::Scale(headTransform, 0.0f, kGoSeconds))
            .Join(engine::Tweens::Scale(tailTransform, 0.0f, kGoSeconds))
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

void RopeTrigger::LetGo(PinMovementController& flying) {
    if (auto* body = flying.GetComponent<engine::RopeObstacle>())
        body->SetEnabled(false);
    engine::RopeActor* rope = GetComponent<engine::RopeActor>();
    if (!rope || !rope->solver())
        return;
    // Slipping over its whole length, the rope passes through every other rope.
    const float whole = rope->restLength() * kWholeRope;
    for (const auto end : {engine::rope::RopeEnd::Start, engine::rope::RopeEnd::End})
        rope->solver()->solver().SetEndSlip(rope->id(), end, whole);
}

engine::Tween RopeTrigger::ThinAway(float seconds) {
    engine::RopeExtrudedRenderer* renderer = ropeExtrudedRenderer.Get();
    if (!renderer)
        return engine::Tweens::DelayedCall(seconds, [] {});
    const engine::Handle<engine::RopeExtrudedRenderer> handle = renderer;
    return engine::Tweens::Float(renderer->thickness, 0.0f, seconds,
                                 [handle](float thickness) {
                                     if (engine::RopeExtrudedRenderer* r = handle.Get())
                                         r->thickness = thickness;
                                 })
        .SetEase(engine::Ease::InQuad);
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
