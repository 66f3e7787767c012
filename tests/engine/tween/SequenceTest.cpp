// Sequences driven with explicit frame lengths through a manager of their own.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
namespace Tweens = engine::Tweens;

// Plays sequences one frame at a time by passing chosen frame lengths to the manager, so a test
// decides which moments share a frame and which do not. The tests build a timeline from tweens,
// gaps and callbacks, then step through it and compare what was recorded. Two records are shared:
// the number that tweens write, and a list of callback names with their times. The clock moves on
// before the manager is updated, so a callback notes the end of the frame it ran in. The sequence
// calls name no manager, yet what they create advances when the fixture's manager is updated.
class SequenceTest : public ::testing::Test {
protected:
    void Step(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now += seconds;
            manager.Update(seconds, seconds);
        }
    }
    // The start value is not given here: the tween gets it from the first lambda when it begins.
    // Linear easing keeps the expected numbers simple, since half the duration is half the way.
    Tween Value(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // A callback that notes its name and the time it ran at.
    std::function<void()> Mark(std::string name) {
        // The name is copied into the lambda because the callback runs long after Mark has
        // returned.
        return [this, name] {
            events.emplace_back(name, now);
        };
    }
    Tween Wait(float seconds, std::string name) {
        return Tweens::DelayedCall(seconds, Mark(std::move(name)));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : events) names.push_back(e.first);
        return names;
    }

    engine::LogCapture log;
    engine::TweenManager manager;
    double now = 0.0;
    float value = 0.0f;
    std::vector<std::pair<std::string, double>> events;
};

TEST_F(SequenceTest, ItemsRunAtTheirPlacesOnTheTimelineInTimeOrder) {
    auto build = [this] {
        return Tweens::Sequence()
            .Append(Wait(1.0f, "A"))          // 0 to 1
            .Join(Wait(0.5f, "B"))            // 0 to 0.5, beside A
            .AppendInterval(0.5f)             // the timeline now ends at 1.5
            .AppendCallback(Mark("c1"))       // at 1.5
            .Insert(0.25f, Wait(0.25f, "C"))  // 0.25 to 0.5
            .InsertCallback(0.125f, Mark("c0"))
            .PrependInterval(1.0f)    // everything so far one second later
            .Append(Wait(0.5f, "D"))  // 2.5 to 3
            .OnComplete(Mark("done"));
    };
    const Sequence seq = build();
    // The first second and the gap reach 1.5, the prepended second moves that to 2.5, and D adds
    // 0.5. B, C and the callbacks lie inside that span and add nothing.
    EXPECT_EQ(seq.Duration(), 3.0f);
    // 64 frames of 1/16 s make 4 s, a second more than the timeline. Sums of 1/16 have no rounding
    // in binary, so the times below can be compared for equality; c0, for example, falls on frame
    // 18, at 1.125.
    Step(0.0625f, 64);
    // The places given while building are shifted by the prepended second: c0 moves from 0.125 to
    // 1.125, c1 from 1.5 to 2.5. A delayed call notes the end of its span, so C, which covers 1.25
    // to 1.5, appears at 1.5.
    const std::vector<std::pair<std::string, double>> expected = {
        {"c0", 1.125}, {"B", 1.5}, {"C", 1.5}, {"A", 2.0}, {"c1", 2.5}, {"D", 3.0}, {"done", 3.0}};
    EXPECT_EQ(events, expected);

    // One long frame crossing the whole timeline runs everything in the same order.
    events.clear();
    build();
    // Only names are compared this time, since every callback in this single frame notes the same
    // time, 14.
    Step(10.0f);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c0", "B", "C", "A", "c1", "D", "done"}));
}

TEST_F(SequenceTest, NestedTweensStartFromWhereTheLastLeftAndUnwindOnLoops) {
    struct Case {
        LoopType type;
        std::vector<float> everyHalfSecond;
    };
    // Each pass lasts two seconds. With Restart, the sample at 2 s already shows the start of the
    // second pass, 0 and not 20, while the last sample stays on the end. With Yoyo the turn at 2 s
    // shows 20, and both tweens are then undone in reverse order.
    const Case cases[] = {
        {LoopType::Restart, {5, 10, 15, 0, 5, 10, 15, 20}},
        {LoopType::Yoyo, {5, 10, 15, 20, 15, 10, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The first case leaves 20 behind, and the first tween reads its start when it begins, so
        // without this reset the second case would start from 20.
        value = 0.0f;
        Sequence seq = Tweens::Sequence()
                           .Append(Value(10.0f, 1.0f))
                           .Append(Value(20.0f, 1.0f))  // reads 10 when it begins
                           .SetLoops(2, c.type);
        std::vector<float> seen;
        for (size_t i = 0; i < c.everyHalfSecond.size(); ++i) {
            Step(0.5f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.everyHalfSecond);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, CallbacksFireOnForwardPassesOnly) {
    struct Case {
        LoopType type;
        int loops;
        int expectedEach;
    };
    // Yoyo plays passes 1 and 3 forwards and 2 and 4 backwards, so four loops give two calls of
    // each callback. Restart plays all three passes forwards.
    const Case cases[] = {{LoopType::Restart, 3, 3}, {LoopType::Yoyo, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        int atStart = 0;
        int inMiddle = 0;
        int atEnd = 0;
        Tweens::Sequence()
            .AppendCallback([&] { ++atStart; })
            .AppendInterval(0.5f)
            .AppendCallback([&] { ++inMiddle; })
            .AppendInterval(0.5f)
            .AppendCallback([&] { ++atEnd; })
            .SetLoops(c.loops, c.type);
        // Five seconds outlast both cases, 3 s and 4 s. The callbacks hold references to counters
        // local to this pass of the loop, so the sequence has to be over before the pass ends.
        Step(0.125f, 40);
        EXPECT_EQ(atStart, c.expectedEach);
        EXPECT_EQ(inMiddle, c.expectedEach);
        EXPECT_EQ(atEnd, c.expectedEach);
    }
}

TEST_F(SequenceTest, RunsOnItsOwnClock) {
    Tween nested = Value(10.0f, 3.0f);
    Sequence seq = Tweens::Sequence().Append(nested).SetTimeScale(3.0f);
    nested.SetTimeScale(10.0f);  // ignored: the sequence's clock drives it
    // Half a second at scale 3 is 1.5 s of the nested tween's 3 s, hence 5. Had the nested scale
    // of 10 counted, the tween would have finished in this frame.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Step(0.5f);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingASequenceSilencesEverythingInIt) {
    int calls = 0;
    int completes = 0;
    Tween nested = Value(10.0f, 1.0f).OnComplete([&] { ++completes; });
    Sequence seq =
        Tweens::Sequence().Append(nested).AppendCallback([&] { ++calls; }).OnComplete([&] {
            ++completes;
        });
    Step(0.5f);
    EXPECT_TRUE(nested.IsActive());
    seq.Kill();
    EXPECT_FALSE(nested.IsActive());
    // Two more seconds go past the end of the nested tween and the callback after it, so anything
    // still alive would show up in the counts.
    Step(1.0f, 2);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completes, 0);
}

TEST_F(SequenceTest, AKilledNestedTweenIsPassedOver) {
    int calls = 0;
    int completes = 0;
    Tween nested = Value(10.0f, 1.0f).OnComplete([&] { ++completes; });
    Sequence seq = Tweens::Sequence().Append(nested).AppendCallback([&] { ++calls; });
    Step(0.5f);
    nested.Kill();
    // This frame runs from 0.5 to 1.5 s and so crosses the callback placed at 1 s, while the value
    // stays where the kill left it.
    Step(1.0f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(calls, 1) << "the rest of the sequence plays on";
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ACallbackThatCompletesItsSequenceRunsTheRestOnce) {
    // Declared ahead of the chain because the callback captures the handle by reference. The
    // handle is assigned before the first frame, so it is valid by the time the callback uses it.
    Sequence seq;
    seq = Tweens::Sequence()
              .AppendCallback([&] {
                  events.emplace_back("c1", now);
                  seq.Complete();
              })
              .AppendInterval(1.0f)
              .AppendCallback(Mark("c2"))
              .AppendCallback(Mark("c3"))
              .OnComplete(Mark("done"));
    // Three frames reach only 0.3 s, well short of c2 and c3 at 1 s, so those two can only have
    // been run by Complete. The later frames show that nothing runs a second time.
    Step(0.1f, 3);
    EXPECT_EQ(Names(), (std::vector<std::string>{"c1", "c2", "c3", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, BuildingRules) {
    Tween started = Value(1.0f, 1.0f);
    // One frame is enough to make this tween count as started. The sequence is created afterwards,
    // so it is itself still open to building.
    Step(0.1f);
    Sequence seq = Tweens::Sequence();
    seq.Append(started);
    EXPECT_TRUE(log.Contains("Append ignored: the tween added has started playing"));
    seq.Append(seq);
    EXPECT_EQ(seq.Duration(), 0.0f) << "neither was added";

    Tween endless = Value(2.0f, 0.5f).SetLoops(-1);
    seq.Append(endless);
    EXPECT_TRUE(log.Contains("endless loops cut to one cycle"));
    EXPECT_EQ(seq.Duration(), 0.5f);

    Sequence other = Tweens::Sequence();
    other.Append(endless);
    EXPECT_TRUE(log.Contains("is in a sequence already"));
    EXPECT_EQ(other.Duration(), 0.0f);

    // Three loops would stretch the nested tween to 1.5 s, and the unchanged duration checked
    // below shows that the call had no effect.
    endless.SetLoops(3);
    EXPECT_TRUE(log.Contains("SetLoops ignored: the tween is inside a sequence"));
    endless.Complete();
    EXPECT_TRUE(log.Contains("Complete ignored: the tween is inside a sequence"));
    EXPECT_EQ(seq.Duration(), 0.5f);

    // The first frame closes the sequence to further building, although it has played only 0.1 s
    // of its 0.5 s.
    Step(0.1f);
    seq.AppendInterval(1.0f);
    EXPECT_TRUE(log.Contains("AppendInterval ignored: the sequence has started playing"));
    EXPECT_EQ(seq.Duration(), 0.5f);
}

}  // namespace
