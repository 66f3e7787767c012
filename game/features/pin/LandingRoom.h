#pragma once
// Room for a pin coming down into a slot. A rope lying across the slot would otherwise end up
// inside the pin's body: the body keeps out the rope's particles, each the nearest way, which
// sends the particles either side of the pin's axis to opposite sides, and the rope, strung
// between them, still runs through the pin. Instead every particle of another rope that lies
// where the body will stand is moved out to the one side where most of them already lie, so the
// rope ends up bent round the front of the pin.

#include <glm/vec3.hpp>

#include "engine/rope/Ids.h"

namespace engine::rope {
class Solver;
}

struct PinBody {
    glm::vec3 base{0.0f};  // where it stands on the board
    float radius = 0.18f;
    float height = 0.35f;
};

// What MakeRoomToLand moved.
struct MovedAside {
    int particles = 0;
    // How high over the body's base the highest of them reached, its radius included.
    float top = 0.0f;
};

// Moves the particles of every rope but `own` that lie inside `body` (grown by their radius) out
// of it, to one side.
MovedAside MakeRoomToLand(engine::rope::Solver& solver, const PinBody& body,
                          engine::rope::RopeId own);
