/*
 * Pins down how numbers become text and how text becomes numbers again, for integers, reals and
 * the line values that writers append. Most tests walk a table of inputs and expected results in
 * one loop, and the failing input is printed with the message. No state is shared between tests,
 * so their order does not matter. In these cases a width only pads on the left, and malformed or
 * overflowing text reads as 0.
 */
#include "core/text/number_text.h"

#include "core/base/edition.h"
#include "core/text/line_value_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace vanzo {

TEST(NumberText, IntegersToText) {
    EXPECT_EQ(IntToString(0), "0");
    EXPECT_EQ(IntToString(-17), "-17");
    EXPECT_EQ(IntToString(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(Int64ToString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToStringWidth(42, 5), "   42");
    // A number longer than the width is not cut.
    EXPECT_EQ(IntToStringWidth(-12345, 3), "-12345");
    EXPECT_EQ(IntToStringWidth(7, 0), "7");
    EXPECT_EQ(IntToStringWidth(7, -4), "7");
    EXPECT_EQ(Int64ToStringWidth(9999999999LL, 12), "  9999999999");
}

TEST(NumberText, VertexNumbersOfTheEdition) {
    // The edition's infinity goes through the conversions without casts.
    const vint inf = Infinity;
    const std::string text = IntToString(inf);
    // Edition picks the expected digits. The last form, ten nines, is above 2147483647, so vint
    // must be wider than 32 bits there.
    EXPECT_EQ(text, Edition == 1 ? "999999999" : Edition == 2 ? "1999999999" : "9999999999");
    EXPECT_EQ(StringToInteger<vint>(text), inf);
    EXPECT_EQ(StringToInteger<vint>(IntToString(MissingValue)), MissingValue);
    // The longest of the three texts has ten digits, so width 11 pads in each edition.
    EXPECT_EQ(IntToStringWidth(inf, 11).size(), 11u);
}

TEST(NumberText, RealToText) {
    struct Row {
        double x;
        int width, decimals;
        const char* text;
    };
    const Row rows[] = {
        {3.14159, 6, 2, "  3.14"},
        {3.14159, 0, 0, "3"},
        {2.0, 0, 3, "2.000"},
        {-1.5, 8, 1, "    -1.5"},
        {0.006, 0, 2, "0.01"},
        {123456.789, 3, 1, "123456.8"}, // wider than the width: not cut
        {1e20, 0, 0, "100000000000000000000"},
        {-0.0, 5, 2, " 0.00"},  // negative zero has no sign
        {-0.001, 0, 2, "0.00"}, // nor has a value that rounds to zero
        {-0.006, 0, 2, "-0.01"},
        {1.0, 300, 400, nullptr}, // clamped to 255 and 255
    };
    for (const Row& r : rows) {
        const std::string s = RealToString(r.x, r.width, r.decimals);
        // A null text marks the row whose expected string is too long to write out and is built
        // below.
        if (r.text != nullptr) {
            EXPECT_EQ(s, r.text) << r.x << " " << r.width << " " << r.decimals;
        } else {
            // One digit, the point and 255 zeros make 257 characters. That already exceeds the
            // clamped width of 255, so no spaces come first.
            EXPECT_EQ(s, "1." + std::string(255, '0'));
        }
    }
    // The largest double has 309 digits before the point, and the minus sign makes 310. The limit
    // of 255 applies to width and decimals, not to the length of the result.
    EXPECT_EQ(RealToString(-std::numeric_limits<double>::max(), 0, 0).size(), 310u);
}

TEST(NumberText, TextToIntegers) {
    struct Row {
        const char* text;
        std::int32_t value;
    };
    // Blanks and tabs around the number and one sign are accepted; anything else turns the whole
    // text into 0, not just the part after the digits. The minimum is written as a subtraction
    // because 2147483648 does not fit a 32-bit int literal.
    const Row rows[] = {
        {"12", 12},
        {"  -7", -7},
        {"\t+8", 8},
        {"5 ", 5},
        {" 6\t", 6},
        {"12x", 0},
        {"", 0},
        {" ", 0},
        {"-", 0},
        {"+", 0},
        {"+-3", 0},
        {"--3", 0},
        {"1 2", 0},
        {"1.0", 0},
        {"0x1A", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 0},
        {"99999999999999999999", 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(StringToInt(r.text), r.value) << '"' << r.text << '"';
    }
    EXPECT_EQ(StringToInt64("9999999999"), 9999999999LL);
    EXPECT_EQ(StringToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // One above the 64-bit maximum gives 0, not the nearest value that fits.
    EXPECT_EQ(StringToInt64("9223372036854775808"), 0);
}

TEST(NumberText, TextToReals) {
    struct Row {
        const char* text;
        double value;
    };
    // Only a decimal point is accepted, and an exponent needs digits on both sides. Overflow as in
    // 1e400 gives 0 instead of infinity, and the words inf and nan and hexadecimal forms, which
    // strtod would take, are refused.
    const Row rows[] = {
        {"1.5E3", 1500}, {"1.5e-3", 0.0015}, {" -2.25 ", -2.25}, {"+4", 4},
        {".5", 0.5},     {"7", 7},           {"1e400", 0},       {"", 0},
        {"1,5", 0},      {"1.5x", 0},        {"inf", 0},         {"nan", 0},
        {"1e", 0},       {"e3", 0},          {"+-1", 0},         {"0x10", 0},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(StringToDouble(r.text), r.value) << '"' << r.text << '"';
    }
    EXPECT_FLOAT_EQ(StringToSingle("0.1"), 0.1f);
    // The largest float is about 3.4e38, so 1e39 overflows here but is an ordinary double in the
    // next check.
    EXPECT_EQ(StringToSingle("1e39"), 0.0f);
    EXPECT_DOUBLE_EQ(StringToDouble("1e39"), 1e39);
}

// Each form of a line value, and the appending forms the writers use, which
// add to what is there.
TEST(NumberText, LineValuesAndAppendedReals) {
    // Whole numbers print without decimals, yet -2e16 is large enough to switch to the E form.
    // Fractions get nine decimals at 0.001 and the E form at 0.0005.
    const struct {
        double v;
        const char* text;
    } rows[] = {{0, "0"},
                {-3, "-3"},
                {1e15, "1000000000000000"},
                {0.5, "0.500000000"},
                {-0.001, "-0.001000000"},
                {0.0005, "5.0000000000000E-4"},
                {-2e16, "-2.0000000000000E+16"},
                {1e-300, "1.0000000000000E-300"},
                {std::numeric_limits<double>::infinity(), "inf"}};
    for (const auto& r : rows) {
        EXPECT_EQ(LineValueText(r.v), r.text) << r.v;
        std::string out = "x ";
        AppendLineValueText(out, r.v);
        EXPECT_EQ(out, std::string("x ") + r.text) << r.v;
    }
    std::string out = "x";
    // Rounded to two decimals the value is zero, so the sign goes and four spaces fill the width
    // of 8. The second number is wider than 2 and follows directly.
    AppendRealText(out, -0.00001, 8, 2);
    AppendRealText(out, 123.456, 2, 1);
    EXPECT_EQ(out, "x    0.00123.5");
}

} // namespace vanzo
