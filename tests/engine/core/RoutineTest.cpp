/*
 * Checks when coroutines owned by a component start, wait, resume and stop. Each routine writes to
 * variables of its test through references, so those must outlive it. The tests advance the engine
 * by frames or seconds and look at what was written; a time still at -1 means the routine never
 * got past its wait.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Routine;
using engine::Time;

// Has no behaviour; it exists to own routines.
class Waiter : public Component {};

class RoutineTest : public testing_support::EngineFixture {
protected:
    Waiter& waiter = GameObject::Create("waiter").AddComponent<Waiter>();
};

Routine WaitReal(float seconds, double& resumedAt) {
    co_await engine::WaitForSecondsRealtime{seconds};
    resumedAt = Time::unscaledTime();
}

// Waits in scaled time but notes unscaled time, so both waits can be compared on one clock.
Routine WaitScaled(float seconds, double& resumedAt) {
    co_await engine::WaitForSeconds{seconds};
    resumedAt = Time::unscaledTime();
}

TEST_F(RoutineTest, RealSecondsIgnoreTheTimeScaleAndScaledSecondsFollowIt) {
    Time::SetTimeScale(0.25f);
    double real = -1;
    double scaled = -1;
    waiter.StartRoutine(WaitReal(1.5f, real));
    waiter.StartRoutine(WaitScaled(1.5f, scaled));
    RunSeconds(1.45);
    EXPECT_LT(real, 0);
    RunSeconds(0.1);
    // A routine resumes on a frame, so it may be up to one frame of 1/60 second late.
    EXPECT_NEAR(real, 1.5, 1.0 / 60.0 + 1e-9);
    EXPECT_LT(scaled, 0) << "1.5 scaled seconds take 6 real seconds at a quarter speed";
    // Brings the total to 1.45 + 0.1 + 4.5 = 6.05 real seconds, just past 1.5 / 0.25 = 6.
    RunSeconds(4.5);
    EXPECT_NEAR(scaled, 6.0, 1.0 / 60.0 + 1e-9);
}

Routine Steps(std::vector<std::string>& log, bool& flag) {
    log.push_back("start");
    co_await engine::NextFrame{};
    log.push_back("frame " + std::to_string(Time::frameCount()));
    co_await engine::WaitForFixedUpdate{};
    log.push_back("fixed");
    co_await engine::WaitUntil{[&flag] {
        return flag;
    }};
    log.push_back("flag");
}

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnceThenResumesFromTheLoop) {
    std::vector<std::string> log;
    bool flag = false;
    RunFrames(1);
    waiter.StartRoutine(Steps(log, flag));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    RunFrames(3);
    // One frame ran before the start, so the first resume falls in frame 2. The routine then stays
    // at WaitUntil while the flag is false.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "frame 2", "fixed"}));
    flag = true;
    RunFrames(1);
    EXPECT_EQ(log.back(), "flag");
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, StopsWhenItsComponentIsDisabledOrDestroyed) {
    double resumed = -1;
    waiter.StartRoutine(WaitReal(0.1f, resumed));
    waiter.SetEnabled(false);
    RunSeconds(0.5);
    EXPECT_LT(resumed, 0);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);

    // Enabling again must not revive the stopped routine, so a new one is started for the destroy
    // case.
    waiter.SetEnabled(true);
    waiter.StartRoutine(WaitReal(0.1f, resumed));
    engine::Destroy(&waiter.gameObject());
    RunSeconds(0.5);
    EXPECT_LT(resumed, 0);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, InactiveComponentCannotStartOne) {
    double resumed = -1;
    waiter.gameObject().SetActive(false);
    EXPECT_TRUE(waiter.StartRoutine(WaitReal(0.0f, resumed)).IsNull());
    RunFrames(2);
    EXPECT_LT(resumed, 0);
}

}  // namespace
