/*
 * Looks up the tagged collider once, at start, and hands it to the pin's own constraint component.
 */
#include "game/features/pin/Boundary.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FindObjects.h"
#include "engine/input/ConstrainToCollider.h"
#include "engine/physics/Collider.h"

void Boundary::Start() {
    // With no object of that tag, col keeps the value it had, and the constraint is given that.
    if (engine::GameObject* boundary = engine::FindWithTag("Boundary"))
        col = boundary->GetComponent<engine::Collider>();
    constrain = GetComponent<engine::ConstrainToCollider>();
    if (engine::ConstrainToCollider* c = constrain.Get())
        c->collider = col;
}

namespace {
const engine::ComponentRegistration<Boundary> registration("Boundary");
}  // namespace
