/*
 * Checks how normal progress advances and how a stored level index is brought back into range.
 * Progress pairs a zero-based index with a repeat counter that stays 0 until the last level has
 * been played.
 */
#include <gtest/gtest.h>

#include "game/core/LevelProgression.h"

namespace {

TEST(LevelProgressionTest, AfterTheLastLevelPlayCyclesThroughTheLastTenAndTheCounterRunsOn) {
    struct Case {
        NormalProgress from;
        int levelCount;
        NormalProgress expected;
        const char* what;
    };
    // With 25 levels the repeat range starts at 25 - 10 = 15 and the counter starts at 25, the
    // level count. With 5 levels the start would be negative, so it is held at 0.
    const Case cases[] = {
        {{0, 0}, 25, {1, 0}, "first pass: the index moves on, no counter yet"},
        {{23, 0}, 25, {24, 0}, "up to the last level"},
        {{24, 0}, 25, {15, 25}, "the last level sends play ten back and starts the counter"},
        {{15, 25}, 25, {16, 26}, "inside the repeat range both move on"},
        {{24, 34}, 25, {15, 35}, "the range starts over, the counter keeps counting"},
        {{4, 0}, 5, {0, 5}, "fewer than ten levels: back to the first"},
    };
    for (const Case& c : cases) {
        const NormalProgress next = AdvanceNormalLevel(c.from, c.levelCount);
        EXPECT_EQ(next.levelNo, c.expected.levelNo) << c.what;
        EXPECT_EQ(next.repeatLevels, c.expected.repeatLevels) << c.what;
    }
    EXPECT_EQ(NormalDisplayIndex({16, 26}), 26) << "the counter is shown once it runs";
    EXPECT_EQ(NormalDisplayIndex({7, 0}), 7);
}

TEST(LevelProgressionTest, AStoredIndexOutsideTheListStartsAtALevelThatExists) {
    // Index 30 of 25 goes to 15, where the repeat range starts, while a negative index goes to 0.
    EXPECT_EQ(ValidLevelIndex(GameMode::Normal, 30, 25), 15) << "past the end: the repeat range";
    EXPECT_EQ(ValidLevelIndex(GameMode::Normal, -3, 25), 0);
    EXPECT_EQ(ValidLevelIndex(GameMode::Boss, 2, 2), 0);
    EXPECT_EQ(ValidLevelIndex(GameMode::Challenge, -1, 2), 0);
    EXPECT_EQ(ValidLevelIndex(GameMode::Normal, 24, 25), 24) << "valid indices are kept";
}

}  // namespace
