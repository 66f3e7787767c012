#pragma once
// A countdown shown on a label as minutes and seconds, pulsing while it runs (the boss levels'
// timer).
//
//   idle --StartTimer--> running --StopTimer, or the time is up--> idle
//
// While running, each frame takes the frame time off timeRemaining, reports it to timerTick and
// shows it. The frame in which the time crosses zero shows "00:00"; the next frame stops the timer
// and calls timerComplete, once. While idle the label keeps its last text.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "kit/utils/TextTarget.h"

namespace Orvane::Tools {

class Timer : public engine::Component {
public:
    float timeRemaining = 60.0f;
    bool timerIsRunning = false;
    engine::Handle<VeskKit::Utils::TextTarget> timerText;
    std::function<void()> timerStart;
    std::function<void()> timerComplete;
    std::function<void(float)> timerTick;  // the remaining seconds, after each frame's step
    engine::Tween tweenTimer;              // the label's pulse while running

    // Sets the time and shows it; starts the countdown when `start`.
    void SetTime(float time, bool start);
    // Starts the label's pulse, runs, then calls timerStart. A pulse already running is first
    // played to its end (the scale it started from), so restarting never leaves the label
    // bigger than it was.
    void StartTimer();
    // Ends the pulse (completing it), puts the label back to scale 1 and stops.
    void StopTimer();
    // Back to 60 seconds and idle; the label is left as it is.
    void ResetTimer();

    void Update() override;

private:
    // The label text for the remaining time: "{0:00}:{1:00}" minutes and seconds, rounded to
    // whole seconds as every countdown is (kit/format/Countdown.h).
    void ShowTime();
};

}  // namespace Orvane::Tools
