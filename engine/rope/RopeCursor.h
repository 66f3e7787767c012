#pragma once
// Changes the length of the rope (RopeActor) on the same object, inserting or removing particles
// at the cursor (rope::Cursor): the rope grows and shrinks there while its ends stay attached.
//
// Template fields: "cursorMu" (1: the end), "sourceMu" (0.5: new particles copy the middle one),
// "direction" (false), with positions along the rope from 0 (start) to 1 (end).

#include "engine/core/Component.h"

namespace engine {

class RopeCursor : public Component {
public:
    float cursorMu = 1.0f;
    float sourceMu = 0.5f;
    bool direction = false;

    // False, and nothing changed, without a rope on this object or for a length that is not
    // positive.
    bool ChangeLength(float length);
};

}  // namespace engine
