/*
 * Builds the one tween sequence that takes a freed rope off the board. The rope and the moving pin
 * are released first, before a single tween exists; then the travel and the thinning run side by
 * side, then both pins swell, then both shrink, and a last callback frees the slots and
 * deactivates the objects. Everything the callbacks touch is held by handle and looked up when
 * they run, so an object destroyed midway is skipped.
 */
#include "game/features/rope/RopeLeaving.h"

#include "engine/core/GameObject.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeExtrudedRenderer.h"
#include "engine/rope/RopeObstacle.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/Tweens.h"
#include "game/features/pin/PinMovementController.h"

namespace {

// The pins' last moment, as they shrink away.
constexpr float kGoSeconds = 0.1f;
// More than the rope's length, so its whole length slips even as the length control grows it.
constexpr float kWholeRope = 2.0f;

// Acts at once, not as part of the sequence, so the rope already slips when the pin starts to
// move. The pin's body is switched off even when the rope has no actor or solver; only the slip is
// skipped then.
void LetGo(engine::GameObject& rope, PinMovementController& mover) {
    if (auto* body = mover.GetComponent<engine::RopeObstacle>())
        body->SetEnabled(false);
    engine::RopeActor* actor = rope.GetComponent<engine::RopeActor>();
    if (!actor || !actor->solver())
        return;
    // The slip is worked out once, from the rest length at this moment: a rest length of 2.0 gives
    // 4.0 from each end.
    const float whole = actor->restLength() * kWholeRope;
    for (const auto end : {engine::rope::RopeEnd::Start, engine::rope::RopeEnd::End})
        actor->solver()->solver().SetEndSlip(actor->id(), end, whole);
}

// Without a renderer this still returns a tween of the same length, so the caller can join it
// without a check. The quadratic ease keeps the tube thick at first: halfway through the time it
// has lost only a quarter of its thickness.
engine::Tween ThinAway(engine::RopeExtrudedRenderer* renderer, float seconds) {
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

}  // namespace

// The rope, mover and stays pointers must be set, as they are dereferenced unchecked; the renderer
// may be null and `arrived` may be empty.
engine::Sequence PlayRopeLeaving(const RopeLeaving& leaving) {
    engine::GameObject& rope = *leaving.rope;
    PinMovementController& mover = *leaving.mover;
    PinMovementController& stays = *leaving.stays;
    LetGo(rope, mover);
    engine::Transform& moving = mover.transform();
    engine::Transform& standing = stays.transform();
    const engine::Tween travel =
        leaving.jumpPower > 0.0f
            ? engine::Tweens::Jump(moving, leaving.landing, leaving.jumpPower, 1,
                                   leaving.travelSeconds)
            : engine::Tweens::Move(moving, leaving.landing, leaving.travelSeconds);
    const engine::Handle<engine::GameObject> ropeHandle = &rope;
    const engine::Handle<engine::RopeExtrudedRenderer> tube = leaving.renderer;
    const engine::Handle<PinMovementController> moverHandle = &mover, staysHandle = &stays;
    // Copied because the callbacks run long after this call, when the caller's RopeLeaving may be
    // gone.
    const auto arrived = leaving.arrived;
    // Append starts a step after the ones before it and Join runs beside the last appended one, so
    // the default times add up to 0.5 + 0.25 + 0.1 = 0.85 s. The swell targets are computed here,
    // from the scales the pins have while the sequence is being built: a pin at scale 1.0 swells
    // to 1.2 with the default swellScale.
    return engine::Tweens::Sequence()
        .Append(travel.OnComplete([tube, moverHandle, arrived] {
            if (engine::RopeExtrudedRenderer* r = tube.Get())
                r->SetEnabled(false);
            if (PinMovementController* m = moverHandle.Get(); m && arrived)
                arrived(*m);
        }))
        .Join(ThinAway(leaving.renderer, leaving.travelSeconds))
        .Append(engine::Tweens::Scale(moving, moving.LocalScale() + glm::vec3(leaving.swellScale),
                                      leaving.swellSeconds))
        .Join(engine::Tweens::Scale(standing, standing.LocalScale() + glm::vec3(leaving.swellScale),
                                    leaving.swellSeconds))
        .Append(engine::Tweens::Scale(standing, 0.0f, kGoSeconds))
        .Join(engine::Tweens::Scale(moving, 0.0f, kGoSeconds))
        .AppendCallback([ropeHandle, moverHandle, staysHandle] {
            // Deactivated pins never leave their slots' volumes, so the slots are freed here.
            for (const auto& pin : {moverHandle, staysHandle}) {
                if (PinMovementController* p = pin.Get()) {
                    p->ClearCurrentSlot();
                    p->gameObject().SetActive(false);
                }
            }
            if (engine::GameObject* r = ropeHandle.Get())
                r->SetActive(false);
        })
        .SetLink(rope);
}
