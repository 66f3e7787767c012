#pragma once
// Runs the window inside the engine loop: in the input phase it reads SDL's events (mouse,
// touch, keys into RawInput; resizes into the screen size; focus changes; the close request, which
// asks the engine to quit), and at the end of the render phase it shows the frame.

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

class RawInput;

class WindowSystem final : public EngineSystem {
public:
    // Input: before RawInput applies what arrived. Render: after the renderer.
    static constexpr int kOrder = -2000;

    explicit WindowSystem(Engine& engine) : engine_(engine) {}
    ~WindowSystem() override;
    int Order() const override { return kOrder; }

    // Opens the window (throws std::runtime_error when it cannot) and sets the screen size.
    Window& Open(const WindowSettings& settings);
    Window* window() { return window_.get(); }
    bool focused() const { return focused_; }

    // Told when the window gains or loses focus (a phone app going to the background and back).
    std::function<void(bool focused)> onFocusChanged;
    // Told when the drawable size changes, with the new size in pixels.
    std::function<void(int width, int height)> onResized;

    void Input() override;
    void Render() override;

private:
    void HandleEvent(const SDL_Event& event, RawInput& input);
    void SetFocused(bool focused, RawInput& input);
    void RefreshSize();

    Engine& engine_;
    std::unique_ptr<Window> window_;
    bool focused_ = true;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
};

}  // namespace engine
