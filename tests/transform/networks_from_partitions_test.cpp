// Networks from partitions: degrees as the values give them, the refusals,
// the stub exchange and the two-mode network of vertices and clusters.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "platform/random.h"
#include "transform/networks_from_partitions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vanzo {
namespace {

using testing::Lines;

// Each case builds partitions in the session, calls one generator and reads the result back
// through CurrentNetwork, Messages and the log. The random source gets its fixed seed only after
// the base SetUp has run. Expected values are either forced by the degrees or bounded loosely
// enough that the drawn order does not matter.
class NetworksFromPartitions : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(5);
    }
    Random random;
};

TEST_F(NetworksFromPartitions, ZerosGiveNoLines) {
    Partition({0, 0, 0});
    EXPECT_TRUE(RandomNetworkFromDegrees(s, random, true, true));
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
    EXPECT_TRUE(RandomUndirectedNetworkFromDegrees(s, random));
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
    // One partition may serve as both input and output degrees, so the log names C1 twice. This is
    // the third network because empty results are stored and numbered too.
    EXPECT_TRUE(RandomNetworkFromInOutDegrees(s, random, *s.CurrentPartition, *s.CurrentPartition));
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
    EXPECT_EQ(LastLog(), "N 3 RNDNPINOUT 1 1 (3)");
}

TEST_F(NetworksFromPartitions, InputAndOutputDegrees) {
    // The largest degree, 4, stays below the five other vertices, so a network without loops or
    // repeated arcs can exist. The sum gives 11 arcs.
    const std::vector<vint> want = {3, 0, 2, 4, 1, 1};
    Partition(want);
    ASSERT_TRUE(RandomNetworkFromDegrees(s, random, false, true));
    // Vertices are numbered from 1, so slot 0 stays unused. The wanted degrees start at 0: vertex
    // 4 is compared with want[3], which is 4.
    std::vector<vint> in(7, 0);
    for (const auto& l : Lines(*s.CurrentNetwork)) {
        EXPECT_NE(l.from, l.to);
        ++in[static_cast<std::size_t>(l.to)];
    }
    for (vint v = 1; v <= 6; ++v)
        EXPECT_EQ(in[static_cast<std::size_t>(v)], want[static_cast<std::size_t>(v - 1)]);
    EXPECT_FALSE(testing::HasMultipleLines(*s.CurrentNetwork, false));
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "1. Simple Random network - Input degrees defined by C1 (6)");
    EXPECT_EQ(LastLog(), "N 1 RNDNP 1 0 TRUE (6)");
    // With three vertices and neither loops nor multiple arcs, a vertex reaches at most two
    // others, so 6 cannot be met.
    Partition({6, 0, 0});
    EXPECT_FALSE(RandomNetworkFromDegrees(s, random, true, true));
    EXPECT_EQ(Messages().back(), "Number in partition too large!");
}

TEST_F(NetworksFromPartitions, Refusals) {
    // Each undirected line uses up two degree units, so the odd sum 3 cannot be paired.
    Partition({1, 1, 1});
    EXPECT_FALSE(RandomUndirectedNetworkFromDegrees(s, random));
    EXPECT_EQ(Messages().back(), "Partition cannot represent degrees of vertices!");
    // Negative values are no degrees: refused before any list is made.
    Partition({2, -2, 2});
    // The sum 2 - 2 + 2 is even, so a parity check alone would let this partition through.
    EXPECT_FALSE(RandomUndirectedNetworkFromDegrees(s, random));
    EXPECT_FALSE(RandomNetworkFromDegrees(s, random, true, false));
    EXPECT_FALSE(TwoModeNetworkFromPartition(s, true));
    EXPECT_EQ(Messages().back(), "Negative values cannot be cluster vertices!");
    // Every arc needs one output and one input unit. Here the inputs sum to 1 and the outputs to
    // 2.
    clu1& in = Partition({1, 0});
    clu1& out = Partition({1, 1});
    EXPECT_FALSE(RandomNetworkFromInOutDegrees(s, random, in, out));
    EXPECT_EQ(Messages().back(),
              "Partitions cannot represent input and output degrees of vertices!");
    // None of the refusals above may leave a network in the session.
    EXPECT_EQ(s.NetworkList, nullptr);
}

// Degrees 2, 2: the exchange may keep the pairs in place, so both the two
// loops and the double edge between 1 and 2 occur (each about half of the
// time; 200 runs miss one of them with probability 2^-199).
TEST_F(NetworksFromPartitions, StubExchangeIsUnbiased) {
    Partition({2, 2});
    int loops = 0, between = 0;
    for (int run = 0; run < 200; ++run) {
        ASSERT_TRUE(RandomUndirectedNetworkFromDegrees(s, random));
        const auto made = Lines(*s.CurrentNetwork);
        // Four stubs make two lines, and the first decides the kind of both: a loop at 1 uses both
        // stubs of 1, leaving only a loop at 2.
        ASSERT_EQ(made.size(), 2u);
        (made[0].from == made[0].to ? loops : between) += 1;
    }
    EXPECT_GT(loops, 50);
    EXPECT_GT(between, 50);
    EXPECT_EQ(LastLog(), "N 200 RNDNPUN 1 (2)");
}

// Vertex 2 holds the only output unit and vertex 1 the only input unit, so 2->1 is the sole
// possible result whatever is drawn. Swapped arguments would show as 1->2.
TEST_F(NetworksFromPartitions, InOutDegreesOfTwoVertices) {
    clu1& in = Partition({1, 0});
    clu1& out = Partition({0, 1});
    ASSERT_TRUE(RandomNetworkFromInOutDegrees(s, random, in, out));
    const auto made = Lines(*s.CurrentNetwork);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].from, 2);
    EXPECT_EQ(made[0].to, 1);
    EXPECT_EQ(s.CurrentNetwork->vsebina,
              "1. Directed random network with input degrees defined by C1 and output degrees by "
              "C2 (2)");
}

TEST_F(NetworksFromPartitions, TwoModeNetworkOfClusters) {
    // Value 0 counts as a cluster like any other. Three vertices plus the two values present, 0
    // and 2, give 5, with the clusters at 4 and 5.
    Partition({0, 2, 2});
    ASSERT_TRUE(TwoModeNetworkFromPartition(s, true));
    const net1& existing = *s.CurrentNetwork;
    EXPECT_EQ(existing.dimen, 5);
    EXPECT_EQ(existing.dimen2, 3);
    if (FullVertexData) {
        EXPECT_EQ(existing.vd[4]->id, "c0");
        EXPECT_EQ(existing.vd[5]->id, "c2");
    }
    const auto arcs = Lines(existing);
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].to, 4);
    EXPECT_EQ(arcs[2].to, 5);
    EXPECT_EQ(existing.vsebina, "1. 2-Mode network [Existing Clusters only] obtained from C1 (5)");
    EXPECT_EQ(LastLog(), "N 1 PART2MODE 1 1 (5)");
    // With all values, and a current network of the partition's size.
    Network(3);
    ASSERT_TRUE(TwoModeNetworkFromPartition(s, false));
    const net1& all = *s.CurrentNetwork;
    // Now each value from 0 to the largest gets a vertex: 4 for 0, 5 for 1 and 6 for 2.
    EXPECT_EQ(all.dimen, 6);
    const std::vector<double> deg = testing::Degrees(all);
    EXPECT_EQ(deg[5], 0); // value 1 occurs nowhere
    EXPECT_EQ(LastLog(), "N 3 PART2MODENET 1 2 0 (6)");
}

} // namespace
} // namespace vanzo
