#pragma once
// How a freed rope leaves the board where the player can follow it, for both untangle tests
// (RopeTrigger, RopeCollision): one pin travels onto the other, upright (turned over, a pin shows
// the camera its underside), drawing the rope in after it while the tube thins away; on arrival
// the rope is gone; both pins swell, then shrink away in the last 0.1 s, their slots come free and
// the pins and the rope are deactivated. Meanwhile the rope slips through every other rope and the
// travelling pin's body pushes nothing, so nothing left on the board is dragged along.

#include <functional>
#include <glm/vec3.hpp>

#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class RopeExtrudedRenderer;
}  // namespace engine
class PinMovementController;

struct RopeLeaving {
    engine::GameObject* rope = nullptr;  // its object: deactivated at the end
    engine::RopeExtrudedRenderer* renderer = nullptr;
    PinMovementController* mover = nullptr;  // travels onto `stays`
    PinMovementController* stays = nullptr;
    glm::vec3 landing{0.0f};  // where the mover ends, in the world
    float travelSeconds = 0.5f;
    float jumpPower = 0.0f;   // the height of its arc; 0 travels straight
    float swellScale = 0.2f;  // added to both pins' scale
    float swellSeconds = 0.25f;
    // On the mover's arrival (the untangle burst), after the tube is switched off.
    std::function<void(PinMovementController& mover)> arrived;
};

// The sequence, linked to the rope's object.
engine::Sequence PlayRopeLeaving(const RopeLeaving& leaving);
