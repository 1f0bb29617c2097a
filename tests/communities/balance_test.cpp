/*
 * Checks how far a partition of a signed network is from structural balance, and the search that
 * lowers this. Negative lines inside a cluster cost alpha times their size, and positive lines
 * between clusters cost 1 - alpha times theirs. The search starts from the session's current
 * partition and leaves its results in the session as partitions, report lines, constants and a log
 * line. On small networks its result is held against a full enumeration.
 */
#include "communities/balance.h"

#include "platform/random.h"

#include "support/session_fixture.h"

#include <algorithm>
#include <limits>

namespace vanzo {
namespace {

class BalanceTest : public SessionTest {
protected:
    // Reseeding from the clock gives the same draws on every run.
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(17);
    }
    Random random{3};
};

TEST_F(BalanceTest, EdgesCountTwiceAndArcsOnce) {
    net1& arcs = Network(2);
    AddLine(s, arcs, 1, 2, 1, 1, -1, false);
    AddLine(s, arcs, 2, 1, 1, 1, -1, false);
    net1& edge = Network(2);
    AddLine(s, edge, 1, 2, 1, 1, -1, true);
    AddLine(s, edge, 1, 1, 1, 1, -0.5, false); // a negative loop always counts
    const IntArray together = {0, 1, 1};
    EXPECT_EQ(ComputeBalanceInconsistency(arcs, together, 1), 2);
    EXPECT_EQ(ComputeBalanceInconsistency(edge, together, 1), 2.5);
    EXPECT_EQ(ComputeBalanceInconsistency(edge, together, 0.5), 1.25);
    // Positive lines count between clusters only.
    AddLine(s, edge, 1, 2, 1, 1, 3, false);
    EXPECT_EQ(ComputeBalanceInconsistency(edge, IntArray{0, 1, 2}, 0.25), 0.75 * 3 + 0.25 * 0.5);
}

// The least inconsistency of any partition into at most k clusters.
double BruteForce(const net1& net, vint k, double alpha) {
    const vint n = net.dimen;
    IntArray p = MakeIntArray(n);
    // Slot 0 is not a vertex and is left as it is.
    std::fill(p.begin() + 1, p.end(), 1);
    double best = std::numeric_limits<double>::max();
    for (;;) {
        best = std::min(best, ComputeBalanceInconsistency(net, p, alpha));
        vint i = 1;
        // Counts like an odometer with digits 1 to k: digits at k go back to 1 and the next one
        // goes up. For k = 2 and three vertices, 1 1 1 is followed by 2 1 1 and then 1 2 1. When
        // no digit is left to raise, the k^n partitions have been seen; with 7 vertices and k = 3
        // that is 2187.
        while (i <= n && p[i] == k)
            p[i++] = 1;
        if (i > n)
            return best;
        ++p[i];
    }
}

TEST_F(BalanceTest, OptimaEqualBruteForceOnSmallSignedNetworks) {
    Random lines(11);
    for (int round = 0; round < 6; ++round) {
        const vint n = 7;
        net1& net = Network(n);
        for (vint a = 1; a <= n; ++a)
            for (vint b = 1; b <= n; ++b)
                if (a != b && lines.NextDouble() < 0.35)
                    AddLine(s, net, a, b, 1, 1, lines.NextDouble() < 0.5 ? -1 : 2,
                            lines.NextDouble() < 0.5);
        const vint k = 2 + round % 2;
        std::vector<vint> start(static_cast<std::size_t>(n), 1);
        // The highest cluster number in the start partition sets how many clusters the search may
        // use, so one vertex in cluster k is enough.
        start[0] = k;
        Partition(start);
        const double alpha = round < 3 ? 0.5 : 0.3;
        ASSERT_TRUE(PartitionByStructuralBalance(s, random, 30, alpha, 0));
        const double best = BruteForce(net, k, alpha);
        EXPECT_DOUBLE_EQ(ComputeBalanceInconsistency(net, s.CurrentPartition->p, alpha), best)
            << round;
    }
}

TEST_F(BalanceTest, ReportOfTheStartPartitionAndItsLogLine) {
    net1& net = Network(3);
    AddLine(s, net, 1, 2, 1, 1, -1, true);
    AddLine(s, net, 2, 3, 1, 1, 2, false);
    // The number of clusters is the highest number, 5, though only two are in use.
    Partition({2, 2, 5});
    const std::int32_t before = s.PartitionCounter;
    // With 0 repetitions the start partition is only measured. The edge inside cluster 2 costs 0.5
    // * 2 and the arc between clusters 0.5 * 2, which gives the 2.00000 reported.
    ASSERT_TRUE(PartitionByStructuralBalance(s, random, 0, 0.5, 1));
    EXPECT_EQ(s.PartitionCounter, before);
    EXPECT_TRUE(Reported(" Number of clusters: 5, alpha: 0.500, min size of clusters: 1"));
    EXPECT_TRUE(Reported(" Structural Balance Inconsistency: 2.00000"));
    EXPECT_EQ(LastLog(), "C 1 BALANCE 1 1 [0 0.500 0 1 0 0] (3)");
    // The silent form.
    ASSERT_TRUE(PartitionByStructuralBalance(s, random, -1, 0, 1));
    // With alpha 0 the negative edge is free and the arc of 2 counts in full.
    EXPECT_EQ(Constant(1), 2);
    // Random starts need cluster numbers 1..n.
    EXPECT_FALSE(PartitionByStructuralBalance(s, random, 5, 0.5, 1));
    EXPECT_EQ(Messages().back(), "Cluster numbers must be between 1 and the number of vertices.");
}

TEST_F(BalanceTest, EveryEquallyGoodPartitionIsASolution) {
    // Two positive pairs and a vertex without lines: the lone vertex may join
    // either pair or stay alone (k = 3), all with inconsistency 0.
    net1& net = Network(5);
    AddLine(s, net, 1, 2, 1, 1, 1, true);
    AddLine(s, net, 3, 4, 1, 1, 1, true);
    // Without this negative edge the two pairs could also merge at no cost, and there would be
    // more than three solutions.
    AddLine(s, net, 1, 3, 1, 1, -1, true);
    Partition({1, 1, 2, 2, 3});
    ASSERT_TRUE(PartitionByStructuralBalance(s, random, 20, 0.5, 0));
    EXPECT_TRUE(Reported(" 3 solutions with 0.00 inconsistencies found."));
    // The start partition is number 1 and the three solutions follow as 2 to 4, so the current one
    // is the fourth.
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "4. Balancing (diagonal/off-diagonal blocks) N1 starting with C1 [alpha=0.50, "
              "err=0.00 /3] (5)");
    EXPECT_EQ(LastLog(), "C 4 BALANCE 1 1 [20 0.500 0 0 0 0] (5)");
}

} // namespace
} // namespace vanzo
