#pragma once
// What UI components implement to hear fingers and the mouse (UiInput.h routes them).
//
// A finger that goes down on the UI hits the topmost raycast target under it. The press goes to
// the nearest handler above that graphic (itself included) that takes presses; it hears down,
// up, and a click when the finger lifts over it again. Once the finger has moved further than
// the drag threshold, the drag goes to the nearest handler above the graphic that takes a drag
// in that direction (a vertical list lets a horizontal swipe through to the pager around it);
// if that is not the press handler, the press is cancelled: it hears up but no click.

#include <glm/vec2.hpp>

namespace engine::ui {

struct PointerEvent {
    long long pointer = 0;     // the pointer (UiInput.h: mouse, touch or script)
    glm::vec2 position{0.0f};  // screen pixels, top-left origin, y down
    glm::vec2 delta{0.0f};     // since the previous event of this finger
    glm::vec2 pressPosition{0.0f};
    bool overPressTarget = true;  // the finger is inside the element that took the press
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    // Every move of the pressing finger, before any drag starts or after a drag went elsewhere.
    virtual void OnPointerMove(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}

    // `direction` is the finger's movement so far, in screen pixels.
    virtual bool TakesDrag(glm::vec2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnEndDrag(const PointerEvent& /*e*/) {}
};

}  // namespace engine::ui
