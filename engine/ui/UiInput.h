#pragma once
// Routes fingers to the UI's pointer handlers (PointerHandler.h says who gets what), against the
// hit list of the last draw pass.
//
// Each finger is followed from down to up on its own. A finger that goes down where no raycast
// target is drawn is not the UI's and is ignored until it lifts. The drag threshold is in canvas
// units, so that it is the same distance on every screen.

#include <glm/vec2.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/input/Finger.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

class PointerHandler;
class UiSystem;

class UiInput {
public:
    static constexpr float kDefaultDragThreshold = 24.0f;  // canvas units

    explicit UiInput(UiSystem& system) : system_(system) {}

    // This frame's fingers from the touch-input layer (the hover finger is not a press).
    void Process(const std::vector<Finger>& fingers);

    // One finger's steps, for fingers that do not come through the touch-input layer.
    void Down(int finger, glm::vec2 position);
    void Move(int finger, glm::vec2 position);
    void Up(int finger, glm::vec2 position);

    // The finger went down on the UI and has not lifted yet.
    bool IsFingerOnUi(int finger) const { return presses_.count(finger) != 0; }

    float dragThreshold = kDefaultDragThreshold;

private:
    struct Press {
        Handle<GameObject> hit;
        Handle<Component> pressOwner;
        Handle<Component> dragOwner;
        glm::vec2 start{0.0f};
        glm::vec2 last{0.0f};
        float thresholdPixels = 0.0f;
        bool dragging = false;
        bool clickable = true;
    };
    static PointerHandler* HandlerOf(const Handle<Component>& owner);
    bool OverOwner(const Handle<Component>& owner, glm::vec2 position) const;

    UiSystem& system_;
    std::unordered_map<int, Press> presses_;
};

}  // namespace engine::ui
