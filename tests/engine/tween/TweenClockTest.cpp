// The tween state machine driven with explicit frame lengths through a manager of its own, no
// engine loop: delays, loops, kills, rewinds and handles.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::UpdateType;
namespace Tweens = engine::Tweens;

// Plays single tweens through a manager with frame lengths picked so that each expected value can
// be worked out by hand. Most tests change one number held by the fixture through a linear tween,
// and count completions, finished cycles and updates in the fixture's counters. Both clocks get
// the same step unless a test updates the manager directly to set them apart. A tween reads its
// start when it begins to move, so what the number holds at that moment matters, not what it held
// when the tween was made.
class TweenClockTest : public ::testing::Test {
protected:
    // `frames` frames of `seconds` each, on both the scaled and the real clock.
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) manager.Update(seconds, seconds);
    }
    // A linear tween of `value` to `end`.
    Tween Value(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    engine::LogCapture log;  // keeps warnings off the console; tests check them where they matter
    // The calls that make tweens take no manager, yet their tweens advance when this one is
    // updated.
    engine::TweenManager manager;
    float value = 0.0f;
    int completes = 0;
    int steps = 0;
    int updates = 0;
};

TEST_F(TweenClockTest, PlaysToItsEndExactlyAndCompletesOnce) {
    value = 0.1f;
    Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 0.3f, 1.0f)
                  .OnComplete([this] { ++completes; })
                  .OnUpdate([this] { ++updates; });
    EXPECT_EQ(value, 0.1f) << "nothing moves before the first frame";
    Step(0.5f);
    // Out-quad at half time gives 1 - 0.5 * 0.5 = 0.75, so the value is 0.1 + 0.15 = 0.25.
    EXPECT_NEAR(value, 0.1f + 0.2f * 0.75f, 1e-6f)
        << "out-quad by default: 3/4 of the way at half time";
    Step(0.25f, 2);
    EXPECT_EQ(value, 0.3f) << "lands exactly on the end, whatever rounding 0.1 + 0.2 gives";
    EXPECT_EQ(completes, 1);
    // One update came from the half-second frame and two from the quarter-second ones; the frame
    // that completes the tween counts as well.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(t.IsActive()) << "killed on completion by default";
    Step(0.25f, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(updates, 3);
}

TEST_F(TweenClockTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Value(10.0f, 1.0f).SetDelay(0.5f);
    Step(0.25f);
    EXPECT_EQ(value, 0.0f);
    value = 4.0f;  // moved by something else while the tween waits
    // The delay runs out exactly at the end of this frame, so the start is read as 4 with no time
    // left over to move.
    Step(0.25f);
    EXPECT_EQ(value, 4.0f);
    // From 4 to 10, half way is 7. A start read when the tween was made would have given 5.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f) << "half way from where it stood when the delay ended";
}

TEST_F(TweenClockTest, LoopTypes) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> everyHalfSecond;
    };
    // A frame that lands on the seam between two cycles shows the new cycle's start, so Restart
    // gives 0 at 1 s and 2 s and shows 10 only at its very end. Incremental begins each cycle
    // where the last one ended: 0 to 10, 10 to 20, 20 to 30.
    const Case cases[] = {
        {LoopType::Restart, 3, {5, 0, 5, 0, 5, 10}},
        {LoopType::Yoyo, 2, {5, 10, 5, 0}},
        {LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The value and the counters carry over between cases. Incremental, for one, expects to
        // begin at 0.
        value = 0.0f;
        completes = steps = 0;
        Tween t = Value(10.0f, 1.0f)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([this] { ++steps; })
                      .OnComplete([this] { ++completes; });
        std::vector<float> seen;
        for (size_t i = 0; i < c.everyHalfSecond.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.everyHalfSecond);
        // The last cycle counts as a step too, so there are as many steps as loops.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenClockTest, AYoyoLoopReturnsExactlyToItsStart) {
    for (Ease ease : {Ease::OutBack, Ease::InOutSine, Ease::OutElastic, Ease::InBounce}) {
        value = 0.37f;
        Value(1.21f, 0.3f).SetRelative().SetEase(ease).SetLoops(2, LoopType::Yoyo);
        // Two cycles of 0.3 s take 36 frames and 40 are run. The value goes out to 0.37 + 1.21 =
        // 1.58 and comes back, and the comparison allows no rounding error at all.
        Step(1.0f / 60.0f, 40);
        EXPECT_EQ(value, 0.37f) << engine::EaseName(ease);
    }
}

TEST_F(TweenClockTest, AnEndlessLoopNeverCompletesUntilToldAndThenEndsItsCycle) {
    Tween t = Value(10.0f, 1.0f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([this] { ++steps; })
                  .OnComplete([this] { ++completes; });
    // 105 frames of 0.1 s make 10.5 s: ten whole cycles and half of the eleventh. Odd cycles run
    // forwards, so the value is about 5, with a tolerance because sums of 0.1 are rounded.
    Step(0.1f, 105);
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(value, 5.0f, 1e-3f) << "cycle 11 runs forwards again, half way";
    t.Complete();
    EXPECT_EQ(value, 10.0f) << "the cycle under way is played to its end";
    EXPECT_EQ(steps, 11);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenClockTest, ClocksScalesAndRelativeEnds) {
    float scaled = 0.0f;
    float real = 0.0f;
    float fast = 0.0f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Real);
    Tweens::To([&] { return fast; }, [&](float v) { fast = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateType::Real)
        .SetTimeScale(2.0f);
    // The relative end is added to this starting 3, giving 3 + 2 = 5.
    value = 3.0f;
    Value(2.0f, 1.0f).SetRelative().SetUpdate(UpdateType::Real);

    manager.Update(0.0f, 0.25f);  // the game is paused; real time goes on
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(real, 0.25f);
    EXPECT_EQ(fast, 0.5f);
    // The tween at double speed has now had 2 s for a duration of 1 s and stays on its end.
    manager.Update(0.0f, 0.75f);
    EXPECT_EQ(real, 1.0f);
    EXPECT_EQ(fast, 1.0f);
    EXPECT_EQ(value, 5.0f) << "relative: the end is an offset from the start";
    // Only the scaled clock moves here, and it begins from zero: none of the real time above was
    // credited to the scaled tween.
    manager.Update(0.5f, 0.0f);
    EXPECT_EQ(scaled, 0.5f);
}

TEST_F(TweenClockTest, AKilledTweenNeverCallsBackOrWritesAgain) {
    auto counting = [this](Tween t) {
        return t.OnComplete([this] { ++completes; })
            .OnStepComplete([this] { ++steps; })
            .OnUpdate([this] { ++updates; });
    };
    // Killed between frames.
    Tween plain = counting(Value(10.0f, 1.0f));
    Step(0.5f);
    const float frozen = value;
    const int updatesBefore = updates;
    plain.Kill();
    Step(0.5f, 3);
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_FALSE(plain.IsActive());

    // Killed by its own update, in the frame that would also have completed it.
    updates = 0;
    // The handle has to exist before the lambda that captures it. It is filled in by the
    // assignment, before any frame can run the callback.
    Tween self;
    self = Value(10.0f, 0.1f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    self.OnComplete([this] { ++completes; }).OnStepComplete([this] { ++steps; });
    // The first frame is longer than the whole tween, so the update and the completion fall due
    // together. The update callback runs first, and its kill cancels the completion.
    Step(0.5f, 2);
    EXPECT_EQ(updates, 1);

    // Killed by another tween's callback earlier in the same frame.
    int calls = 0;
    Tween victim;
    // Made before its victim, and so run first when both are due in the same frame. The victim's
    // handle is still empty here and is assigned before the next frame.
    Tweens::DelayedCall(0.5f, [&] { victim.Kill(); });
    victim = Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Step(0.5f, 2);
    EXPECT_EQ(calls, 0) << "due in the same frame as its killer, which runs first";

    // A delayed call killed before it is due.
    Tween pending = Tweens::DelayedCall(1.0f, [&] { ++calls; });
    Step(0.5f);
    pending.Kill();
    // This frame runs past the moment the call was due, from 0.5 to 1.5 s.
    Step(1.0f);
    EXPECT_EQ(calls, 0);
    // These two counters are not cleared between the parts above, so a single zero covers every
    // kill in the test.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(steps, 0);
}

TEST_F(TweenClockTest, KillCompletingPlaysToTheEndFirst) {
    Tween t = Value(10.0f, 1.0f).OnComplete([this] { ++completes; });
    Step(0.25f);
    // No frame passes between this call and the checks: the end value is written and the
    // completion callback run inside Kill itself.
    t.Kill(true);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Step(1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenClockTest, AnOldHandleNeverReachesTheTweenThatReusedItsSlot) {
    Tween old = Value(1.0f, 0.1f);
    Step(0.5f);  // completes, killed, freed
    Tween fresh = Value(2.0f, 1.0f);
    // Both handles name the same slot, so the slot number alone cannot tell them apart. The old
    // handle must still be recognised as stale, or its Kill and Complete would hit the new tween.
    ASSERT_EQ(old.Id().slot, fresh.Id().slot) << "the slot is reused";
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    Step(0.5f);
    // The first tween left the value at 1, so half way to 2 is 1.5.
    EXPECT_FLOAT_EQ(value, 1.5f);
    EXPECT_FALSE(Tween().IsActive()) << "a default handle is nothing";
    Tween().Kill();
}

TEST_F(TweenClockTest, RewindRestartAndCompleteWithoutAutoKill) {
    Tween t = Value(10.0f, 1.0f).SetAutoKill(false).OnComplete([this] { ++completes; });
    Step(0.5f);
    // Rewinding puts the start value back at once and also stops the tween, which then needs
    // Restart before it moves again.
    t.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    Step(0.5f);
    EXPECT_EQ(value, 0.0f) << "a rewound tween waits";
    t.Restart();
    Step(0.25f);
    EXPECT_EQ(value, 2.5f);
    t.Complete();
    EXPECT_EQ(value, 10.0f);
    EXPECT_TRUE(t.IsActive()) << "kept for later: auto-kill is off";
    EXPECT_TRUE(t.IsComplete());
    // Works on a finished tween only because auto-kill is off. The start value is written
    // immediately, before any frame.
    t.Restart();
    EXPECT_EQ(value, 0.0f);
    Step(0.5f, 2);
    EXPECT_EQ(value, 10.0f);
    // One completion came from the Complete call and one from playing to the end after the
    // restart.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenClockTest, RestartingFromOnCompleteKeepsTheTweenAlive) {
    Tween t;
    // The callback runs before auto-kill takes effect, so a restart inside it keeps the tween. The
    // third completion does not restart, and the tween is then killed as usual.
    t = Value(10.0f, 0.5f).OnComplete([&] {
        if (++completes < 3)
            t.Restart();
    });
    // One frame is one full play, so the completions fall in frames 1, 2 and 3, with two frames to
    // spare in which a fourth would show.
    Step(0.5f, 5);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenClockTest, ATweenMadeByACallbackStartsCountingTheFrameAfter) {
    int frame = 0;
    int calledAt = 0;
    Tweens::DelayedCall(0.25f, [&] { Tweens::DelayedCall(0.5f, [&] { calledAt = frame; }); });
    for (frame = 1; frame <= 6; ++frame) Step(0.25f);
    // If the rest of frame 1 were credited to the new call, it would already be due in frame 2.
    EXPECT_EQ(calledAt, 3) << "made in frame 1, due 0.5 s later: frame 3";
}

TEST_F(TweenClockTest, InstantTweensAndEmptyEndlessLoopsDoNotHang) {
    Value(10.0f, 0.0f).OnComplete([this] { ++completes; });
    Value(10.0f, -3.0f);  // a negative duration counts as none
    // A cycle of zero length could repeat without end inside one frame, so progress is limited to
    // one cycle per frame. The two steps below make 1 + 4 = 5 frames.
    Tweens::Sequence().SetLoops(-1).OnStepComplete([this] { ++steps; });
    Step(0.25f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(completes, 1);
    Step(0.25f, 4);
    EXPECT_EQ(steps, 5) << "an empty endless sequence completes one cycle per frame";
}

TEST_F(TweenClockTest, KillByTarget) {
    // Only the addresses of these two matter, as tags to find tweens by; their values are not
    // used.
    int a = 0;
    int b = 0;
    Tween a1 = Value(1.0f, 1.0f).SetTarget(&a);
    Tween a2 = Tweens::DelayedCall(1.0f, [] {}).SetTarget(&a);
    Tween b1 = Value(1.0f, 1.0f).SetTarget(&b).OnComplete([this] { ++completes; });
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::Kill(&a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(b1.IsActive());
    // With completion asked for, the tween is finished before it goes, which is why its callback
    // is counted.
    EXPECT_EQ(Tweens::Kill(&b, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenClockTest, TimingIsFixedOnceATweenHasStarted) {
    Tween t = Value(10.0f, 1.0f);
    Step(0.5f);
    t.SetLoops(3).SetDelay(1.0f).SetRelative();
    EXPECT_TRUE(log.Contains("SetLoops ignored"));
    EXPECT_TRUE(log.Contains("SetDelay ignored"));
    EXPECT_TRUE(log.Contains("SetRelative ignored"));
    // Reaches 1 s in total. An accepted delay would have kept the value short of 10, and accepted
    // loops would have left the tween active.
    Step(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
