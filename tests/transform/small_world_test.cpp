// Small-world random networks: the pair numbering, the dialog's bounds, the
// lattice and its replacements.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "platform/random.h"
#include "transform/small_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace vanzo {
namespace {

using testing::Lines;

TEST(TriangularIndexToPair, SmallAndLargeNumbers) {
    struct Case {
        std::int64_t x, a, b;
    };
    // Beyond n = 1.35e8 a root in doubles decodes wrong pairs: the last
    // pairs of large rows check the exact root.
    const std::int64_t big = 200000000;
    const std::int64_t last = big * (big - 1) / 2 - 1;
    const Case cases[] = {{0, 2, 1},
                          {1, 3, 1},
                          {2, 3, 2},
                          {3, 4, 1},
                          {9, 5, 4},
                          {last, big, big - 1},
                          {last - big + 2, big, 1},
                          {last - big + 1, big - 1, big - 2}};
    for (const Case& c : cases) {
        std::int64_t a = 0, b = 0;
        TriangularIndexToPair(c.x, a, b);
        EXPECT_EQ(a, c.a) << c.x;
        EXPECT_EQ(b, c.b) << c.x;
    }
}

TEST(SmallWorldRefusal, Bounds) {
    EXPECT_TRUE(SmallWorldRefusal(2, 1, 0.5)); // no k fits
    EXPECT_FALSE(SmallWorldRefusal(6, 2, 0.5));
    // Odd n with k = (n - 1) / 2 would be the complete network.
    EXPECT_EQ(SmallWorldRefusal(5, 2, 0.5), "Input Number of Linked Neighbors [1..1].");
    EXPECT_FALSE(SmallWorldRefusal(5, 1, 0.5));
    EXPECT_EQ(SmallWorldRefusal(6, 1, 1.0), "Input Replacement Probability (0..1).");
}

class SmallWorld : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(11);
    }
    Random random;
};

TEST_F(SmallWorld, LatticeWhenNothingIsReplaced) {
    ASSERT_TRUE(GenerateSmallWorld(s, random, 10, 2, 1e-12));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(Lines(net).size(), 20u);
    const std::vector<double> deg = testing::Degrees(net);
    for (vint v = 1; v <= 10; ++v)
        EXPECT_EQ(deg[static_cast<std::size_t>(v)], 4) << v;
    EXPECT_EQ(net.vsebina, "1. Small World random network [10,2,0.000] (10)");
    EXPECT_EQ(LastLog(), "N 1 SMALLWORLD [10, 2, 0.000] (10)");
}

// With p = 0.3 about 30% of the lattice lines are replaced: the count of
// lattice lines that stay is binomial(n·k, 0.7), checked within 5 standard
// deviations; the network keeps n·k simple edges, all of value 1.
TEST_F(SmallWorld, ReplacementsKeepTheNumberOfLines) {
    const vint n = 5000;
    const std::int64_t k = 3;
    ASSERT_TRUE(GenerateSmallWorld(s, random, n, k, 0.3));
    const net1& net = *s.CurrentNetwork;
    const auto made = Lines(net);
    EXPECT_EQ(made.size(), static_cast<std::size_t>(n * k));
    EXPECT_FALSE(testing::HasMultipleLines(net, true));
    EXPECT_FALSE(testing::HasLoops(net));
    double lattice = 0;
    for (const auto& l : made) {
        const vint gap = std::abs(l.from - l.to);
        lattice += std::min(gap, n - gap) <= k ? 1 : 0;
    }
    const double total = static_cast<double>(n * k);
    EXPECT_NEAR(lattice, 0.7 * total, 5 * std::sqrt(total * 0.7 * 0.3));
    for (const lines* l : testing::AllLines(net))
        ASSERT_EQ(l->val, 1.0);
}

TEST_F(SmallWorld, DenseLatticeGivesUpWithAMessage) {
    // n = 8, k = 3: 24 of the 28 pairs. The replacements must find the few
    // free pairs; the run ends either complete or with the message.
    ASSERT_TRUE(GenerateSmallWorld(s, random, 8, 3, 0.9));
    const auto count = Lines(*s.CurrentNetwork).size();
    EXPECT_LE(count, 24u);
    if (count < 24u) {
        EXPECT_EQ(Messages().back(),
                  "Number of linked neighbors too large. Some lines are missing.");
    }
    EXPECT_FALSE(testing::HasMultipleLines(*s.CurrentNetwork, true));
}

} // namespace
} // namespace vanzo
