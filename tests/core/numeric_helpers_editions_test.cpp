/*
 * Exercises the small arithmetic helpers with literal values: minimum and maximum, ordering and
 * swapping in place, sign, greatest common divisor, matrix cell numbers and the change in pair
 * counts when clusters grow or shrink. The edition's Infinity is used as a large operand to show
 * that vint values pass through whole.
 */
#include "core/numeric/numeric_helpers.h"

#include "core/base/edition.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace vanzo {

TEST(NumericHelpers, MinMaxOrderSwap) {
    const vint big = Infinity;
    EXPECT_EQ(MinOfInts(3, big), 3);
    EXPECT_EQ(MaxOfInts(3, big), big);
    EXPECT_EQ(MaxOfInts(-4, -9), -4);
    EXPECT_DOUBLE_EQ(MinOfReals(1.5, -2.0), -2.0);
    EXPECT_DOUBLE_EQ(MaxOfReals(1.5, -2.0), 1.5);

    vint a = big, b = 2;
    OrderInts(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, big);
    // A pair already in order must stay as it is; an unconditional swap would fail here.
    OrderInts(a, b);
    EXPECT_EQ(a, 2);
    double x = 2.5, y = -1;
    OrderReals(x, y);
    EXPECT_DOUBLE_EQ(x, -1);
    EXPECT_DOUBLE_EQ(y, 2.5);
    SwapInts(a, b);
    EXPECT_EQ(a, big);
    SwapReals(x, y);
    EXPECT_DOUBLE_EQ(x, 2.5);
    std::uint8_t p = 1, q = 200;
    SwapBytes(p, q);
    EXPECT_EQ(p, 200);
    EXPECT_EQ(q, 1);
}

TEST(NumericHelpers, SignAndGcd) {
    EXPECT_EQ(SignOf(0.5), 1);
    // Zero counts as negative: the result is 1 or -1, with no third value for zero.
    EXPECT_EQ(SignOf(0.0), -1);
    EXPECT_EQ(SignOf(-3), -1);
    struct Row {
        std::int64_t a, b, gcd;
    };
    // The result is not negative whatever the signs, and a zero operand yields the absolute value
    // of the other. In the last row a plain remainder of the minimum by -1 would overflow, which
    // is undefined in C++.
    const Row rows[] = {
        {-12, 18, 6},
        {12, -18, 6},
        {18, 12, 6},
        {7, 0, 7},
        {0, -7, 7},
        {0, 0, 0},
        {9999999999LL, 3333333333LL, 3333333333LL},
        {17, 5, 1},
        {std::numeric_limits<std::int64_t>::min(), -1, 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Gcd(r.a, r.b), r.gcd) << r.a << " " << r.b;
    }
    EXPECT_EQ(Gcd(std::numeric_limits<std::int32_t>::min(), -1), 1);
}

TEST(NumericHelpers, CellIndexAndClusterGrowth) {
    EXPECT_EQ(CellIndex(1, 1, 5), 1);
    // Cells are numbered row by row from 1: (3 - 1) * 5 + 2 = 12.
    EXPECT_EQ(CellIndex(3, 2, 5), 12);
    // Beyond 32 bits: the last cell of a 100000 x 100000 matrix.
    EXPECT_EQ(CellIndex(100000, 100000, 100000), 10000000000LL);
    // a(a-1) grows from 3*2 = 6 to 5*4 = 20 when 2 vertices join 3.
    EXPECT_DOUBLE_EQ(GetPairCountIncrease(3, 2), 20 - 6);
    // Taking 2 from 5 undoes the growth above: 20 - 6 = 14, and the formula gives 20 - 4 - 2 = 14.
    EXPECT_DOUBLE_EQ(GetPairCountDecrease(5, 2), 2 * 5 * 2 - 4 - 2);
    EXPECT_DOUBLE_EQ(GetSquareIncrease(3, 2), 25 - 9);
    EXPECT_DOUBLE_EQ(GetSquareDecrease(5, 2), 2 * 5 * 2 - 4);
}

} // namespace vanzo
