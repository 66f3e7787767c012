/*
 * Turns finger drags into speeds and runs the rope check for one level. The touch handlers keep
 * the last finger point, and a drag step that is too fast fires the rope movement reset.
 * Separately, the collision event puts volumes on the ropes gathered in Awake and starts a routine
 * that tests them one at a time across physics steps. The rope clear event takes ropes off that
 * same list, possibly while the routine is waiting.
 */
#include "game/features/level/LevelHandler.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Camera.h"
#include "engine/rope/RopeActor.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/rope/RopeActors.h"
#include "game/features/rope/RopeEvents.h"
#include "game/features/rope/RopeTrigger.h"
#include "kit/events/Handler.h"

using VeskKit::Events::Bind;
namespace Events = VeskKit::Events::EventManager;

void LevelHandler::Awake() {
    camMain = engine::Camera::main();
    for (engine::RopeActor* rope : gameObject().GetComponentsInChildren<engine::RopeActor>()) {
        ropes.emplace_back(rope);
    }
}

void LevelHandler::OnEnable() {
    engine::TouchInput& input = engine::TouchInput::Instance();
    // Lambdas can't be compared with each other, so the returned tokens are kept for OnDisable to
    // remove these handlers by.
    fingerDownToken_ =
        input.OnFingerDown.Add([this](const engine::Finger& f) { HandleFingerDown(f); });
    fingerUpToken_ = input.OnFingerUp.Add([this](const engine::Finger& f) { HandleFingerUp(f); });
    fingerUpdateToken_ =
        input.OnFingerUpdate.Add([this](const engine::Finger& f) { HandleFingerUpdate(f); });
    Events::OnCheckCollision += Bind<&LevelHandler::CheckRopeCollision>(this);
    Events::OnRopeClear += Bind<&LevelHandler::CheckRopeFreeCondition>(this);
}

void LevelHandler::OnDisable() {
    engine::TouchInput& input = engine::TouchInput::Instance();
    input.OnFingerDown.Remove(fingerDownToken_);
    input.OnFingerUp.Remove(fingerUpToken_);
    input.OnFingerUpdate.Remove(fingerUpdateToken_);
    Events::OnCheckCollision -= Bind<&LevelHandler::CheckRopeCollision>(this);
    Events::OnRopeClear -= Bind<&LevelHandler::CheckRopeFreeCondition>(this);
}

// The finger's point at the camera's height in front of the camera: with the camera looking down
// at the board, that is about the board's depth, so speeds are in board units.
glm::vec3 LevelHandler::FingerWorldPosition(const engine::Finger& finger) const {
    const engine::Camera* camera = camMain.Get();
    // With no camera, points come out as the origin, so a drag measures speed 0 and triggers no
    // reset.
    if (!camera)
        return glm::vec3(0.0f);
    const float depth = camera->transform().Position().y;
    return camera->ScreenToWorldPoint({finger.screenPosition, depth});
}

void LevelHandler::HandleFingerDown(const engine::Finger& finger) {
    // Without a fresh start point, the first update would measure from where the previous drag
    // ended and could read as a huge speed.
    _previousTouch = FingerWorldPosition(finger);
    isFingerDown = true;
}

void LevelHandler::HandleFingerUp(const engine::Finger&) {
    isFingerDown = false;
}

void LevelHandler::HandleFingerUpdate(const engine::Finger& finger) {
    if (!isFingerDown || finger.IsHover())
        return;
    const glm::vec3 position = FingerWorldPosition(finger);
    const float frame = engine::Time::deltaTime();
    // 2 units in 0.02 s is a speed of 100, over the limit of 90, while 1 unit gives 50. A frame of
    // zero length counts as speed 0 instead of dividing by it.
    fingerVelocity = frame > 0.0f ? glm::distance(position, _previousTouch) / frame : 0.0f;
    _previousTouch = position;
    if (fingerVelocity >= kMaxFingerSpeed)
        Events::DoFireRopeMovementReset();
}

void LevelHandler::CheckRopeCollision() {
    for (const auto& rope : ropes) {
        if (engine::RopeActor* actor = rope.Get())
            AddRopeVolume(*actor);
    }
    StartRoutine(CheckRoutine());
}

engine::Routine LevelHandler::CheckRoutine() {
    // The volumes report their overlaps in the next physics step.
    co_await engine::WaitForFixedUpdate{};
    // A copy, because CheckRopeFreeCondition may erase from ropes during a wait, which would
    // invalidate the loop's iterators.
    const std::vector<engine::Handle<engine::RopeActor>> checking = ropes;
    for (const auto& rope : checking) {
        engine::RopeActor* actor = rope.Get();
        if (!actor)
            continue;
        // The rope loses its own volume before its check, while ropes later in the list keep
        // theirs until their turn.
        RemoveRopeVolume(*actor);
        RopeTrigger* trigger = actor->GetComponent<RopeTrigger>();
        if (!trigger)
            continue;
        trigger->CheckRopeUntangle();
        co_await engine::WaitForFixedUpdate{};
        // The rope may have been cleared and its level destroyed meanwhile.
        if (RopeTrigger* still = rope ? rope->GetComponent<RopeTrigger>() : nullptr) {
            still->ResetCollision();
        }
    }
}

void LevelHandler::CheckRopeFreeCondition(RopeTrigger* ropeTrigger) {
    // A null trigger must stop here: it would equal the missing RopeTrigger of a rope that has
    // none and erase that rope.
    if (!ropeTrigger)
        return;
    std::erase_if(ropes, [ropeTrigger](const engine::Handle<engine::RopeActor>& rope) {
        return rope.Get() && rope->GetComponent<RopeTrigger>() == ropeTrigger;
    });
}

namespace {
const engine::ComponentRegistration<LevelHandler> registration(
    "LevelHandler", [](LevelHandler& handler, const engine::FieldReader& fields) {
        handler.levelReward = fields.Int("levelReward", handler.levelReward);
        handler.slotIndex = fields.Int("slotIndex", handler.slotIndex);
        // slotIndex defaults to 1, so its value alone can't tell a template that names 1 from one
        // that names nothing.
        handler.namesSlotSet = fields.Has("slotIndex");
        handler.time = fields.Float("time", handler.time);
        handler.moves = fields.Int("moves", handler.moves);
    });
}  // namespace
