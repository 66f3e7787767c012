#pragma once
// Runs the window inside the engine loop: in the input phase it reads SDL's events (mouse,
// touch, keys into RawInput; resizes into the screen size; focus changes; the close request, which
// asks the engine to quit), and once everything has drawn, WindowPresenter shows the frame.

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"

union SDL_Event;

namespace engine {

class RawInput;

class WindowSystem final : public EngineSystem {
public:
    // Before RawInput applies what arrived.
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

// Shows the window's frame: the last system of the render phase, after the renderer and anything
// else that draws. Made by WindowSystem::Open.
class WindowPresenter final : public EngineSystem {
public:
    static constexpr int kOrder = 1 << 20;

    explicit WindowPresenter(Engine& engine) : engine_(engine) {}
    int Order() const override { return kOrder; }
    void Render() override;

private:
    Engine& engine_;
};

}  // namespace engine
