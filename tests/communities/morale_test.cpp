/*
 * Checks OptimizeMoraleScores against an exhaustive search on networks of seven vertices, then
 * pins the report lines, the title and the log line of small worked examples. Each test hands the
 * optimizer a network and a start partition through the session and reads the result back from
 * s.CurrentPartition or the report. The fixture fixes the clock seeds before a test body runs, so
 * that the optimizer's random draws repeat from run to run.
 */
#include "communities/morale.h"

#include "platform/random.h"

#include "support/session_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vanzo {
namespace {

class MoraleTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(23);
    }
    Random random{2};
};

// The best score of any partition into clusters 1..k of sizes minimum..maximum.
double MoraleBruteForce(const net1& net, vint k, vint minimum, vint maximum, MoraleKind kind) {
    const vint n = net.dimen;
    IntArray p = MakeIntArray(n);
    std::fill(p.begin() + 1, p.end(), 1);
    double best = -std::numeric_limits<double>::max();
    // p works as a counter in base k with digits 1..k, p[1] turning fastest: for n = 3 and k = 2
    // it runs 111, 211, 121, 221 and on to 222. That makes k^n assignments, 128 for the test
    // below, so n and k must stay small.
    for (;;) {
        std::vector<vint> size(static_cast<std::size_t>(k) + 1, 0);
        for (vint v = 1; v <= n; ++v)
            ++size[static_cast<std::size_t>(p[v])];
        // Entry 0 is skipped because clusters count from 1. If no assignment meets the bounds,
        // best stays at the lowest double.
        if (std::all_of(size.begin() + 1, size.end(),
                        [&](vint c) { return minimum <= c && c <= maximum; }))
            best = std::max(best, MoraleScore(net, p, k, kind));
        // Leading digits equal to k fall back to 1 and carry into the next vertex; a carry past n
        // means that the last assignment is done.
        vint i = 1;
        while (i <= n && p[i] == k)
            p[i++] = 1;
        if (i > n)
            return best;
        ++p[i];
    }
}

TEST_F(MoraleTest, OptimaEqualBruteForceOnSmallNetworks) {
    // The lines come from a generator of their own, so the networks do not depend on how many
    // draws the optimizer takes.
    Random lines(8);
    for (int round = 0; round < 6; ++round) {
        const vint n = 7;
        net1& net = Network(n);
        // a == b is allowed, so loops occur too. Values are whole numbers from -3 to 3.
        for (vint a = 1; a <= n; ++a)
            for (vint b = 1; b <= n; ++b)
                if (lines.NextDouble() < 0.4)
                    AddLine(s, net, a, b, 1, 1, std::floor(lines.NextDouble() * 7) - 3,
                            lines.NextDouble() < 0.5);
        const MoraleKind kind = round % 2 == 0 ? MoraleKind::Sum : MoraleKind::Minimum;
        Partition({1, 1, 1, 2, 2, 2, 2});
        ASSERT_TRUE(OptimizeMoraleScores(s, random, 40, 2, 5, kind));
        // Scores are compared, not partitions, because several partitions can share the best
        // score.
        EXPECT_DOUBLE_EQ(MoraleScore(net, s.CurrentPartition->p, 2, kind),
                         MoraleBruteForce(net, 2, 2, 5, kind))
            << round;
    }
}

TEST_F(MoraleTest, ReportTitleAndLogLine) {
    net1& net = Network(4);
    AddLine(s, net, 1, 2, 1, 1, 3, true);
    AddLine(s, net, 3, 4, 1, 1, 1, false);
    AddLine(s, net, 4, 3, 1, 1, 1, false);
    // Both linked pairs, 1-2 and 3-4, are split between the clusters, hence the initial score of
    // 0. The optimum joins them: 3 / 2 + 2 / 2 = 2.5.
    Partition({1, 2, 1, 2});
    ASSERT_TRUE(OptimizeMoraleScores(s, random, 3, 2, 2, MoraleKind::Sum));
    // Scores: 3 / 2 / 1 and 2 / 2 / 1.
    EXPECT_TRUE(Reported(" Sum of Scores of the initial partition: 0.00000"));
    EXPECT_TRUE(Reported(" Finished: 1 solutions with Sum of Scores 2.50000 found."));
    EXPECT_EQ(
        s.CurrentPartition->vsebina,
        "2. Optimized (Zeleny Approach) Sum of Scores of N1 starting with C1 [sum=2.50 /1] (4)");
    EXPECT_EQ(LastLog(), "C 2 MORALE 1 1 [3 2 2 1] (4)");
    EXPECT_FALSE(Reported(" The best partition found breaks the size bounds 2..2."));
}

// A start partition outside the size bounds that no move can mend is
// reported as breaking them.
TEST_F(MoraleTest, ResultsBreakingTheSizeBoundsAreSaidToDoSo) {
    net1& net = Network(4);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    // Sizes 3 and 1 against bounds 2..2: the call still succeeds, and the report carries the
    // warning.
    Partition({1, 1, 1, 2});
    ASSERT_TRUE(OptimizeMoraleScores(s, random, 1, 2, 2, MoraleKind::Minimum));
    EXPECT_TRUE(Reported(" The best partition found breaks the size bounds 2..2."));
    // Cluster number 0 is refused outright, with a message and a false return.
    Partition({0, 1, 1, 2});
    EXPECT_FALSE(OptimizeMoraleScores(s, random, 1, 1, 3, MoraleKind::Sum));
    EXPECT_EQ(Messages().back(), "Value 0 in Partition not allowed.");
}

} // namespace
} // namespace vanzo
