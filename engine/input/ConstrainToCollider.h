#pragma once
// Keeps an object inside a collider's volume: after the frame's movement (a drag, a tween) its
// position is pulled back to the nearest point inside. Boxes (the board's boundary) are exact in
// their own axes; other shapes use their bounding box. The collider need not take part in the
// physics world: the board's boundary is switched off so it does not overlap every pin and slot
// each step, and still bounds the drag.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class Collider;

class ConstrainToCollider final : public Component {
public:
    Handle<Collider> collider;

    void LateUpdate() override;
};

}  // namespace engine
