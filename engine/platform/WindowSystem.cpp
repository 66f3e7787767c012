/*
 * Carries SDL's events into the engine. The input phase drains the queue, passing events on as
 * RawInput calls, focus changes or a quit, and then picks up any new drawable size. Until Open has
 * made a window, that phase does nothing. The drawable size cached by RefreshSize serves both to
 * notice a resize and to scale mouse and touch positions.
 */
#include "engine/platform/WindowSystem.h"

#include <SDL.h>

#include "engine/input/RawInput.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The result counts only when known comes back true; Left is just a filler for other buttons.
PointerButton ButtonOf(uint8_t sdlButton, bool& known) {
    known = true;
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            known = false;
            return PointerButton::Left;
    }
}

// Folds both ids into one, the same for a finger's down, move and up. Finger 1 on device 2 gives
// 2000007, and on device 3 it gives 3000010.
long long TouchId(SDL_TouchID device, SDL_FingerID finger) {
    return static_cast<long long>(device) * 1000003LL + static_cast<long long>(finger);
}

}  // namespace

WindowSystem::~WindowSystem() = default;

Window& WindowSystem::Open(const WindowSettings& settings) {
    window_ = std::make_unique<Window>(settings);
    // Needs window_ to be set. It gives Screen its size before the first input phase, and calls
    // onResized if that is already assigned.
    RefreshSize();
    engine_.System<WindowPresenter>();
    return *window_;
}

void WindowSystem::RefreshSize() {
    const glm::ivec2 size = window_->drawableSize();
    if (size.x == drawableWidth_ && size.y == drawableHeight_)
        return;
    // Stored before anyone is told, so a callback that leads back here finds no change and
    // returns.
    drawableWidth_ = size.x;
    drawableHeight_ = size.y;
    Screen::SetSize(size.x, size.y);
    if (onResized)
        onResized(size.x, size.y);
}

void WindowSystem::SetFocused(bool focused, RawInput& input) {
    // Minimising can bring both a minimised and a focus-lost event. The second stops here, so the
    // release, the callback and the pause happen once.
    if (focused == focused_)
        return;
    focused_ = focused;
    // Nothing stays held while the window is away (its release would never arrive).
    if (!focused)
        input.ReleaseAll();
    if (onFocusChanged)
        onFocusChanged(focused);
    // Comes last, so onFocusChanged has run before the engine is paused or resumed.
    engine_.SetApplicationPaused(!focused);
}

void WindowSystem::Input() {
    if (!window_)
        return;
    RawInput& input = engine_.System<RawInput>();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, input);
    // Polled after each drain instead of reacting to size events; it costs little when nothing
    // changed.
    RefreshSize();
}

void WindowSystem::HandleEvent(const SDL_Event& event, RawInput& input) {
    // Mouse positions come in window units; the game works in drawable pixels.
    const glm::ivec2 windowSize = window_->windowSize();
    // A window 540 units wide with 1080 drawable pixels gives a scale of 2, so a mouse x of 100
    // becomes 200. The floor of 1 avoids dividing by zero.
    const glm::vec2 scale(
        static_cast<float>(drawableWidth_) / static_cast<float>(std::max(windowSize.x, 1)),
        static_cast<float>(drawableHeight_) / static_cast<float>(std::max(windowSize.y, 1)));
    switch (event.type) {
        case SDL_QUIT:
            engine_.Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetFocused(false, input);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetFocused(true, input);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    SetFocused(false, input);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    SetFocused(true, input);
                    break;
                case SDL_WINDOWEVENT_ENTER:
                    input.SetPointerPresent(true);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    input.SetPointerPresent(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    engine_.Quit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEMOTION:
            // Skips mouse events that SDL derives from touches; the finger events below already
            // cover them.
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            input.SetPointerPresent(true);
            input.SetPointerPosition(
                glm::vec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)) *
                scale);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID)
                break;
            bool known = false;
            const PointerButton button = ButtonOf(event.button.button, known);
            if (!known)
                break;
            // Set before the press or release, so that the button acts where the click happened
            // even if no motion event came first.
            input.SetPointerPosition(
                glm::vec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)) *
                scale);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PressButton(button);
            else
                input.ReleaseButton(button);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL reports fingers as fractions of the window, so the mouse scale does not apply:
            // 0.5 across 1080 pixels is 540.
            const glm::vec2 position(event.tfinger.x * static_cast<float>(drawableWidth_),
                                     event.tfinger.y * static_cast<float>(drawableHeight_));
            const long long id = TouchId(event.tfinger.touchId, event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                input.TouchDown(id, position);
            else if (event.type == SDL_FINGERMOTION)
                input.TouchMove(id, position);
            else
                input.TouchUp(id, position);
            break;
        }
        case SDL_KEYDOWN:
            // SDL repeats key-down while a key is held; only the first one counts as a press.
            if (!event.key.repeat)
                input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            input.ReleaseKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        default:
            break;
    }
}

// Drawing has to be finished by now, since the swap shows the back buffer as it stands.
void WindowPresenter::Render() {
    if (Window* window = engine_.System<WindowSystem>().window())
        window->Present();
}

}  // namespace engine
