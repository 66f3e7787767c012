#pragma once
// Something that reports fingers every frame: the window (mouse and touch), or a script.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Finger.h"

namespace engine {

// One finger as a source sees it this frame. A finger the source stops reporting has been lifted.
struct FingerSample {
    FingerKind kind = FingerKind::Touch;
    int id = 0;  // stable while the finger is down; the mouse uses Finger::kMouseIndex or
                 // Finger::kHoverIndex
    glm::vec2 position{0.0f};
};

class FingerSource {
public:
    virtual ~FingerSource() = default;
    // Appends the fingers present now.
    virtual void Poll(std::vector<FingerSample>& samples) = 0;
};

}  // namespace engine
