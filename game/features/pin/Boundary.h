#pragma once
// Keeps a dragged pin on the board: gives the board's boundary collider (the object tagged
// "Boundary") to the pin's constrain-to-collider component when the pin starts.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class ConstrainToCollider;
}  // namespace engine

class Boundary final : public engine::Component {
public:
    engine::Handle<engine::Collider> col;
    engine::Handle<engine::ConstrainToCollider> constrain;

    void Start() override;
};
