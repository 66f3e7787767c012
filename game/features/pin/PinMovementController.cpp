#include "game/features/pin/PinMovementController.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <random>
#include <string>

#include "casual/sounds/SoundsController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/ConstrainToCollider.h"
#include "engine/input/DragPlane.h"
#include "engine/input/DragTranslate.h"
#include "engine/input/TouchInput.h"
#include "engine/input/TouchSelectable.h"
#include "engine/physics/Collider.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeObstacle.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoreEvents.h"
#include "game/features/pin/LandingRoom.h"
#include "game/features/pin/PinEvents.h"
#include "game/features/pin/Slot.h"
#include "game/features/rope/RopeEvents.h"
#include "kit/events/Handler.h"
#include "kit/haptics/HapticsController.h"

using VeskKit::Events::Bind;
namespace Events = VeskKit::Events::EventManager;

void PinMovementController::Awake() {
    // The drag plane is a sibling (the rope's), possibly inactive until a pin is first held.
    if (engine::Transform* parent = transform().Parent()) {
        for (size_t i = 0; i < parent->ChildCount(); ++i) {
            if (auto* plane = parent->GetChild(i).gameObject().GetComponent<engine::DragPlane>()) {
                dragPlane = plane;
                break;
            }
        }
    }
    selectable = GetComponent<engine::TouchSelectable>();
    dragTranslate = GetComponent<engine::DragTranslate>();
    constrainToCollider = GetComponent<engine::ConstrainToCollider>();
    if (auto* drag = dragTranslate.Get())
        drag->plane = dragPlane;
    touchInput = &engine::TouchInput::Instance();
    ApplyPinType();
}

// The type is part of the level's design: a locked pin shows its lock and cannot be picked up.
void PinMovementController::ApplyPinType() {
    const bool movable = pinType == PinType::Movable;
    if (engine::GameObject* marker = moveAble.Get())
        marker->SetActive(movable);
    if (engine::GameObject* marker = locked.Get())
        marker->SetActive(!movable);
    if (auto* s = selectable.Get())
        s->SetEnabled(movable);
    if (auto* d = dragTranslate.Get())
        d->SetEnabled(movable);
}

void PinMovementController::Start() {
    engine::Transform* parent = transform().Parent();
    if (!parent)
        return;
    sibIndex = static_cast<int>(transform().SiblingIndex());
    const size_t adjacent = sibIndex == 0 ? 1 : static_cast<size_t>(sibIndex - 1);
    if (adjacent < parent->ChildCount())
        adjSib = &parent->GetChild(adjacent).gameObject();
    if (auto* drag = dragTranslate.Get())
        touchDamping = drag->damping;
    if (const engine::GameObject* point = ropePoint.Get())
        ropePointRestHeight_ = point->transform().LocalPosition().y;
    if (const engine::GameObject* holder = pinHolder.Get())
        holderRestHeight_ = holder->transform().LocalPosition().y;
    if (const auto* body = GetComponent<engine::RopeObstacle>())
        standingBody_ = {static_cast<int>(body->shape), body->center, body->radius, body->height};
}

void PinMovementController::OnEnable() {
    if (auto* s = selectable.Get()) {
        selectedToken_ = s->OnSelected.Add([this](const engine::Finger& f) { Selected(f); });
        deselectedToken_ = s->OnDeselected.Add([this] { DeSelected(); });
    }
    Events::OnRopeMovementReset += Bind<&PinMovementController::ResetPin>(this);
    Events::OnTaskComplete += Bind<&PinMovementController::LevelComplete>(this);
    Events::OnTaskFail += Bind<&PinMovementController::LevelFail>(this);
    Events::OnAddMoreMoves += Bind<&PinMovementController::MoreMovesAdded>(this);
    Events::OnAddMoreTime += Bind<&PinMovementController::MoreTimeAdded>(this);
}

void PinMovementController::OnDisable() {
    if (auto* s = selectable.Get()) {
        s->OnSelected.Remove(selectedToken_);
        s->OnDeselected.Remove(deselectedToken_);
    }
    Events::OnRopeMovementReset -= Bind<&PinMovementController::ResetPin>(this);
    Events::OnTaskComplete -= Bind<&PinMovementController::LevelComplete>(this);
    Events::OnTaskFail -= Bind<&PinMovementController::LevelFail>(this);
    Events::OnAddMoreMoves -= Bind<&PinMovementController::MoreMovesAdded>(this);
    Events::OnAddMoreTime -= Bind<&PinMovementController::MoreTimeAdded>(this);
}

void PinMovementController::Update() {
    if (isSelected)
        pickTimer += engine::Time::deltaTime();
    if (motion_.way == PinMotion::Way::Down) {
        motion_.way = PinMotion::Way::None;
        MoveToSlotComplete(slideSlot_);
    }
}

// The ropes are stepped at the start of a frame, before the drag and the tweens move the pin. The
// pin's own motions (PinMotion: the lift and the growth of a held pin, the slide into a slot and
// the lowering into it) run here, before the step, so its rope's end travels with the pin and is
// drawn on it at every frame; and while carried the body goes where the model will be drawn, a
// frame's drag further on. Moved after the step, the pin would be drawn a frame's motion ahead of
// its rope (at the start of a slide, a third of a unit), and ropes kept out of where the model was
// a frame ago would be drawn sunk into its front.
void PinMovementController::FixedUpdate() {
    const PinMotion::Step step = motion_.Advance(engine::Time::fixedDeltaTime(), isSelected);
    if (step.scaled)
        transform().SetLocalScale(glm::vec3(motion_.scale));
    if (step.lifted)
        SetLiftHeight(motion_.height);
    if (step.slid)
        transform().SetPosition(motion_.position);
    if (step.landed)
        Land();
    if (carried_)
        FitBodyToModel();
    else if (step.lifted && motion_.way == PinMotion::Way::Down && bodyRaise_ > 0.0f)
        StandBodyInSlot(0.0f);
    steppedPosition_ = transform().Position();
}

void PinMovementController::SetLiftHeight(float height) {
    for (engine::GameObject* part : {ropePoint.Get(), pinHolder.Get()}) {
        if (part) {
            glm::vec3 p = part->transform().LocalPosition();
            p.y = RestHeight(*part) + height;
            part->transform().SetLocalPosition(p);
        }
    }
}

// What the frame's drag moved the pin by, after the step.
void PinMovementController::LateUpdate() {
    frameMotion_ = transform().Position() - steppedPosition_;
}

// The model's body while carried is a canopy as wide as the model and a rope's tube together:
// ropes lifted against it by the carried rope, or flung up by it, go back under it; the lifted
// pin never picks up a rope or pushes one along.
void PinMovementController::FitBodyToModel() {
    auto* body = GetComponent<engine::RopeObstacle>();
    const engine::GameObject* holder = pinHolder.Get();
    const engine::RopeActor* rope = gameObject().GetComponentInParent<engine::RopeActor>();
    if (!body || !holder)
        return;
    const glm::vec3 next = holder->transform().Position() + frameMotion_;
    body->shape = engine::RopeObstacle::Kind::Canopy;
    body->radius = standingBody_.radius + (rope ? rope->radius() / PinMotion::kHeldScale : 0.0f);
    body->height = kBodyHeight;
    body->center =
        transform().InverseTransformPoint(next) + glm::vec3(0.0f, kBodyHeight * 0.5f, 0.0f);
}

// The body in the slot, reaching `raise` above the standing body's top. While the model comes
// down into its slot past ropes moved aside from under it as it landed, the body reaches up to the
// model's top as it landed, so that they stay beside it until the model is down (a rope held taut
// over the slot swings back over it, and the model would come down through the rope). It is put
// there at once, not swept (a sweep would push the ropes it meets along, or drag them down by
// friction).
void PinMovementController::StandBodyInSlot(float raise) {
    bodyRaise_ = raise;
    auto* body = GetComponent<engine::RopeObstacle>();
    if (!body)
        return;
    body->SetEnabled(false);
    body->shape = static_cast<engine::RopeObstacle::Kind>(standingBody_.shape);
    body->radius = standingBody_.radius;
    body->center = standingBody_.center + glm::vec3(0.0f, raise * 0.5f, 0.0f);
    body->height = standingBody_.height + raise;
    body->SetEnabled(true);
}

void PinMovementController::OnTriggerEnter(engine::Collider& other) {
    Slot* slot = other.GetComponent<Slot>();
    if (!slot || !slot->IsAvailable() || isResetting)
        return;
    isInTrigSlot = true;
    if (!currentSlot) {
        currentSlot = slot;  // where the level placed the pin
    } else if (slot != currentSlot.Get()) {
        newSlot = slot;
        if (isSelected)
            slot->OutlineNewSlot(true);
    }
}

void PinMovementController::OnTriggerExit(engine::Collider& other) {
    if (isResetting || !other.GetComponent<Slot>())
        return;
    isInTrigSlot = false;
    if (Slot* previous = newSlot.Get())
        previous->OutlineNewSlot(false);
    newSlot = nullptr;
}

float PinMovementController::RestHeight(const engine::GameObject& part) const {
    return &part == pinHolder.Get() ? holderRestHeight_ : ropePointRestHeight_;
}

// A carried pin is off the board: its body is a canopy where its model is drawn, over the ropes
// on the board (FitBodyToModel), and the lifted end of its rope slips through the ropes it meets,
// so ropes lying over that end slide off it instead of being dragged along. The rest of its rope
// still lands on the ropes it is carried over.
void PinMovementController::SetCarried(bool carried) {
    carried_ = carried;
    frameMotion_ = glm::vec3(0.0f);
    steppedPosition_ = transform().Position();
    if (carried)
        FitBodyToModel();
    engine::RopeActor* rope = gameObject().GetComponentInParent<engine::RopeActor>();
    engine::RopeSolver* solver = rope ? rope->solver() : nullptr;
    if (!solver || !ropePoint)
        return;
    const float slip = carried ? kCarriedSlipLength : 0.0f;
    if (rope->startAttachment.Get() == ropePoint.Get())
        solver->solver().SetEndSlip(rope->id(), engine::rope::RopeEnd::Start, slip);
    else if (rope->endAttachment.Get() == ropePoint.Get())
        solver->solver().SetEndSlip(rope->id(), engine::rope::RopeEnd::End, slip);
}

// Over its slot, coming down: the ropes lying where it stands or under the lifted model, which
// it passes on its way down, are moved aside, and the body is back in the slot at once, not swept
// down through the ropes below the model.
void PinMovementController::Land() {
    float raise = 0.0f;
    engine::RopeActor* rope = gameObject().GetComponentInParent<engine::RopeActor>();
    if (rope && rope->solver()) {
        const float scale = transform().LocalScale().x;
        const float standing = kBodyHeight * scale;
        const float lift = std::max(motion_.height, 0.0f);
        const MovedAside moved = MakeRoomToLand(
            rope->solver()->solver(),
            PinBody{transform().Position(), standingBody_.radius * scale, standing + lift * scale},
            rope->id());
        if (moved.top > standing)
            raise = lift;
    }
    SetCarried(false);
    StandBodyInSlot(raise);
}

void PinMovementController::Selected(const engine::Finger&) {
    isSelected = true;
    // Picked up again on its way into a slot: the finger takes it from where it is, as from a
    // slot (a move it made is kept, and checked when it comes to rest again).
    if (motion_.Pick(liftOffset)) {
        isResetting = false;
        if (auto* drag = dragTranslate.Get())
            drag->damping = touchDamping;
    }
    SetCarried(true);
    if (Slot* slot = currentSlot.Get())
        slot->HighlightCurrent(true);
    if (engine::GameObject* sibling = adjSib.Get()) {
        if (engine::DragPlane* plane = dragPlane.Get()) {
            plane->gameObject().SetActive(true);
            plane->transform().SetPosition(sibling->transform().Position());
        }
    }
    transform().SetLocalScale(glm::vec3(1.0f));
    Events::DoFirePinSelected();
    HapticsController::MediumHapticImpact();
    SoundsController::PlaySound(SoundType::PinSelect);
}

void PinMovementController::DeSelected() {
    isSelected = false;
    if (Slot* slot = currentSlot.Get())
        slot->HighlightCurrent(false);
    Slot* target = newSlot.Get();
    if (isInTrigSlot && target && target != currentSlot.Get()) {
        target->OutlineNewSlot(false);
        currentSlot = target;
        Events::DoFireMoveUsed();  // the one place a move is counted
    }
    MoveToSlot(currentSlot.Get());
    Events::DoFirePinDeselected();
    HapticsController::MediumHapticImpact();
    SoundsController::PlaySound(SoundType::PinDeselect);
}

// The slide and the lowering run in FixedUpdate.
void PinMovementController::MoveToSlot(Slot* finalSlot) {
    isResetting = true;
    if (auto* drag = dragTranslate.Get())
        drag->damping = -1.0f;
    motion_.way = PinMotion::Way::None;
    if (!finalSlot)
        return;
    resetDur = motion_.SlideTo(transform().Position(), finalSlot->transform().Position());
    slideSlot_ = finalSlot;
}

void PinMovementController::MoveToSlotComplete(engine::Handle<Slot> finalSlot) {
    if (auto* drag = dragTranslate.Get())
        drag->damping = touchDamping;
    currentSlot = finalSlot;
    isResetting = false;
    if (pickTimer >= pickTimeThreshold)
        Events::DoFireCheckCollision();
    pickTimer = 0.0f;
    if (touchInput)
        touchInput->SetAllEnabled(true);
}

void PinMovementController::ResetPin() {
    if (!isSelected)
        return;
    if (touchInput)
        touchInput->SetAllEnabled(false);
    MoveToSlot(currentSlot.Get());
}

void PinMovementController::DisposePin() {
    if (auto* s = selectable.Get())
        s->SetEnabled(false);
    if (auto* d = dragTranslate.Get())
        d->SetEnabled(false);
    if (auto* c = constrainToCollider.Get())
        c->SetEnabled(false);
    if (auto* collider = GetComponent<engine::Collider>())
        collider->SetEnabled(false);
}

void PinMovementController::EnableInteraction() {
    if (auto* c = constrainToCollider.Get())
        c->SetEnabled(true);
    if (auto* collider = GetComponent<engine::Collider>())
        collider->SetEnabled(true);
    if (pinType == PinType::Movable) {
        if (auto* s = selectable.Get())
            s->SetEnabled(true);
        if (auto* d = dragTranslate.Get())
            d->SetEnabled(true);
    }
}

void PinMovementController::MoreMovesAdded(int) {
    EnableInteraction();
}

void PinMovementController::MoreTimeAdded(float) {
    EnableInteraction();
}

void PinMovementController::ClearCurrentSlot() {
    if (Slot* slot = currentSlot.Get())
        slot->SetAvailable(true);
}

void PinMovementController::InitPin() {
    if (auto* collider = GetComponent<engine::Collider>())
        collider->SetEnabled(true);
    if (engine::DragPlane* plane = dragPlane.Get())
        plane->transform().SetPosition(transform().Position());
    if (auto* trigger = colSoltTrigger.Get())
        trigger->SetEnabled(true);
    if (engine::GameObject* holder = pinHolder.Get()) {
        // A restored board looks hand-placed: each pin turned a little.
        static std::mt19937 random{std::random_device{}()};
        const float turn = std::uniform_real_distribution<float>(-15.0f, 15.0f)(random);
        engine::Tweens::LocalRotate(holder->transform(), {0.0f, turn, 0.0f}, 0.1f);
    }
}

namespace {
const engine::ComponentRegistration<PinMovementController> registration(
    "PinMovementController", [](PinMovementController& pin, const engine::FieldReader& fields) {
        pin.liftOffset = fields.Float("liftOffset", pin.liftOffset);
        fields.Link("ropePoint", pin.ropePoint);
        fields.Link("moveAble", pin.moveAble);
        fields.Link("locked", pin.locked);
        fields.Link("colSoltTrigger", pin.colSoltTrigger);
        fields.Link("pinHolder", pin.pinHolder);
        if (fields.Has("pinType")) {
            const std::string type = fields.String("pinType");
            if (type == "Movable" || type == "Locked")
                pin.pinType = type == "Locked" ? PinMovementController::PinType::Locked
                                               : PinMovementController::PinType::Movable;
            else
                fields.Error("pinType", "Movable or Locked");
        }
        pin.pickTimeThreshold = fields.Float("pickTimeThreshold", pin.pickTimeThreshold);
    });
}  // namespace
