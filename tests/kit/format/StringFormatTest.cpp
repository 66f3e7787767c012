/*
 * Pins down how StringFormat fills numbered items in a text. An item may carry a width and a
 * number pattern, and its arguments may be integers, floating-point numbers or strings, used in
 * any order and more than once. Faulty items are logged and left in the text as written.
 */
#include "kit/format/StringFormat.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace VeskKit::Format {
namespace {

TEST(StringFormatTest, CompositeItems) {
    EXPECT_EQ(StringFormat("{0:00}:{1:00}", 1, 15), "01:15");
    EXPECT_EQ(StringFormat("{0:00}:{1:00}:{2:00}", 3, 59, 9), "03:59:09");
    EXPECT_EQ(StringFormat("{0:0}h {1:0}m", 2.0, 29.6), "2h 30m");
    // Each item is rounded by itself: 59.5 becomes 60 and nothing carries over into the hours.
    EXPECT_EQ(StringFormat("{0:0}h {1:0}m", 0.4f, 59.5f), "0h 60m");
    EXPECT_EQ(StringFormat("Claim {0:###0}", 12.5), "Claim 13");
    EXPECT_EQ(StringFormat("{0:00}", 7.0), "07");
    EXPECT_EQ(StringFormat("x {0}", 250), "x 250");
    EXPECT_EQ(StringFormat("Lv {0}", 1), "Lv 1");
    EXPECT_EQ(StringFormat("level_started:level_{0}", 12), "level_started:level_12");
    EXPECT_EQ(StringFormat("ads_mrec_shown:{0}: {1}", "AdmobOnly", "rv_more_moves"),
              "ads_mrec_shown:AdmobOnly: rv_more_moves");
    EXPECT_EQ(StringFormat("{1}{0}{1}", "a", std::string("b")), "bab");
    EXPECT_EQ(StringFormat("{{{0}}}", 5), "{5}");
    // A positive width pads on the left and a negative one on the right. Longer text is never cut,
    // so long stays whole at width 2.
    EXPECT_EQ(StringFormat("[{0,5}|{1,-4}|{2,2}]", 42, "ab", "long"), "[   42|ab  |long]");
    EXPECT_EQ(StringFormat("no items"), "no items");
}

TEST(StringFormatTest, MistakesAreReportedAndKeptVisible) {
    engine::LogCapture log;
    EXPECT_EQ(StringFormat("{2} left", 1), "{2} left");
    EXPECT_EQ(StringFormat("{x}", 1), "{x}");
    EXPECT_EQ(StringFormat("time {0", 1), "time {0");
    EXPECT_EQ(StringFormat("a } b"), "a } b");
    // One entry for each faulty text.
    EXPECT_EQ(log.Entries().size(), 4u);
    EXPECT_TRUE(log.Contains("no argument 2"));
}

}  // namespace
}  // namespace VeskKit::Format
