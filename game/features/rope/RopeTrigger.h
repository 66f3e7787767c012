#pragma once
// The trigger-volume untangle test and the clearing of a free rope. After a pin move settles,
// every remaining rope gets a convex trigger volume around its current shape (LevelHandler);
// a volume entered by another rope's volume or a bolt marks its rope as still tangled. A rope
// found unmarked is free: its pins are disposed, the tail pin jumps onto the head pin drawing the
// thinning rope after it, both swell and shrink away, and about 0.85 s later both slots are free
// and the rope is gone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class RopeExtrudedRenderer;
}
class PinMovementController;

class RopeTrigger final : public engine::Component {
public:
    // The rope's pins among its children, in hierarchy order: [0] head, [1] tail.
    std::vector<engine::Handle<PinMovementController>> pins;
    engine::Handle<engine::RopeExtrudedRenderer> ropeExtrudedRenderer;
    float pinClearScale = 0.2f;
    float pinClearDur = 0.25f;
    engine::Sequence clearSequence;

    bool IsColliding() const { return isColliding_; }
    // Found free: its pins are disposed and it is on its way off the board.
    bool IsCleared() const { return cleared_; }

    // Clears the rope when nothing marked it since the last ResetCollision.
    void CheckRopeUntangle();
    void ResetCollision() { isColliding_ = false; }

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PlayClearSequence(PinMovementController& head, PinMovementController& tail);
    void SetRendererOn(bool on);

    bool isColliding_ = false;
    bool cleared_ = false;
};
