#pragma once
// One pin: the player picks it up, drags it over the board and drops it. Over a free slot other
// than its own it moves there and uses a move; anywhere else it slides back. Built on the touch
// input's selection, drag and constraint components on the same object.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/features/pin/PinMotion.h"

namespace engine {
class Collider;
class ConstrainToCollider;
class DragPlane;
class DragTranslate;
struct Finger;
class TouchSelectable;
class TouchInput;
}  // namespace engine

class Slot;

class PinMovementController final : public engine::Component {
public:
    enum class PinType { Movable = 0, Locked = 1 };

    // How much of a carried pin's rope, from the pin, slips through other ropes.
    static constexpr float kCarriedSlipLength = 0.8f;
    // The height of the pin's model above the board: ropes are moved off the body it stands in.
    static constexpr float kBodyHeight = 0.35f;

    float liftOffset = 0.5f;
    float resetDur = 0.3f;
    engine::Handle<engine::GameObject> ropePoint;
    engine::Handle<engine::GameObject> moveAble;
    engine::Handle<engine::GameObject> locked;
    engine::Handle<engine::Collider> colSoltTrigger;
    engine::Handle<engine::GameObject> pinHolder;
    PinType pinType = PinType::Movable;
    bool isInTrigSlot = false;
    bool isSelected = false;
    bool isResetting = false;
    engine::Handle<Slot> currentSlot;
    engine::Handle<Slot> newSlot;
    engine::Handle<engine::GameObject> adjSib;
    engine::Handle<engine::DragPlane> dragPlane;
    engine::Handle<engine::DragTranslate> dragTranslate;
    engine::Handle<engine::TouchSelectable> selectable;
    engine::Handle<engine::ConstrainToCollider> constrainToCollider;
    engine::TouchInput* touchInput = nullptr;
    int sibIndex = 0;
    float touchDamping = -1.0f;
    float pickTimer = 0.0f;
    float pickTimeThreshold = 0.15f;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Selected(const engine::Finger& finger);
    void DeSelected();
    void ResetPin();
    void LevelComplete() { DisposePin(); }
    void LevelFail() { DisposePin(); }
    void MoreMovesAdded(int moves);
    void MoreTimeAdded(float seconds);
    void DisposePin();
    // Let go, it is still sliding to its slot or coming down into it.
    bool IsOnItsWayIn() const {
        return motion_.way == PinMotion::Way::Sliding || motion_.way == PinMotion::Way::Lowering;
    }
    void ClearCurrentSlot();
    void InitPin();

private:
    void ApplyPinType();
    void SetCarried(bool carried);
    void MoveToSlot(Slot* finalSlot);
    void Land();
    void MoveToSlotComplete(engine::Handle<Slot> finalSlot);
    // Puts the rope point and the model `height` over their resting heights: they rise and fall
    // together, so the pin is lifted and set down with its rope still ending on top of it.
    void SetLiftHeight(float height);
    float RestHeight(const engine::GameObject& part) const;
    void EnableInteraction();

    // Puts the body where the model will be drawn in the coming frame.
    void FitBodyToModel();
    // Puts the body in the slot, reaching `raise` above where it stands (the model coming down).
    void StandBodyInSlot(float raise);

    float ropePointRestHeight_ = 0.0f;
    float holderRestHeight_ = 0.0f;
    bool carried_ = false;
    PinMotion motion_;
    engine::Handle<Slot> slideSlot_;   // where the pin let go is on its way to
    glm::vec3 steppedPosition_{0.0f};  // the pin's, when the ropes were last stepped
    glm::vec3 frameMotion_{0.0f};      // the last frame's drag
    // The body as the pin stands in a slot: reaching below the board, so no rope passes under it.
    struct StandingBody {
        int shape = 0;  // the RopeObstacle's Kind
        glm::vec3 center{0.0f};
        float radius = 0.18f;
        float height = 0.7f;
    };
    StandingBody standingBody_;
    float bodyRaise_ = 0.0f;  // how far the body in the slot reaches above the standing one
    int selectedToken_ = 0;
    int deselectedToken_ = 0;
};
