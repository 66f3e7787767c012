#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
const TimeState& state() {
    return Engine::Current().time();
}
}  // namespace

// Inside a fixed step, game time and frame length are those of the step, so that code run from
// FixedUpdate sees a steady clock.
double Time::time() {
    return state().inFixedStep ? state().fixedTime : state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
float Time::deltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f)
        Engine::Current().time().fixedDeltaTime = seconds;
}
double Time::fixedTime() {
    return state().fixedTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    Engine::Current().time().timeScale = scale < 0.0f ? 0.0f : scale;
}
int Time::frameCount() {
    return state().frameCount;
}

}  // namespace engine
