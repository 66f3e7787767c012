/*
 * Collects pointer, touch and key events as they arrive and turns them into per-frame state. The
 * feeding methods only append to pending_; Input then replays the queue in order, once per frame,
 * and the getters read the result. State therefore stays constant between two Input calls, and an
 * event fed after one shows up in the next. Buttons and keys keep a held state plus down and up
 * edges that last a single frame, while touches carry a phase.
 */
#include "engine/input/RawInput.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

}  // namespace

// Applied both when a key is recorded and when it is asked for, so names match whatever their
// case.
std::string RawInput::KeyName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The phone's back key acts as Escape, the desktop's back button.
    if (lower == "ac back")
        return "escape";
    return lower;
}

// Fills what the events share; callers then set the button, touch id, flag or key that their kind
// needs.
RawInput::Event RawInput::MakeEvent(Event::Kind kind, glm::vec2 position) {
    Event e;
    e.kind = kind;
    e.position = position;
    return e;
}

// The order matters: last frame's edges, ended touches and phases are cleared before the queue is
// replayed, so that whatever is set afterwards belongs to this frame.
void RawInput::Input() {
    for (Edges& e : edges_) e = Edges{};
    keysDown_.clear();
    keysUp_.clear();
    // Fingers that ended last frame are gone; the rest stand still unless an event moves them.
    std::erase_if(touches_, [](const TouchPoint& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (TouchPoint& t : touches_) t.phase = TouchPhase::Stationary;

    for (const Event& e : pending_) {
        switch (e.kind) {
            case Event::Pointer:
                pointer_ = e.position;
                break;
            case Event::Presence:
                pointerPresent_ = e.flag;
                break;
            case Event::ButtonDown:
                // An edge needs a real change, so a second press while held adds none. A press and
                // release in one batch leave both edges set and the button not held, so a quick
                // click is still seen.
                if (!held_[e.button])
                    edges_[e.button].down = true;
                held_[e.button] = true;
                break;
            case Event::ButtonUp:
                if (held_[e.button])
                    edges_[e.button].up = true;
                held_[e.button] = false;
                break;
            case Event::TouchBegin: {
                auto it = std::find_if(touches_.begin(), touches_.end(),
                                       [&](const TouchPoint& t) { return t.id == e.touch; });
                if (it == touches_.end())
                    touches_.push_back({e.touch, e.position, TouchPhase::Began});
                break;
            }
            case Event::TouchMoveTo:
            case Event::TouchEnd:
            case Event::TouchCancel: {
                auto it = std::find_if(touches_.begin(), touches_.end(),
                                       [&](const TouchPoint& t) { return t.id == e.touch; });
                // A move or end for a finger that is not tracked is dropped.
                if (it == touches_.end())
                    break;
                it->position = e.position;
                // A finger that began this frame keeps Began until it ends.
                if (e.kind == Event::TouchEnd)
                    it->phase = TouchPhase::Ended;
                else if (e.kind == Event::TouchCancel)
                    it->phase = TouchPhase::Canceled;
                else if (it->phase != TouchPhase::Began)
                    it->phase = TouchPhase::Moved;
                break;
            }
            case Event::KeyDown:
                // Repeated presses of a held key are ignored, so GetKeyDown reports the key once
                // per press.
                if (!Contains(keysHeld_, e.key)) {
                    keysHeld_.push_back(e.key);
                    keysDown_.push_back(e.key);
                }
                break;
            case Event::KeyUp:
                if (Contains(keysHeld_, e.key)) {
                    std::erase(keysHeld_, e.key);
                    keysUp_.push_back(e.key);
                }
                break;
        }
    }
    pending_.clear();
}

bool RawInput::GetButton(PointerButton button) const {
    return held_[static_cast<int>(button)];
}
bool RawInput::GetButtonDown(PointerButton button) const {
    return edges_[static_cast<int>(button)].down;
}
bool RawInput::GetButtonUp(PointerButton button) const {
    return edges_[static_cast<int>(button)].up;
}
bool RawInput::AnyButtonHeld() const {
    return std::any_of(held_.begin(), held_.end(), [](bool held) { return held; });
}
bool RawInput::GetKey(std::string_view name) const {
    return Contains(keysHeld_, KeyName(name));
}
bool RawInput::GetKeyDown(std::string_view name) const {
    return Contains(keysDown_, KeyName(name));
}
bool RawInput::GetKeyUp(std::string_view name) const {
    return Contains(keysUp_, KeyName(name));
}

// Like the feeders below, only queues; GetButton, GetKey and the touches change at the next Input.
void RawInput::SetPointerPosition(glm::vec2 position) {
    pending_.push_back(MakeEvent(Event::Pointer, position));
}
void RawInput::SetPointerPresent(bool present) {
    Event e = MakeEvent(Event::Presence);
    e.flag = present;
    pending_.push_back(e);
}
void RawInput::PressButton(PointerButton button) {
    Event e = MakeEvent(Event::ButtonDown);
    e.button = static_cast<int>(button);
    pending_.push_back(e);
}
void RawInput::ReleaseButton(PointerButton button) {
    Event e = MakeEvent(Event::ButtonUp);
    e.button = static_cast<int>(button);
    pending_.push_back(e);
}
void RawInput::TouchDown(long long id, glm::vec2 position) {
    Event e = MakeEvent(Event::TouchBegin, position);
    e.touch = id;
    pending_.push_back(e);
}
void RawInput::TouchMove(long long id, glm::vec2 position) {
    Event e = MakeEvent(Event::TouchMoveTo, position);
    e.touch = id;
    pending_.push_back(e);
}
void RawInput::TouchUp(long long id, glm::vec2 position, bool canceled) {
    Event e = MakeEvent(canceled ? Event::TouchCancel : Event::TouchEnd, position);
    e.touch = id;
    pending_.push_back(e);
}
void RawInput::PressKey(std::string_view name) {
    Event e = MakeEvent(Event::KeyDown);
    e.key = KeyName(name);
    pending_.push_back(e);
}
void RawInput::ReleaseKey(std::string_view name) {
    Event e = MakeEvent(Event::KeyUp);
    e.key = KeyName(name);
    pending_.push_back(e);
}

// Queues releases instead of clearing the state, so the next Input reports them as ordinary up
// edges and canceled touches.
void RawInput::ReleaseAll() {
    // Buttons that are not held can be released too, since Input raises an up edge only for a held
    // one. A press still in the queue is covered as well, as its release comes after it.
    for (int b = 0; b < kPointerButtonCount; ++b) ReleaseButton(static_cast<PointerButton>(b));
    for (const TouchPoint& t : touches_) TouchUp(t.id, t.position, true);
    // Also fingers that went down since the last input phase.
    for (const Event& e : std::vector<Event>(pending_)) {
        if (e.kind == Event::TouchBegin)
            TouchUp(e.touch, e.position, true);
    }
    for (const std::string& key : keysHeld_) ReleaseKey(key);
    // Keys pressed since the last Input are not in keysHeld_ yet. A key found by both loops is
    // released twice, and the second release does nothing.
    for (const Event& e : std::vector<Event>(pending_)) {
        if (e.kind == Event::KeyDown)
            ReleaseKey(e.key);
    }
}

}  // namespace engine
