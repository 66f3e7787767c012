/*
 * Counts a time down frame by frame, writing it to a linked text target and pulsing that target
 * while it runs. SetTime or StartTimer sets it going, Update does the counting, and StopTimer ends
 * it, whether called from outside or by Update at zero. The timerIsRunning flag decides whether
 * Update does anything. The label is optional: without one the countdown and its callbacks work
 * the same.
 */
#include "kit/utils/Timer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "kit/format/Countdown.h"

namespace Orvane::Tools {

static const engine::ComponentRegistration<Timer> registration(
    "Timer", [](Timer& timer, const engine::FieldReader& fields) {
        timer.timeRemaining = fields.Float("timeRemaining", 60.0f);
        fields.Link("timerText", timer.timerText);
    });

void Timer::SetTime(float time, bool start) {
    // The new time is stored and shown before the start, so a timerStart handler already sees it.
    timeRemaining = time;
    ShowTime();
    if (start)
        StartTimer();
}

void Timer::StartTimer() {
    tweenTimer.Kill(true);
    if (VeskKit::Utils::TextTarget* label = timerText.Get()) {
        // A punch of a tenth of the scale and back, once a second.
        tweenTimer = engine::Tweens::PunchScale(label->transform(), glm::vec3(0.1f), 1.0f, 0, 0.0f)
                         .SetRelative()
                         .SetEase(engine::Ease::OutBack)
                         .SetLoops(-1);
    }
    // The flag is set before the callback, so a handler that calls StopTimer leaves the timer
    // stopped.
    timerIsRunning = true;
    if (timerStart)
        timerStart();
}

void Timer::StopTimer() {
    // The pulse goes first: completing it writes its own end scale, and the label must end at 1.
    tweenTimer.Kill(true);
    if (VeskKit::Utils::TextTarget* label = timerText.Get()) {
        label->transform().SetLocalScale(glm::vec3(1.0f));
    }
    timerIsRunning = false;
}

void Timer::ResetTimer() {
    timeRemaining = 60.0f;
    timerIsRunning = false;
}

void Timer::Update() {
    if (!timerIsRunning)
        return;
    // The test comes before the step, so the end is noticed one frame late: with 0.01 left and a
    // 0.016 frame, timerTick gets -0.006 and the next frame completes.
    if (timeRemaining <= 0.0f) {
        // Stopping comes before timerComplete, so a handler may start a new countdown without
        // having it stopped again here.
        StopTimer();
        if (timerComplete)
            timerComplete();
        return;
    }
    timeRemaining -= engine::Time::deltaTime();
    if (timerTick)
        timerTick(timeRemaining);
    ShowTime();
}

void Timer::ShowTime() {
    VeskKit::Utils::TextTarget* label = timerText.Get();
    if (!label)
        return;
    label->SetText(VeskKit::Format::MinutesSecondsText(timeRemaining));
}

}  // namespace Orvane::Tools
