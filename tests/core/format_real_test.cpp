/*
 * Pins the exact text that numbers and elapsed times take, down to blanks and exponent digits. The
 * first test runs a table through the general formatter with its settings given; the second covers
 * the preset forms for exchange files, and the third the clock text.
 */
#include "core/text/format_real.h"
#include "core/text/time_text.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

struct RealCase {
    double x;
    int w, d, p;
    double t;
    bool scientific;
    const char* want;
};

TEST(FormatReal, FixedAndExponentForms) {
    // p counts all digits of the exponent form: p = 8 gives 2.0000000E-6 and p = 4 gives
    // 2.000E+12. Zero stays in fixed form though it is below t.
    const RealCase cases[] = {
        {0.5, 0, 5, 8, 0.00001, false, "0.50000"},
        {0.5, 0, 5, 8, 0.00001, true, "0.50000"},
        {0.5, 10, 5, 8, 0.00001, false, "    0.50000"},
        {0.000002, 0, 5, 8, 0.00001, true, "2.0000000E-6"},
        {0.000002, 0, 5, 8, 0.00001, false, "0.00000"},
        {0, 0, 5, 8, 0.00001, true, "0.00000"},
        {-0.000002, 0, 5, 8, 0.00001, true, "-2.0000000E-6"},
        {2e12, 0, 2, 4, 0.001, true, "2.000E+12"},
        // Width > 0: three exponent digits, a blank before a positive value,
        // and w - p - 6 more blanks once w >= p + 7.
        {0.000002, 20, 5, 8, 0.00001, true, "       2.0000000E-006"},
        {-0.000002, 20, 5, 8, 0.00001, true, "      -2.0000000E-006"},
        {0.000002, 10, 5, 8, 0.00001, true, " 2.0000000E-006"},
        {1234.5678, 0, 2, 8, 0.00001, true, "1234.57"},
        {-3, 6, 1, 8, 0.00001, false, "   -3.0"},
    };
    for (const RealCase& c : cases) {
        EXPECT_EQ(FormatReal(c.x, c.w, c.d, c.p, c.t, c.scientific), c.want)
            << c.x << " w=" << c.w << " sci=" << c.scientific;
    }
}

TEST(FormatValue, ExchangeFileForms) {
    EXPECT_EQ(FormatValue(3.5), "3.500000000");
    EXPECT_EQ(FormatValue(2.0), "2");
    EXPECT_EQ(FormatValueWithPoint(2.0), "2.");
    EXPECT_EQ(FormatValueWithPoint(2.25), "2.250000000");
    EXPECT_EQ(FormatValue(0.0005), "5.0000000E-4");
    // A whole number, but large enough for the exponent form to win over the rule that writes 2.0
    // as 2.
    EXPECT_EQ(FormatValue(2e16), "2.0000000E+16");
    EXPECT_EQ(FormatValue(0), "0");
    EXPECT_EQ(FormatValue(-0.25), "-0.250000000");
    EXPECT_EQ(FormatValueCopy(-7), "-7");
}

TEST(TimeText, HoursMinutesSecondsWrappingAtADay) {
    EXPECT_EQ(ElapsedTimeText(0), "0:00:00");
    EXPECT_EQ(ElapsedTimeText(999), "0:00:00");
    EXPECT_EQ(ElapsedTimeText(7000), "0:00:07");
    EXPECT_EQ(ElapsedTimeText((3600 * 13 + 60 * 5 + 9) * 1000LL), "13:05:09");
    // 86461 s less a day of 86400 s leaves 61 s. Milliseconds are cut off, not rounded, as 999
    // above shows.
    EXPECT_EQ(ElapsedTimeText((24 * 3600 + 61) * 1000LL), "0:01:01");
}

} // namespace
} // namespace vanzo
