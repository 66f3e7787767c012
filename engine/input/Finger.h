#pragma once
// One finger on the screen, as the touch-input layer tracks it from frame to frame. Positions are
// screen pixels from the top-left corner, y down (engine/render/Screen.h).

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Ray.h"

namespace engine {

class Camera;

// Where a finger comes from; each kind can be switched off on its own (TouchInput).
enum class FingerKind { Touch, Mouse, Simulated };

struct Finger {
    // The mouse without a pressed button: it moves and updates, but is never down or up.
    static constexpr int kHoverIndex = -42;
    // The mouse with a button held.
    static constexpr int kMouseIndex = -1;

    int index = 0;  // touches count from 0; simulated fingers from 1000
    FingerKind kind = FingerKind::Touch;
    bool set = false;      // touching now
    bool lastSet = false;  // touching in the previous frame
    glm::vec2 screenPosition{0.0f};
    glm::vec2 lastScreenPosition{0.0f};
    glm::vec2 startScreenPosition{0.0f};
    float age = 0.0f;  // seconds since it went down

    bool Down() const { return set && !lastSet; }
    bool Up() const { return !set && lastSet; }
    bool IsHover() const { return index == kHoverIndex; }
    glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }

    Ray GetRay(const Camera& camera) const;
    // The point `distance` in front of the camera under the finger (now, and a frame ago).
    glm::vec3 GetWorldPosition(float distance, const Camera& camera) const;
    glm::vec3 GetLastWorldPosition(float distance, const Camera& camera) const;
};

}  // namespace engine
