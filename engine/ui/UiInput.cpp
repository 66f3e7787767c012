/*
 * Follows each pointer through one Press record, kept in a map by pointer id from Down until End.
 * Down raycasts, then stores the hit object, the component that takes the press and the drag
 * threshold in pixels. Move reports motion and may hand the pointer to a drag owner; Up and Cancel
 * both finish in End and differ only in whether a click may follow. Owners are kept as handles and
 * looked up before handlers are called, because a callback can change or destroy the component.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// The nearest enabled component from `start` upwards whose handler passes `takes`.
Component* FindOwner(GameObject& start, const std::function<bool(const PointerHandler&)>& takes) {
    for (Transform* t = &start.transform(); t; t = t->Parent()) {
        for (const auto& owned : t->gameObject().Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(owned.get());
            // A handler that is disabled or turns the event down does not stop the search: the
            // next component on the same object is tried, then the parent's.
            if (handler && owned->isActiveAndEnabled() && takes(*handler))
                return owned.get();
        }
    }
    return nullptr;
}

bool TakesPress(const PointerHandler& h) {
    return h.TakesPress();
}

}  // namespace

Component* UiInput::PressTargetAt(glm::vec2 point, GameObject*& hit) const {
    Graphic* graphic = system_.Raycast(point);
    hit = graphic ? &graphic->gameObject() : nullptr;
    return hit ? FindOwner(*hit, TakesPress) : nullptr;
}

PointerHandler* UiInput::HandlerOf(const Handle<Component>& owner) {
    Component* c = owner.Get();
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

bool UiInput::OverOwner(const Handle<Component>& owner, glm::vec2 position) const {
    const Component* c = owner.Get();
    const auto* rt = c ? c->GetComponent<RectTransform>() : nullptr;
    return rt && rt->ContainsScreenPoint(position);
}

void UiInput::Process(const RawInput& input) {
    const glm::vec2 pointer = input.pointerPosition();
    // On the frame of the press only Down runs. On a later release frame Move runs before Up, so
    // the last stretch of motion can still turn the press into a drag.
    if (input.GetButtonDown(PointerButton::Left))
        Down(kMousePointer, pointer);
    else if (input.GetButton(PointerButton::Left) || input.GetButtonUp(PointerButton::Left))
        Move(kMousePointer, pointer);
    if (input.GetButtonUp(PointerButton::Left))
        Up(kMousePointer, pointer);
    for (const TouchPoint& touch : input.touches()) {
        switch (touch.phase) {
            case TouchPhase::Began:
                Down(touch.id, touch.position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Move(touch.id, touch.position);
                break;
            case TouchPhase::Ended:
                Move(touch.id, touch.position);
                Up(touch.id, touch.position);
                break;
            case TouchPhase::Canceled:
                Cancel(touch.id, touch.position);
                break;
        }
    }
}

void UiInput::Down(PointerId pointer, glm::vec2 position) {
    // A second down without a lift in between finishes the older press first, so its handler still
    // gets OnPointerUp before the record is replaced.
    if (presses_.count(pointer))
        Up(pointer, position);
    Graphic* hit = system_.Raycast(position);
    if (!hit)
        return;
    Press press;
    press.hit = &hit->gameObject();
    press.start = press.last = position;
    const Canvas* canvas = hit->rectTransform().canvas();
    // With a threshold of 24 canvas units and a scale factor of 0.5, the pointer must travel more
    // than 12 pixels to drag.
    press.thresholdPixels = dragThreshold * (canvas ? canvas->scaleFactor() : 1.0f);
    press.pressOwner = FindOwner(hit->gameObject(), TakesPress);
    // Stored even when nothing takes the press: the pointer still counts as on the UI, and a drag
    // can start from the hit object later.
    presses_[pointer] = press;
    if (PointerHandler* handler = HandlerOf(press.pressOwner))
        handler->OnPointerDown({pointer, position, glm::vec2(0.0f), position, true});
}

void UiInput::Move(PointerId pointer, glm::vec2 position) {
    auto it = presses_.find(pointer);
    // A pointer that went down off the UI has no record, and one that has not moved sends no
    // event.
    if (it == presses_.end() || it->second.last == position)
        return;
    Press& press = it->second;
    PointerEvent e{pointer, position, position - press.last, press.start, false};
    press.last = position;
    if (press.dragging) {
        if (PointerHandler* drag = HandlerOf(press.dragOwner))
            drag->OnDrag(e);
        return;
    }
    e.overPressTarget = OverOwner(press.pressOwner, position);
    if (PointerHandler* handler = HandlerOf(press.pressOwner))
        handler->OnPointerMove(e);
    const glm::vec2 moved = position - press.start;
    GameObject* hit = press.hit.Get();
    // Measured from the start point, not from the last step, so slow motion adds up. At a
    // threshold of 12 pixels, a total of (0, 12) remains a press while (9, 9), about 12.7 long,
    // may become a drag.
    if (!hit || glm::length(moved) <= press.thresholdPixels)
        return;
    // The search starts again at the hit object, since the drag may belong to a different
    // component than the press. If none accepts this motion, dragging stays false and the next
    // move asks again.
    Component* dragOwner =
        FindOwner(*hit, [moved](const PointerHandler& h) { return h.TakesDrag(moved); });
    if (!dragOwner)
        return;
    press.dragging = true;
    press.dragOwner = dragOwner;
    // When one component owns both, the press lives on, and lifting over it gives OnEndDrag,
    // OnPointerUp and then OnPointerClick.
    if (dragOwner != press.pressOwner.Get()) {
        // The drag takes the finger over: the press is cancelled without a click.
        if (PointerHandler* handler = HandlerOf(press.pressOwner))
            handler->OnPointerUp(e);
        press.pressOwner = nullptr;
        press.clickable = false;
    }
    PointerHandler* drag = HandlerOf(press.dragOwner);
    drag->OnBeginDrag(e);
    drag->OnDrag(e);
}

void UiInput::Up(PointerId pointer, glm::vec2 position) {
    End(pointer, position, true);
}

void UiInput::Cancel(PointerId pointer, glm::vec2 position) {
    End(pointer, position, false);
}

void UiInput::End(PointerId pointer, glm::vec2 position, bool canClick) {
    auto it = presses_.find(pointer);
    if (it == presses_.end())
        return;
    // Copied and erased before any callback, so handlers already see the pointer as off the UI and
    // cannot invalidate the record in use here.
    const Press press = it->second;
    presses_.erase(it);
    PointerEvent e{pointer, position, position - press.last, press.start,
                   OverOwner(press.pressOwner, position)};
    if (press.dragging) {
        if (PointerHandler* drag = HandlerOf(press.dragOwner))
            drag->OnEndDrag(e);
    }
    PointerHandler* handler = HandlerOf(press.pressOwner);
    if (!handler)
        return;
    handler->OnPointerUp(e);
    if (!press.clickable || !canClick)
        return;
    // A click needs the finger to lift over the control that took the press.
    GameObject* hit = nullptr;
    // This raycasts again instead of using the rectangle test of OverOwner, so a control now
    // covered by another press target gets no click. The handle is read once more because
    // OnPointerUp may have destroyed the owner.
    if (PressTargetAt(position, hit) == press.pressOwner.Get()) {
        if (PointerHandler* still = HandlerOf(press.pressOwner))
            still->OnPointerClick(e);
    }
}

}  // namespace engine::ui
