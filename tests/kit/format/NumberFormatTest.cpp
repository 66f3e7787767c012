/*
 * Pins down the text ToString gives for numbers, mostly through tables of value, pattern and
 * expected result. Custom patterns cover padding, grouping, percent, quoted text and sections by
 * sign, while an empty pattern gives the shortest default form. A double is first cut to 15
 * significant digits and then rounded to the places the pattern shows, with halves going away from
 * zero. Standard format names are not applied but logged, and the number is shown plainly.
 */
#include "kit/format/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace VeskKit::Format {
namespace {

struct Case {
    double value;
    const char* pattern;
    const char* expected;
};

// The patterns the screens use, over the values that tell roundings and paddings apart.
TEST(NumberFormatTest, ScreenPatterns) {
    // The value just under one half shows the two roundings: 0.49999999999999994 becomes
    // 0.500000000000000 at 15 digits, which then rounds up to 1. Halves go away from zero, so 2.5
    // gives 3 and -2.5 gives -3. A negative that rounds to zero loses its sign.
    const Case cases[] = {
        {0, "####0", "0"},
        {7, "####0", "7"},
        {12, "####0", "12"},
        {123, "####0", "123"},
        {1000000, "####0", "1000000"},
        {59.5, "####0", "60"},
        {3599.4, "####0", "3599"},
        {14399.6, "####0", "14400"},
        {-7, "####0", "-7"},
        {-59.5, "####0", "-60"},
        {-0.4, "####0", "0"},

        {0, "00", "00"},
        {7, "00", "07"},
        {12, "00", "12"},
        {123, "00", "123"},
        {1000000, "00", "1000000"},
        {59.5, "00", "60"},
        {3599.4, "00", "3599"},
        {14399.6, "00", "14400"},
        {-7, "00", "-07"},
        {-0.4, "00", "00"},
        {0.5, "00", "01"},

        {0, "0", "0"},
        {7, "0", "7"},
        {59.5, "0", "60"},
        {3599.4, "0", "3599"},
        {14399.6, "0", "14400"},
        {-7, "0", "-7"},
        {0.5, "0", "1"},
        {1.5, "0", "2"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.49999999999999994, "0", "1"},

        {12.5, "###0", "13"},
        {0, "#", ""},
        {0.4, "#", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
    // Integers go through the same rules.
    EXPECT_EQ(ToString(7, "00"), "07");
    // The sign is not counted as a digit, so two places are still filled after it.
    EXPECT_EQ(ToString(-7, "00"), "-07");
    EXPECT_EQ(ToString(int64_t{1000000}, "####0"), "1000000");
    EXPECT_EQ(ToString(std::numeric_limits<int32_t>::min(), "0"), "-2147483648");
    // This value has 20 digits, more than a double can hold exactly, so integers must keep their
    // own digits rather than pass through double.
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max(), "0"), "18446744073709551615");
}

TEST(NumberFormatTest, FullCustomPatterns) {
    // Scaling comes before rounding: with the trailing comma 1234567 becomes 1234.567 and then
    // 1,235. Without a negative section the minus goes before the whole text, literals included,
    // as in -x 5. With one, the section supplies its own marking, as in (5).
    const Case cases[] = {
        {1.005, "0.00", "1.01"},  // 15 significant digits first: 1.00500000000000
        {0.125, "0.00", "0.13"},
        {0.5, "0.00", "0.50"},
        {3.0, "0.##", "3"},
        {3.14159, "0.##", "3.14"},
        {0.001, "0.##", "0"},
        {0.05, "#.0", ".1"},
        {1234567, "#,##0", "1,234,567"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.5, "#,##0", "1,000"},
        {12, "#,##0", "12"},
        {1234567, "#,##0,", "1,235"},  // a comma before the point divides by 1000
        {0.25, "0%", "25%"},
        {5, "0;(0)", "5"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {-0.4, "0;(0);zero", "zero"},  // rounds to zero: the zero section
        {5, "'#'0", "#5"},
        {5, "\\#0", "#5"},
        {-5, "x 0", "-x 5"},
        {42, "(000) 00", "(000) 42"},
        {12345, "0 0", "1234 5"},  // extra integer digits all go before the first placeholder
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
    EXPECT_EQ(ToString(0.1f, "0.00000000"), "0.10000000");  // floats carry 7 digits
}

TEST(NumberFormatTest, DefaultForm) {
    // Plain digits serve up to 15 integer places and down to 0.0001; beyond that the exponent form
    // takes over, with at least two exponent digits. NaN ignores its pattern.
    const Case cases[] = {
        {0, "", "0"},
        {-0.0, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {-1.25e20, "", "-1.25E+20"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "NaN"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToString(c.value, c.pattern), c.expected) << c.value;
    // Widened to double, 1.1f is about 1.10000002, so the float must be cut to 7 digits to read
    // 1.1.
    EXPECT_EQ(ToString(1.1f), "1.1");
    EXPECT_EQ(ToString(-42), "-42");
}

TEST(NumberFormatTest, StandardFormatsAreReportedAndShownPlainly) {
    engine::LogCapture log;
    EXPECT_EQ(ToString(2.5, "N2"), "2.5");
    EXPECT_EQ(ToString(2.5, "N2"), "2.5");
    EXPECT_EQ(ToString(7, "D3"), "7");
    // Three calls but two entries: the repeated N2 is reported only the first time.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_TRUE(log.Contains("\"N2\" is a standard format"));
}

}  // namespace
}  // namespace VeskKit::Format
