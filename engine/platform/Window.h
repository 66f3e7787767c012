#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context (portrait by default,
// resizable, high-DPI aware, vsync where the driver allows it). SDL headers stay inside the .cpp.

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Knotfall";
    int width = 540;  // window size in screen units (pixels on a display without scaling)
    int height = 1170;
    bool vsync = true;
};

class Window {
public:
    // Opens the window and makes its GL context current; throws std::runtime_error with SDL's
    // reason when there is no display or no suitable GL.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size in pixels of what is drawn (larger than the window size on high-DPI displays).
    glm::ivec2 drawableSize() const;
    glm::ivec2 windowSize() const;
    // Shows what was drawn this frame.
    void Present();
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
