// The empty, complete and simple random networks: sizes, line orders,
// refusals, titles and log lines, and the line counts of the random models.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "platform/random.h"
#include "transform/simple_random_networks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vanzo {
namespace {

using testing::Degrees;
using testing::HasLoops;
using testing::HasMultipleLines;
using testing::Lines;

class SimpleRandomNetworks : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        random.FixClockSeeds(20261215);
    }
    Random random;
};

TEST_F(SimpleRandomNetworks, EmptyNetworkHasDefaultRecordsAtTheOrigin) {
    for (int i = 0; i < 3; ++i)
        Network(2);
    ASSERT_TRUE(GenerateEmptyNetwork(s, 3));
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.oznaka_tabele, 4);
    EXPECT_EQ(net.vsebina, "4. Empty Network (3)");
    EXPECT_EQ(LastLog(), "N 4 EMPTYNET (3)");
    EXPECT_EQ(net.l, nullptr);
    if (FullVertexData) {
        for (vint v = 1; v <= 3; ++v) {
            EXPECT_EQ(net.vd[v]->id, "v" + IntToString(v));
            EXPECT_EQ(net.vd[v]->x, 0);
            EXPECT_EQ(net.vd[v]->y, 0);
            EXPECT_EQ(net.vd[v]->z, 0.5);
        }
        EXPECT_EQ(net.vd[1]->opis, net.vd[3]->opis); // one shared description
    }
}

TEST_F(SimpleRandomNetworks, CompleteNetworksInVertexOrder) {
    ASSERT_TRUE(GenerateCompleteNetwork(s, 4, true));
    const auto arcs = Lines(*s.CurrentNetwork);
    ASSERT_EQ(arcs.size(), 12u);
    EXPECT_EQ(arcs[0].from, 1);
    EXPECT_EQ(arcs[0].to, 2);
    EXPECT_EQ(arcs[3].from, 2); // vertex 1's three arcs come first
    EXPECT_EQ(s.CurrentNetwork->vsebina, "1. Complete Directed Network (4)");
    EXPECT_EQ(LastLog(), "N 1 COMPLETEDIRNET (4)");
    ASSERT_TRUE(GenerateCompleteNetwork(s, 4, false));
    const auto edges = Lines(*s.CurrentNetwork);
    EXPECT_EQ(edges.size(), 6u);
    EXPECT_TRUE(edges[0].edge);
    EXPECT_FALSE(HasMultipleLines(*s.CurrentNetwork, true));
    EXPECT_EQ(LastLog(), "N 2 COMPLETEUNDIRNET (4)");
}

TEST_F(SimpleRandomNetworks, SizeRefusedBeforeAnythingIsMade) {
    s.MemoryBudget = 1000; // bytes: far below a network of a million vertices
    EXPECT_FALSE(GenerateEmptyNetwork(s, 1000000));
    EXPECT_FALSE(GenerateCompleteNetwork(s, 0, true));
    EXPECT_EQ(s.NetworkList, nullptr);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].rfind("Not enough memory", 0), 0u);
}

TEST_F(SimpleRandomNetworks, CirclePlacement) {
    ASSERT_TRUE(GenerateErdosRenyiFixedLines(s, random, 4, 0, false));
    if (FullVertexData) {
        const net1& net = *s.CurrentNetwork;
        const double expected[][2] = {{0.1, 0.5}, {0.5, 0.1}, {0.9, 0.5}, {0.5, 0.9}};
        for (vint v = 1; v <= 4; ++v) {
            EXPECT_NEAR(net.vd[v]->x, expected[v - 1][0], 1e-12) << v;
            EXPECT_NEAR(net.vd[v]->y, expected[v - 1][1], 1e-12) << v;
        }
    }
}

TEST_F(SimpleRandomNetworks, FixedOutDegree) {
    // minOut = maxOut = n - 1, simple: the complete directed network.
    ASSERT_TRUE(GenerateRandomFixedOutDegree(s, random, 5, 4, 4, true));
    EXPECT_EQ(Lines(*s.CurrentNetwork).size(), 20u);
    EXPECT_FALSE(HasMultipleLines(*s.CurrentNetwork, false));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "1. Simple Random network [4,4] (5)");
    EXPECT_EQ(LastLog(), "N 1 RNDNS  [4,4] (5)");
    // One vertex: no arc at all without the simplicity test; refused with it.
    ASSERT_TRUE(GenerateRandomFixedOutDegree(s, random, 1, 2, 3, false));
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
    EXPECT_EQ(LastLog(), "N 2 RNDNF [2,3] (1)");
    EXPECT_FALSE(GenerateRandomFixedOutDegree(s, random, 1, 0, 1, true));
    EXPECT_EQ(Messages().back(), "Each vertex in a simple network can have at most 0 arcs!");
    EXPECT_EQ(s.NetworkCounter, 3);
}

TEST_F(SimpleRandomNetworks, FixedOutDegreeDrawsEveryCountInRange) {
    // Out-degrees uniform on 1..3: mean 2, variance 2/3, over 30000 vertices
    // (the standard error of the mean is 0.005; the tolerance is 5 of them).
    ASSERT_TRUE(GenerateRandomFixedOutDegree(s, random, 30000, 1, 3, false));
    std::vector<double> out(30001, 0);
    for (const auto& l : Lines(*s.CurrentNetwork))
        out[static_cast<std::size_t>(l.from)] += 1;
    const auto [mean, variance] = testing::MeanAndVariance(out);
    EXPECT_NEAR(mean, 2.0, 0.025);
    EXPECT_NEAR(variance, 2.0 / 3, 0.03);
    EXPECT_FALSE(HasLoops(*s.CurrentNetwork));
}

TEST_F(SimpleRandomNetworks, FixedNumberOfArcs) {
    ASSERT_TRUE(GenerateErdosRenyiFixedLines(s, random, 4, 12, true));
    EXPECT_EQ(Lines(*s.CurrentNetwork).size(), 12u);
    EXPECT_FALSE(HasMultipleLines(*s.CurrentNetwork, false));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "1. Simple Erdos-Renyi random network [12] (4)");
    EXPECT_EQ(LastLog(), "N 1 RNDNFS [12] (4)");
    EXPECT_FALSE(GenerateErdosRenyiFixedLines(s, random, 4, 13, true));
    EXPECT_EQ(Messages().back(), "Simple network on 4 vertices can have at most 12 arcs!");
    // One vertex can take no arc: refused instead of drawing for ever.
    EXPECT_FALSE(GenerateErdosRenyiFixedLines(s, random, 1, 1, false));
    ASSERT_TRUE(GenerateErdosRenyiFixedLines(s, random, 50, 5000, false));
    EXPECT_EQ(Lines(*s.CurrentNetwork).size(), 5000u);
    EXPECT_FALSE(HasLoops(*s.CurrentNetwork));
    EXPECT_TRUE(HasMultipleLines(*s.CurrentNetwork, false)); // 5000 arcs on 2450 pairs
    EXPECT_EQ(LastLog(), "N 2 RNDNFF [5000] (50)");
}

TEST_F(SimpleRandomNetworks, FixedNumberOfArcsSpreadsDegreesEvenly) {
    // 40000 arcs on 2000 vertices: every vertex's degree is binomial with
    // mean 40 and variance close to 40 (tolerance 5%, about 6 standard errors).
    ASSERT_TRUE(GenerateErdosRenyiFixedLines(s, random, 2000, 40000, false));
    const auto [mean, variance] = testing::MeanAndVariance(Degrees(*s.CurrentNetwork));
    EXPECT_DOUBLE_EQ(mean, 40);
    EXPECT_NEAR(variance, 40 * (1 - 1.0 / 1000), 2.0 * 3);
}

TEST_F(SimpleRandomNetworks, DialogsProposeAndCheck) {
    Partition(std::vector<vint>(57, 1));
    // The proposal is the partition's size; 0 is refused, then 4 vertices.
    dialogs.AddAnswers({"0\t1\t2", "4\t1\t2", "yes"});
    std::int64_t lo = 0, hi = 2;
    ASSERT_TRUE(RandomFixedOutDegreeCommand(s, random, 1000, lo, hi));
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0], "Input Number of Vertices [1.." + IntToString(Infinity - 2) + "].");
    EXPECT_EQ(dialogs.Records()[0].answer, "0\t1\t2");
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(LastLog(), "N 1 RNDNS  [1,2] (4)");
    // minOut = maxOut = 0: no question about multiple lines.
    dialogs.AddAnswers({"3\t0\t0"});
    ASSERT_TRUE(RandomFixedOutDegreeCommand(s, random, 1000, lo, hi));
    EXPECT_EQ(LastLog(), "N 2 RNDNF [0,0] (3)");
    dialogs.AddAnswers({"<cancel>"});
    EXPECT_FALSE(EmptyNetworkCommand(s, 1000));
    dialogs.AddAnswers({"<ok>"});
    ASSERT_TRUE(EmptyNetworkCommand(s, 1000));
    EXPECT_EQ(LastLog(), "N 3 EMPTYNET (3)"); // proposed from the current network
}

} // namespace
} // namespace vanzo
