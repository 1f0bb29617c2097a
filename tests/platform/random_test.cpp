#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace vanzo {

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs = differs || x != c.Next();
    }
    EXPECT_TRUE(differs);
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(Random, KnownFirstValuesForSeedOne) {
    // Pins the generator so results stay reproducible across platforms and
    // changes: splitmix64 state expansion, then xoshiro256**.
    Random r(1);
    Random again;
    const std::uint64_t first = r.Next();
    EXPECT_EQ(first, again.Next());
    EXPECT_EQ(first, 0xb3f2af6d0fc710c5ULL);
}

TEST(Random, NextDoubleInUnitInterval) {
    Random r(5);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        sum += d;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(Random, BelowRangeAndRoughUniformity) {
    Random r(9);
    EXPECT_EQ(r.Below(0), 0);
    EXPECT_EQ(r.Below(-5), 0);
    EXPECT_EQ(r.Below(1), 0);
    std::vector<int> counts(10, 0);
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const std::int64_t v = r.Below(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++counts[static_cast<std::size_t>(v)];
    }
    for (int c : counts) {
        EXPECT_NEAR(c, draws / 10, 600); // about 6 standard deviations
    }
    // A range just above half of 2^63 is where a modulo would be most biased:
    // with rejection the values stay in range and the upper half is hit about
    // half the time.
    const std::int64_t big = (std::int64_t{1} << 62) + (std::int64_t{1} << 61);
    int upper = 0;
    for (int i = 0; i < 10000; ++i) {
        const std::int64_t v = r.Below(big);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, big);
        upper += v >= big / 2 ? 1 : 0;
    }
    EXPECT_NEAR(upper, 5000, 300);
}

TEST(Random, TwoClockSeedsDiffer) {
    Random a, b;
    a.SeedFromClock();
    b.SeedFromClock();
    EXPECT_NE(a.Next(), b.Next());
}

} // namespace vanzo
