#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::Evaluate;

Ease EaseAt(int i) {
    return static_cast<Ease>(i);
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        SCOPED_TRACE(std::string(engine::EaseName(EaseAt(i))));
        EXPECT_EQ(Evaluate(EaseAt(i), 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1.0f), 1.0f);
        // Just inside the ends the curve is already close to them: no jump at either end (circ,
        // a quarter circle, is the steepest there).
        EXPECT_NEAR(Evaluate(EaseAt(i), 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(Evaluate(EaseAt(i), 1.0f - 1e-4f), 1.0f, 0.02f);
        // Outside [0, 1] the progress is clamped.
        EXPECT_EQ(Evaluate(EaseAt(i), -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1.5f), 1.0f);
    }
}

// Each family is one curve: out is in turned upside down and back to front, and in-out is in
// for the first half and out for the second, so it passes the middle at half time.
TEST(EaseTest, FamiliesAreMirrorImagesOfTheirInCurve) {
    for (int family = 0; family < 10; ++family) {
        const Ease in = EaseAt(1 + family * 3);
        const Ease out = EaseAt(2 + family * 3);
        const Ease inOut = EaseAt(3 + family * 3);
        SCOPED_TRACE(std::string(engine::EaseName(in)));
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            EXPECT_NEAR(Evaluate(out, t), 1.0f - Evaluate(in, 1.0f - t), 1e-4f) << "t=" << t;
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
        // Back and elastic shape their in-out halves with constants of their own.
        if (in != Ease::InBack && in != Ease::InElastic) {
            EXPECT_NEAR(Evaluate(inOut, 0.25f), Evaluate(in, 0.5f) / 2.0f, 1e-5f);
        }
    }
}

TEST(EaseTest, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::InQuart, 0.5f, 0.0625f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InCirc, 0.5f, 0.13397f},    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutElastic, 0.075f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << engine::EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseTest, OnlyBackAndElasticLeaveTheRangeAndTheRestNeverTurnBack) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        const Ease ease = EaseAt(i);
        SCOPED_TRACE(std::string(engine::EaseName(ease)));
        const bool overshoots = (ease >= Ease::InBack && ease <= Ease::InOutElastic);
        const bool bounces = ease >= Ease::InBounce;
        float lowest = 0.0f;
        float highest = 1.0f;
        float previous = 0.0f;
        bool monotonic = true;
        for (int step = 1; step <= 1000; ++step) {
            const float v = Evaluate(ease, static_cast<float>(step) / 1000.0f);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            monotonic = monotonic && v >= previous - 1e-6f;
            previous = v;
        }
        EXPECT_EQ(lowest < -1e-4f || highest > 1.0f + 1e-4f, overshoots);
        EXPECT_EQ(monotonic, !overshoots && !bounces);
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < engine::kEaseCount; ++i) {
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(EaseAt(i))), EaseAt(i));
    }
    EXPECT_EQ(engine::EaseName(Ease::OutBack), "OutBack");
    EXPECT_FALSE(engine::EaseFromName("OutBackk").has_value());
    EXPECT_FALSE(engine::EaseFromName("outback").has_value());
    EXPECT_FALSE(engine::EaseFromName("").has_value());
}

}  // namespace
