#pragma once
// Puts a pin skin's model on a pin: everything under the pin's holder goes (destroyed at the end
// of the frame), a copy of the skin's model takes its place, and the model's first mesh renderer
// (inactive ones included) gets the colour material in its slot matIndex. The play ropes and the
// collection's preview ropes dress their pins this way.

#include "engine/core/GameObject.h"
#include "game/features/collection/SkinCatalogue.h"

class PinMovementController;

// `layer` >= 0 puts the model and its direct children on that render layer. Returns the model,
// or null when the pin has no holder or the template cannot be made (which is logged).
engine::GameObject* PutPinModel(PinMovementController& pin, const PinLook& look, int layer = -1);

// The model standing under the pin's holder now (the last one put there), or null.
engine::GameObject* CurrentPinModel(const PinMovementController& pin);
