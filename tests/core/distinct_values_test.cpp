// Numbers of distinct values in the order first seen, and their ranks.
#include "core/numeric/distinct_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vanzo {
namespace {

TEST(DistinctValues, NumbersInOrderSeenAndRanksByValue) {
    DistinctValues d(100);
    std::vector<std::uint32_t> numbers;
    // -0 and 0 are one value; the infinities are values like the others.
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {2.5, -1.0, 2.5, 0.0, -0.0, inf, -inf, -1.0}) {
        std::uint32_t n = 99;
        ASSERT_TRUE(d.Number(x, n)) << x;
        numbers.push_back(n);
    }
    EXPECT_EQ(numbers, (std::vector<std::uint32_t>{0, 1, 0, 2, 2, 3, 4, 1}));
    EXPECT_EQ(d.Count(), 5u);
    EXPECT_EQ(d.Ranks(), (std::vector<std::uint32_t>{3, 1, 2, 4, 0}));
}

// Past the limit and for NaN nothing is numbered; the table keeps working
// while it grows.
TEST(DistinctValues, RefusesNaNAndValuesPastTheLimit) {
    DistinctValues d(1000);
    std::uint32_t n = 0;
    EXPECT_FALSE(d.Number(std::nan(""), n));
    for (int k = 0; k < 1000; ++k) {
        ASSERT_TRUE(d.Number(k * 0.5 - 7, n));
        ASSERT_EQ(n, static_cast<std::uint32_t>(k));
    }
    EXPECT_FALSE(d.Number(1e9, n));
    ASSERT_TRUE(d.Number(-7, n));
    EXPECT_EQ(n, 0u);
    const std::vector<std::uint32_t> ranks = d.Ranks();
    for (std::uint32_t k = 0; k < 1000; ++k)
        ASSERT_EQ(ranks[k], k);
}

} // namespace
} // namespace vanzo
