#include "engine/ui/UiInput.h"

#include <algorithm>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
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

PointerHandler* UiInput::HandlerOf(const Handle<Component>& owner) {
    Component* c = owner.Get();
    return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

bool UiInput::OverOwner(const Handle<Component>& owner, glm::vec2 position) const {
    const Component* c = owner.Get();
    const auto* rt = c ? c->GetComponent<RectTransform>() : nullptr;
    return rt && rt->ContainsScreenPoint(position);
}

void UiInput::Process(const std::vector<Finger>& fingers) {
    for (const Finger& f : fingers) {
        if (f.IsHover())
            continue;
        if (f.Down()) {
            Down(f.index, f.screenPosition);
        } else if (f.screenPosition != f.lastScreenPosition) {
            Move(f.index, f.screenPosition);
        }
        if (f.Up())
            Up(f.index, f.screenPosition);
    }
}

void UiInput::Down(int finger, glm::vec2 position) {
    if (presses_.count(finger))
        Up(finger, position);
    Graphic* hit = system_.Raycast(position);
    if (!hit)
        return;
    Press press;
    press.hit = &hit->gameObject();
    press.start = press.last = position;
    const Canvas* canvas = hit->rectTransform().canvas();
    press.thresholdPixels = dragThreshold * (canvas ? canvas->scaleFactor() : 1.0f);
    press.pressOwner = FindOwner(hit->gameObject(), TakesPress);
    presses_[finger] = press;
    if (PointerHandler* handler = HandlerOf(press.pressOwner))
        handler->OnPointerDown({finger, position, glm::vec2(0.0f), position, true});
}

void UiInput::Move(int finger, glm::vec2 position) {
    auto it = presses_.find(finger);
    if (it == presses_.end())
        return;
    Press& press = it->second;
    PointerEvent e{finger, position, position - press.last, press.start, false};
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
    if (!hit || glm::length(moved) <= press.thresholdPixels)
        return;
    Component* dragOwner =
        FindOwner(*hit, [moved](const PointerHandler& h) { return h.TakesDrag(moved); });
    if (!dragOwner)
        return;
    press.dragging = true;
    press.dragOwner = dragOwner;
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

void UiInput::Up(int finger, glm::vec2 position) {
    auto it = presses_.find(finger);
    if (it == presses_.end())
        return;
    const Press press = it->second;
    presses_.erase(it);
    PointerEvent e{finger, position, position - press.last, press.start,
                   OverOwner(press.pressOwner, position)};
    if (press.dragging) {
        if (PointerHandler* drag = HandlerOf(press.dragOwner))
            drag->OnEndDrag(e);
    }
    PointerHandler* handler = HandlerOf(press.pressOwner);
    if (!handler)
        return;
    handler->OnPointerUp(e);
    if (!press.clickable)
        return;
    // A click needs the finger to lift over the control that took the press.
    Graphic* hit = system_.Raycast(position);
    Component* under = hit ? FindOwner(hit->gameObject(), TakesPress) : nullptr;
    if (under == press.pressOwner.Get()) {
        if (PointerHandler* still = HandlerOf(press.pressOwner))
            still->OnPointerClick(e);
    }
}

}  // namespace engine::ui
