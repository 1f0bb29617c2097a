/*
 * Tests clustering in which vertices take over labels from their neighbours, in the standard and
 * the fast form. Two cliques with a weak bridge give results known beforehand, which are checked
 * together with titles, log lines and reported constants. A larger drawn network has no obvious
 * answer; there the tests pin exact results per seed. A run with its random-start argument false
 * begins from the current partition, so consecutive runs in one test build on each other.
 */
#include "communities/label_propagation.h"

#include "platform/random.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

// The session fixture with a seeded generator and a network whose clusters are plain to see.
class LabelPropagationTest : public SessionTest {
protected:
    // Two cliques of five joined by one edge, and vertex 11 without lines.
    net1& TwoCliques(double bridge = 1) {
        net1& net = Network(11);
        for (vint base : {0, 5})
            for (vint a = 1; a <= 5; ++a)
                for (vint b = a + 1; b <= 5; ++b)
                    AddLine(s, net, base + a, base + b, 1, 1, 2, true);
        // The bridge is weak beside the cliques: vertex 5 gets 4 * 2 = 8 from its own clique and 1
        // from vertex 6. A negative bridge makes the network signed.
        AddLine(s, net, 5, 6, 1, 1, bridge, true);
        return net;
    }
    std::vector<vint> Values() const {
        // Vertices count from 1, so slot 0 of the partition is skipped.
        return {s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()};
    }
    Random random{5};
};

// Vertex 11 has no neighbour to take a label from and stays a cluster of its own, hence three
// clusters.
const std::vector<vint> Cliques = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};

TEST_F(LabelPropagationTest, StandardAndFastFindTheCliques) {
    const net1& net = TwoCliques();
    // Loops would come in from iteration 999, beyond the 100 iterations allowed, so they play no
    // part and the title doesn't mention them.
    ASSERT_TRUE(RunLabelPropagation(s, random, true, 100, 999, TieRandom, false));
    EXPECT_EQ(Values(), Cliques);
    EXPECT_EQ(LastLog(), "C 1 LABPROP 1 [999 100 0] (11)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Label Propagation in N1 (11, NC=3)");
    EXPECT_EQ(Constant(1), 3);
    EXPECT_TRUE(Reported(" Number of Clusters: 3"));

    ASSERT_TRUE(RunFastLabelPropagation(s, random, true, 100, false));
    EXPECT_EQ(Values(), Cliques);
    EXPECT_EQ(LastLog(), "C 2 FLABPROP 1 100 (11)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Fast Label Propagation in N1 (11, NC=3)");

    // Optimising the fast result keeps it; the start partition is not changed.
    ASSERT_TRUE(RunFastLabelPropagation(s, random, false, 100, false));
    EXPECT_EQ(Values(), Cliques);
    EXPECT_EQ(LastLog(), "C 3 FLABPROPOPT 1 2 100 (11)");
    // The network's lines are as they were.
    for (const lines* l = net.l->nextl;; l = l->nextl) {
        EXPECT_EQ(l->k, 1);
        EXPECT_TRUE(l->val == 2 || l->val == 1);
        if (l == net.l)
            break;
    }
}

TEST_F(LabelPropagationTest, TitleNamesTheTieRuleAndTheLoops) {
    TwoCliques();
    // Loops start at iteration 5 of 10, so the title names them. In the next run they would start
    // at 11 of 10 and are left out of the title.
    ASSERT_TRUE(RunLabelPropagation(s, random, true, 10, 5, TieSmaller, false));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Label Propagation (smaller, loops>=5) in N1 (11, NC=3)");
    EXPECT_TRUE(Reported(" If two clusters have equal sizes: always select smaller cluster."));
    EXPECT_TRUE(Reported(" Start including loops with iteration: 5"));
    ASSERT_TRUE(RunLabelPropagation(s, random, false, 10, 11, TieLarger, false));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Optimized Label Propagation (larger) in N1 starting with C1 (11, NC=3)");
    EXPECT_EQ(LastLog(), "C 2 LABPROPOPT 1 1 [11 10 2] (11)");
}

TEST_F(LabelPropagationTest, StartValuesAboveTheDimensionAreRefused) {
    Network(3);
    AddLine(s, *s.CurrentNetwork, 1, 2, 1, 1, 1, true);
    // The highest value allowed is the number of vertices itself: 3 is accepted here, and 4 below
    // is refused.
    Partition({1, 3, 3});
    ASSERT_TRUE(RunLabelPropagation(s, random, false, 10, 999, TieRandom, false));
    Partition({1, 4, 3});
    const std::int32_t counter = s.PartitionCounter;
    EXPECT_FALSE(RunFastLabelPropagation(s, random, false, 10, false));
    EXPECT_EQ(Messages().back(), "Values in Partition must be smaller than number of vertices.");
    // A refused run uses up no partition number.
    EXPECT_EQ(s.PartitionCounter, counter);
}

TEST_F(LabelPropagationTest, SignedRunsReportTheSignedMeasures) {
    // The one negative line joins the two cliques, so the clusters have only positive lines inside
    // and the inconsistency is 0.
    TwoCliques(-1);
    ASSERT_TRUE(RunLabelPropagation(s, random, true, 100, 999, TieRandom, true));
    EXPECT_EQ(Values(), Cliques);
    EXPECT_EQ(LastLog(), "C 1 LABPROPSIGNED 1 [999 100 0] (11)");
    EXPECT_TRUE(Reported(" Structural Balance Inconsistency:       0.0000"));
    EXPECT_EQ(Constant(5), 0);
    EXPECT_EQ(Constant(3), 1); // every negative line lies between clusters
}

// A network of 25 groups of 20 vertices with whole-number line values, so
// that many vertices meet labels with equal sums; signed: some lines -1.
void GroupedNetwork(Session& s, bool isSigned) {
    constexpr vint n = 500;
    NewCurrentNetwork(s, n, 0);
    // A generator of its own with a fixed seed: each call with the same isSigned builds the same
    // network, whatever was drawn before.
    Random random(7);
    for (int k = 0; k < 3000; ++k) {
        const vint u = static_cast<vint>(random.Below(n)) + 1;
        vint v = static_cast<vint>(random.Below(n)) + 1;
        // About 70 percent of the lines are pulled into the group of u. For u = 45, 44 / 20 * 20 =
        // 40, so v falls in 41..60.
        if (random.NextDouble() < 0.7)
            v = (u - 1) / 20 * 20 + static_cast<vint>(random.Below(20)) + 1;
        // Values are 0, 1 or 2, so lines of value 0 occur as well.
        double value = static_cast<double>(random.Below(3));
        // The draw is made only for signed networks. From the first line on, the signed and
        // unsigned networks therefore use different draws and differ in their lines too, not just
        // in signs.
        if (isSigned && random.NextDouble() < 0.15)
            value = -1;
        AddLine(s, *s.CurrentNetwork, u, v, 1, 1, value, true);
    }
}

// Every draw of a run is pinned: the clusters, a checksum of the partition
// and the generator's next number afterwards stay as they were for the same
// seed, whichever way a vertex's labels are summed.
TEST_F(LabelPropagationTest, RunsRepeatTheirDraws) {
    struct Case {
        bool fast, randomStart;
        std::int64_t iterations, loopsFrom;
        int tieRule;
        bool isSigned;
        vint clusters;
        std::int64_t checksum, next;
    };
    // The numbers belong to the exact sequence of draws. A change that adds, drops or reorders a
    // draw alters them even if the clusters found are just as good. The fast rows carry a loop
    // start and tie rule that the fast call doesn't take.
    const Case cases[] = {
        {false, true, 40, 999, TieRandom, false, 39, 383874424, 841918},
        {false, true, 40, 4, TieRandom, false, 50, 768815569, 775054},
        {false, true, 40, 1, TieRandom, false, 74, 977539154, 179045},
        {false, true, 40, 999, TieSmaller, false, 85, 113742409, 368663},
        {false, true, 40, 3, TieLarger, false, 40, 188982875, 149743},
        {false, false, 40, 2, TieRandom, false, 42, 796411244, 896632},
        {false, false, 40, 999, TieSmaller, false, 41, 89766117, 81564},
        {false, true, 40, 999, TieRandom, true, 57, 295384637, 320772},
        {false, true, 40, 5, TieSmaller, true, 122, 663421277, 670474},
        {false, false, 40, 999, TieLarger, true, 26, 162422296, 191093},
        {true, true, 40, 0, TieRandom, false, 44, 877868008, 499984},
        {true, false, 40, 0, TieRandom, false, 29, 573677480, 139176},
        {true, true, 40, 0, TieRandom, true, 82, 145259617, 154193},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fast << " " << c.randomStart << " " << c.loopsFrom
                                        << " " << c.tieRule << " " << c.isSigned);
        GroupedNetwork(s, c.isSigned);
        std::vector<vint> start(500);
        for (vint v = 1; v <= 500; ++v)
            start[static_cast<std::size_t>(v - 1)] = v % 10 == 0 ? 0 : v % 37 + 1;
        Partition(start);
        // A fresh generator for each case, so that cases don't depend on one another's draws.
        Random seeded(11);
        ASSERT_TRUE(
            c.fast ? RunFastLabelPropagation(s, seeded, c.randomStart, c.iterations, c.isSigned)
                   : RunLabelPropagation(s, seeded, c.randomStart, c.iterations, c.loopsFrom,
                                         c.tieRule, c.isSigned));
        std::int64_t checksum = 0;
        // Depends on the order of the values, so swapped cluster numbers show up as well. The
        // remainder keeps each step below about 3.2e10, far inside 64 bits.
        for (vint v = 1; v <= 500; ++v)
            checksum = (checksum * 31 + s.CurrentPartition->p[v]) % 1000000007;
        // One more draw after the run: it matches only if the run has left the generator in the
        // same state, which the partition alone would not show.
        const std::int64_t next = seeded.Below(1000000);
        EXPECT_EQ(Constant(1), c.clusters);
        EXPECT_EQ(checksum, c.checksum);
        EXPECT_EQ(next, c.next);
    }
}

} // namespace
} // namespace vanzo
