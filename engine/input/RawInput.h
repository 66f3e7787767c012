#pragma once
// The raw input of one frame: the pointer (mouse) with its buttons, touch points and keys, fed by
// the window from SDL events or set by code in headless runs (tests, scripts). The touch-input
// layer builds fingers, picking and dragging on top of it.
//
// Changes arrive between frames and take effect together at the start of the next frame's input
// phase (this system runs before the systems that read it), so "pressed this frame" means the
// same thing to every reader within a frame. Positions are screen pixels from the top-left
// corner, y down.

#include <array>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };
inline constexpr int kPointerButtonCount = 3;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchPoint {
    long long id = 0;  // stable while the finger stays down
    glm::vec2 position{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

class RawInput final : public EngineSystem {
public:
    // Before every system that reads input.
    static constexpr int kOrder = -1000;
    int Order() const override { return kOrder; }
    void Input() override;

    // --- Reading (state of the current frame) ---
    glm::vec2 pointerPosition() const { return pointer_; }
    // The pointer is over the window (a mouse that left it, or a touch-only device: false).
    bool pointerPresent() const { return pointerPresent_; }
    bool GetButton(PointerButton button) const;
    bool GetButtonDown(PointerButton button) const;
    bool GetButtonUp(PointerButton button) const;
    bool AnyButtonHeld() const;
    // Fingers on the screen this frame, including those that ended this frame (phase Ended or
    // Canceled), in the order they went down.
    const std::vector<TouchPoint>& touches() const { return touches_; }
    // Keys by their SDL names ("Tab", "Escape", "Space", "A", "Return"), any letter case. The
    // phone's back key reads as "Escape".
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;

    // --- Feeding (from the window or from code; seen from the next frame on) ---
    void SetPointerPosition(glm::vec2 position);
    void SetPointerPresent(bool present);
    void PressButton(PointerButton button);
    void ReleaseButton(PointerButton button);
    void TouchDown(long long id, glm::vec2 position);
    void TouchMove(long long id, glm::vec2 position);
    void TouchUp(long long id, glm::vec2 position, bool canceled = false);
    void PressKey(std::string_view name);
    void ReleaseKey(std::string_view name);
    // Lets go of everything held (the window lost focus: no key or finger stays stuck down).
    void ReleaseAll();

private:
    struct Edges {
        bool down = false;
        bool up = false;
    };
    static std::string KeyName(std::string_view name);

    // Current frame.
    glm::vec2 pointer_{0.0f};
    bool pointerPresent_ = false;
    std::array<bool, kPointerButtonCount> held_{};
    std::array<Edges, kPointerButtonCount> edges_{};
    std::vector<TouchPoint> touches_;
    std::vector<std::string> keysHeld_;
    std::vector<std::string> keysDown_;
    std::vector<std::string> keysUp_;

    // Arrived since the last input phase, in order.
    struct Event {
        enum Kind {
            Pointer,
            Presence,
            ButtonDown,
            ButtonUp,
            TouchBegin,
            TouchMoveTo,
            TouchEnd,
            TouchCancel,
            KeyDown,
            KeyUp
        };
        Kind kind = Pointer;
        glm::vec2 position{0.0f};
        int button = 0;
        long long touch = 0;
        bool flag = false;
        std::string key;
    };
    static Event MakeEvent(Event::Kind kind, glm::vec2 position = glm::vec2(0.0f));
    std::vector<Event> pending_;
};

}  // namespace engine
