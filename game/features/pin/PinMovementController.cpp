#include "game/features/pin/PinMovementController.h"

#include <glm/geometric.hpp>
#include <random>
#include <string>

#include "kit/haptics/HapticsController.h"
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

// The rope point and the pin's model rise and fall together, so a held pin is lifted with its
// rope still ending on top of it (lifting the point alone leaves the rope's end hanging in the air
// above the pin).
std::vector<engine::Tween> PinMovementController::LiftTo(float height, float seconds) {
    std::vector<engine::Tween> lifts;
    for (engine::GameObject* part : {ropePoint.Get(), pinHolder.Get()}) {
        if (part)
            lifts.push_back(
                engine::Tweens::LocalMoveY(part->transform(), RestHeight(*part) + height, seconds));
    }
    return lifts;
}

float PinMovementController::RestHeight(const engine::GameObject& part) const {
    return &part == pinHolder.Get() ? holderRestHeight_ : ropePointRestHeight_;
}

// A carried pin is off the board: its body no longer pushes other ropes, and the lifted end of
// its rope slips through the ropes it meets, so ropes lying over that end slide off it instead of
// being dragged along. The rest of its rope still lands on the ropes it is carried over.
void PinMovementController::SetCarried(bool carried) {
    if (auto* body = GetComponent<engine::RopeObstacle>())
        body->SetEnabled(!carried);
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

// Over its slot, coming down: the body stands on the board again, and the ropes lying where it
// stands are moved aside first.
void PinMovementController::Land() {
    engine::RopeActor* rope = gameObject().GetComponentInParent<engine::RopeActor>();
    engine::RopeObstacle* body = GetComponent<engine::RopeObstacle>();
    if (rope && rope->solver() && body) {
        const float scale = transform().LocalScale().x;
        MakeRoomToLand(rope->solver()->solver(),
                       PinBody{transform().Position(), body->radius * scale, kBodyHeight * scale},
                       rope->id());
    }
    SetCarried(false);
}

void PinMovementController::Selected(const engine::Finger&) {
    isSelected = true;
    SetCarried(true);
    LiftTo(liftOffset, kLiftSeconds);
    if (Slot* slot = currentSlot.Get())
        slot->HighlightCurrent(true);
    if (engine::GameObject* sibling = adjSib.Get()) {
        if (engine::DragPlane* plane = dragPlane.Get()) {
            plane->gameObject().SetActive(true);
            plane->transform().SetPosition(sibling->transform().Position());
        }
    }
    pinScaleTween.Kill();
    transform().SetLocalScale(glm::vec3(1.0f));
    pinScaleTween = engine::Tweens::Scale(transform(), 1.1f, 0.2f).SetEase(engine::Ease::OutQuad);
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
    pinScaleTween.Kill();
    transform().SetLocalScale(glm::vec3(1.0f));
    Events::DoFirePinDeselected();
    HapticsController::MediumHapticImpact();
    SoundsController::PlaySound(SoundType::PinDeselect);
}

void PinMovementController::MoveToSlot(Slot* finalSlot) {
    isResetting = true;
    if (auto* drag = dragTranslate.Get())
        drag->damping = -1.0f;
    moveToSlotTween.Kill();
    if (!finalSlot)
        return;
    const glm::vec3 target = finalSlot->transform().Position();
    resetDur = glm::distance(transform().Position(), target) / kSlideSpeed;
    const engine::Handle<Slot> slot = finalSlot;
    auto sequence =
        engine::Tweens::Sequence()
            .Append(
                engine::Tweens::Move(transform(), target, resetDur).SetEase(engine::Ease::OutQuad))
            .AppendCallback([this] { Land(); });
    const std::vector<engine::Tween> lowering = LiftTo(0.0f, kLiftSeconds);
    for (size_t i = 0; i < lowering.size(); ++i) {
        engine::Tween tween = lowering[i];
        tween.SetEase(engine::Ease::Linear);
        sequence = i == 0 ? sequence.Append(tween) : sequence.Join(tween);
    }
    if (lowering.empty())
        sequence.AppendInterval(kLiftSeconds);
    moveToSlotTween =
        sequence.AppendCallback([this, slot] { MoveToSlotComplete(slot); }).SetLink(gameObject());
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
