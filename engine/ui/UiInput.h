#pragma once
// Routes pointers (the mouse button, touches, scripted taps) to the UI's pointer handlers
// (PointerHandler.h says who gets what), against the hit list of the last draw pass.
//
// The UI reads the raw input, not the touch-input layer's fingers: the game switches fingers off
// while a level ends, exactly when its screens must keep working.
//
// Each pointer is followed from down to up on its own. One that goes down where no raycast
// target is drawn is not the UI's and is ignored until it lifts. The drag threshold is in canvas
// units, so that it is the same distance on every screen.

#include <glm/vec2.hpp>
#include <unordered_map>

#include "engine/core/Handle.h"

namespace engine {
class Component;
class GameObject;
class RawInput;
}  // namespace engine

namespace engine::ui {

class PointerHandler;
class UiSystem;

// Pointer identities: touches use their own ids (0 and up).
using PointerId = long long;
constexpr PointerId kMousePointer = -1;
constexpr PointerId kScriptPointer = -2;

class UiInput {
public:
    static constexpr float kDefaultDragThreshold = 24.0f;  // canvas units

    explicit UiInput(UiSystem& system) : system_(system) {}

    // This frame's left mouse button and touches (RawInput.h).
    void Process(const RawInput& input);

    // One pointer's steps. Cancel ends a press without a click (a touch the system took away).
    void Down(PointerId pointer, glm::vec2 position);
    void Move(PointerId pointer, glm::vec2 position);
    void Up(PointerId pointer, glm::vec2 position);
    void Cancel(PointerId pointer, glm::vec2 position);

    // The pointer went down on the UI and has not lifted yet.
    bool IsPointerOnUi(PointerId pointer) const { return presses_.count(pointer) != 0; }
    // The component a press at `point` would go to, or null; `hit` is the graphic's object
    // (null when nothing is hit).
    Component* PressTargetAt(glm::vec2 point, GameObject*& hit) const;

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
    void End(PointerId pointer, glm::vec2 position, bool canClick);

    UiSystem& system_;
    std::unordered_map<PointerId, Press> presses_;
};

}  // namespace engine::ui
