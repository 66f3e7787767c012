#pragma once
// Routines: functions that wait across frames, written as C++20 coroutines.
//
//   engine::Routine Blink(Light& light) {
//       light.SetOn(false);
//       co_await engine::WaitForSeconds{0.5f};      // scaled game time
//       light.SetOn(true);
//       co_await engine::WaitForFixedUpdate{};      // until the next fixed step has run
//       co_await engine::WaitUntil{[&] { return light.IsReady(); }};
//   }
//   component.StartRoutine(Blink(light));
//
// A routine runs at once up to its first co_await and is then resumed by the engine loop. It is
// owned by whoever started it (a component, or the engine itself) and stopped when the owner is
// disabled or destroyed; a stopped routine's frame is destroyed without resuming it, so code after
// a wait never runs against a dead owner.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

struct NextFrame {};           // resume in the next frame's routine phase
struct WaitForFixedUpdate {};  // resume right after the next fixed step
struct WaitForSeconds {        // scaled game time (affected by the time scale)
    float seconds;
};
struct WaitForSecondsRealtime {  // real time, whatever the time scale
    float seconds;
};
struct WaitUntil {  // checked once a frame
    std::function<bool()> condition;
};

using RoutineWait =
    std::variant<NextFrame, WaitForFixedUpdate, WaitForSeconds, WaitForSecondsRealtime, WaitUntil>;

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        template <class W>
        std::suspend_always await_transform(W w) {
            wait = RoutineWait(std::move(w));
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // For the scheduler: gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine so it can be stopped early. Stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsNull() const { return id == 0; }
};

}  // namespace engine
