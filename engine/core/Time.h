#pragma once
// Time as the game sees it, for the frame being run. Read through the static accessors; the
// engine loop owns the values.

namespace engine {

struct TimeState {
    double time = 0.0;               // scaled game time since start (at the start of this frame)
    double unscaledTime = 0.0;       // real time since start, as the clock reports it
    float deltaTime = 0.0f;          // scaled length of this frame (fixedDeltaTime in a fixed step)
    float unscaledDeltaTime = 0.0f;  // real length of this frame
    float fixedDeltaTime = 1.0f / 60.0f;
    double fixedTime = 0.0;  // scaled time of the latest fixed step
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a longer frame (a stall) is cut to this
    int frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static double fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
};

}  // namespace engine
