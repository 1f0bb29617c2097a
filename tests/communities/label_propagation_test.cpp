#include "communities/label_propagation.h"

#include "platform/random.h"

#include "support/session_fixture.h"

namespace vanzo {
namespace {

class LabelPropagationTest : public SessionTest {
protected:
    // Two cliques of five joined by one edge, and vertex 11 without lines.
    net1& TwoCliques(double bridge = 1) {
        net1& net = Network(11);
        for (vint base : {0, 5})
            for (vint a = 1; a <= 5; ++a)
                for (vint b = a + 1; b <= 5; ++b)
                    AddLine(s, net, base + a, base + b, 1, 1, 2, true);
        AddLine(s, net, 5, 6, 1, 1, bridge, true);
        return net;
    }
    std::vector<vint> Values() const {
        return {s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()};
    }
    Random random{5};
};

const std::vector<vint> Cliques = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};

TEST_F(LabelPropagationTest, StandardAndFastFindTheCliques) {
    const net1& net = TwoCliques();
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
    Partition({1, 3, 3});
    ASSERT_TRUE(RunLabelPropagation(s, random, false, 10, 999, TieRandom, false));
    Partition({1, 4, 3});
    const std::int32_t counter = s.PartitionCounter;
    EXPECT_FALSE(RunFastLabelPropagation(s, random, false, 10, false));
    EXPECT_EQ(Messages().back(), "Values in Partition must be smaller than number of vertices.");
    EXPECT_EQ(s.PartitionCounter, counter);
}

TEST_F(LabelPropagationTest, SignedRunsReportTheSignedMeasures) {
    TwoCliques(-1);
    ASSERT_TRUE(RunLabelPropagation(s, random, true, 100, 999, TieRandom, true));
    EXPECT_EQ(Values(), Cliques);
    EXPECT_EQ(LastLog(), "C 1 LABPROPSIGNED 1 [999 100 0] (11)");
    EXPECT_TRUE(Reported(" Structural Balance Inconsistency:       0.0000"));
    EXPECT_EQ(Constant(5), 0);
    EXPECT_EQ(Constant(3), 1); // every negative line lies between clusters
}

} // namespace
} // namespace vanzo
