// Vectors from a network and a vector: neighbour sums, minima and maxima,
// weighted degrees, coordinates, loops, the network times a vector, the
// harmonic function, the diffusion partition and the assortativity.
#include "partitionops/network_vectors.h"

#include "partition_ops_fixture.h"

#include <cmath>

namespace vanzo {
namespace {

using Reals = std::vector<double>;

class NetworkVectorsTest : public PartitionOpsTest {
protected:
    // Arc 1->2 (2), edge 2-3 (3), arc loop at 3 (5); vertex 4 isolated.
    net1& Small() {
        net1& n = Network(4);
        AddLine(s, n, 1, 2, 1, 1, 2, false);
        AddLine(s, n, 2, 3, 1, 1, 3, true);
        AddLine(s, n, 3, 3, 1, 1, 5, false);
        return n;
    }
    Reals Current() const { return Values(s.CurrentVector); }
};

TEST_F(NetworkVectorsTest, NeighbourSumsMinimaMaximaByDirection) {
    Small();
    const vec& x = Vector({10, 20, 30, 40});
    const double inf = static_cast<double>(Infinity);
    struct Case {
        int direction;
        int which; // 0 sum, 1 min, 2 max
        bool include;
        bool vectorMode;
        Reals expected;
    };
    const Case cases[] = {
        {0, 0, false, true, {0, 40, 50, 0}},
        {1, 0, false, true, {20, 30, 50, 0}},
        {2, 0, true, true, {30, 60, 80, 40}},
        // A loop is met once: its value once in the weighted degree.
        {2, 0, false, false, {2, 5, 8, 0}},
        {0, 1, false, true, {inf, 10, 20, inf}},
        {1, 2, false, true, {20, 30, 30, -inf}},
        {2, 1, true, true, {10, 10, 20, 40}},
        // Line mode: a vertex without lines gets 0, not infinity.
        {1, 2, false, false, {2, 3, 5, 0}},
        {0, 1, false, false, {0, 2, 3, 0}},
    };
    for (const Case& c : cases) {
        s.CurrentVector = const_cast<vec*>(&x);
        s.DirectionMode = static_cast<std::uint8_t>(c.direction);
        if (c.which == 0)
            NeighboursSum(s, c.include, c.vectorMode);
        else
            NeighboursMinMax(s, c.include, c.which == 2, c.vectorMode);
        EXPECT_EQ(Current(), c.expected) << c.direction << c.which << c.include << c.vectorMode;
    }
}

TEST_F(NetworkVectorsTest, TitlesAndLogLines) {
    Small();
    vec& x = Vector({1, 2, 3, 4});
    s.DirectionMode = 2;
    NeighboursSum(s, true, true);
    EXPECT_EQ(s.CurrentVector->vsebina,
              "2. Summing up V1 according to All (Vertex incl.) Neighbours in N1 (4)");
    EXPECT_EQ(LastLog(), "V 2 VECSUM 1 1 [2] TRUE (4)");
    s.DirectionMode = 0;
    s.CurrentVector = &x;
    NeighboursMinMax(s, false, false, true);
    EXPECT_EQ(s.CurrentVector->vsebina, "3. Minimum of V1 according to input neighbours in N1 (4)");
    EXPECT_EQ(LastLog(), "V 3 VECMIN 1 1 [0] FALSE (4)");
    s.DirectionMode = 1;
    NeighboursSum(s, false, false);
    EXPECT_EQ(s.CurrentVector->vsebina, "4. Weighted Output Degree of N1 (4)");
    EXPECT_EQ(LastLog(), "V 4 LINESUM 1 [1] (4)");
    NeighboursMinMax(s, false, true, false);
    EXPECT_EQ(s.CurrentVector->vsebina, "5. Maximum of values of outgoing lines in N1 (4)");
    EXPECT_EQ(LastLog(), "V 5 LINEMAX 1 [1] (4)");
    GetLoops(s);
    EXPECT_EQ(Current(), (Reals{0, 0, 5, 0}));
    EXPECT_EQ(s.CurrentVector->vsebina, "6. Loops from N1 (4)");
    EXPECT_EQ(LastLog(), "V 6 GETLOOPS 1 (4)");
}

TEST_F(NetworkVectorsTest, CoordinatesAsVectors) {
    net1& n = Network(2);
    n.vd[1]->x = 0.25;
    n.vd[2]->y = 0.75;
    n.vd[1]->koord = {7, 8};
    n.vd[2]->koord = {9};
    ASSERT_TRUE(GetCoordinate(s, 2));
    EXPECT_EQ(Current(), (Reals{0, 0.75}));
    EXPECT_EQ(s.CurrentVector->vsebina, "1. y-coordinate of N1 (2)");
    EXPECT_EQ(LastLog(), "V 1 GETCOORD 1 [2] (2)");
    EXPECT_FALSE(GetCoordinate(s, 4));
    ASSERT_TRUE(GetAllCoordinates(s));
    // Three coordinates and the two further ones of vertex 1; vertex 2 lacks
    // the second and gets the missing value.
    EXPECT_EQ(s.VectorCounter, 7);
    EXPECT_EQ(Current(), (Reals{8, static_cast<double>(MissingValue)}));
    EXPECT_EQ(s.CurrentVector->vsebina, "6. 5. coordinate of N1 (2)");
    EXPECT_EQ(LastLog(), "V 2 GETALLCOORD 1 (2)");
    // A vertex 1 that claims very many coordinates is refused before any vector is made.
    n.vd[1]->koord.assign(100, 0.0);
    s.MemoryBudget = 1000;
    EXPECT_FALSE(GetAllCoordinates(s));
    EXPECT_EQ(Messages().back(), "Not enough memory for 103 vectors.");
    EXPECT_EQ(s.VectorCounter, 7);
}

TEST_F(NetworkVectorsTest, NetworkTimesVector) {
    Small();
    Vector({1, 1, 1, 1});
    MultiplyNetworkByVector(s, 0);
    EXPECT_EQ(Current(), (Reals{0, 0, 0, 0}));
    EXPECT_EQ(s.CurrentVector->vsebina, "2. Multiplying N1 by V1 [0*] (4)");
    EXPECT_EQ(LastLog(), "V 2 NETVEC 1 1 [0] (4)");
    // Arcs from tail to head, edges both ways, the loop once: A y, then A (A y).
    const net1& n = *s.CurrentNetwork;
    EXPECT_EQ(ComputeNetworkTimesVector(n, {0, 1, 1, 1, 1}, 1), (Reals{0, 2, 3, 8, 0}));
    EXPECT_EQ(ComputeNetworkTimesVector(n, {0, 1, 1, 1, 1}, 2), (Reals{0, 6, 24, 49, 0}));
    // A two-mode network times a vector of its second mode.
    net1& two = Network(3, 1);
    AddLine(s, two, 1, 2, 1, 1, 2, true);
    AddLine(s, two, 1, 3, 1, 1, 3, true);
    Vector({10, 100});
    MultiplyNetworkByVector(s, 1);
    EXPECT_EQ(Current(), (Reals{320}));
    EXPECT_EQ(LastLog(), "V 4 NETVEC 2 3 [1] (1)");
}

TEST_F(NetworkVectorsTest, HarmonicFunctionKeepsClusterOneFixed) {
    // Path 1 - 2 - 3 - 4 of edges; 1 and 4 fixed at 0 and 3.
    net1& n = Network(4);
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    AddLine(s, n, 2, 3, 1, 1, 1, true);
    AddLine(s, n, 3, 4, 1, 1, 1, true);
    Vector({0, 100, 100, 3});
    Permutation({1, 2, 3, 4});
    Partition({1, 0, 0, 1});
    s.DirectionMode = 2;
    HarmonicFunction(s, false, false);
    const Reals r = Current();
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[3], 3);
    EXPECT_NEAR(r[1], 1, 0.001);
    EXPECT_NEAR(r[2], 2, 0.001);
    EXPECT_EQ(s.CurrentVector->vsebina,
              "2. Harmonic of V1 acc. to  (it., new) all neighbours in N1, using P1 and C1 (4)");
    EXPECT_EQ(LastLog(), "V 2 HARMFUNC 1 1 1 1 [2] FALSE FALSE (4)");
    // One round, values of the round before (at end): 2 = (0 + 100) / 2.
    s.CurrentVector = s.VectorList;
    HarmonicFunction(s, true, true);
    EXPECT_EQ(Current(), (Reals{0, 50, 51.5, 3}));
    EXPECT_TRUE(Reported("1 iterations done."));
    EXPECT_EQ(LastLog(), "V 3 HARMFUNC 1 1 1 1 [2] TRUE TRUE (4)");
}

TEST_F(NetworkVectorsTest, HarmonicFunctionAsksEveryThousandRounds) {
    // Two free vertices on one edge, updated at the end of each round, swap
    // their values for ever: No at the question stops the rounds.
    net1& n = Network(2);
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    HarmonicOptions options;
    options.direction = AllMode;
    options.atEnd = true;
    std::vector<std::int64_t> asked;
    std::int64_t reported = 0;
    options.goOn = [&](std::int64_t j) {
        asked.push_back(j);
        return j < 2000;
    };
    options.report = [&](std::int64_t) { ++reported; };
    const HarmonicResult r = ComputeHarmonicFunction(n, {0, 1, 2}, {0, 1, 2}, {0, 0, 0}, options);
    EXPECT_EQ(r.rounds, 2000);
    EXPECT_EQ(asked, (std::vector<std::int64_t>{1000, 2000}));
    EXPECT_EQ(reported, 10);
}

TEST_F(NetworkVectorsTest, DiffusionPartitionSteps) {
    // 1 -> 2 -> 3, 1 -> 3, 4 -> 3; vertex 5 without entering lines.
    net1& n = Network(5);
    AddLine(s, n, 1, 2, 1, 1, 1, false);
    AddLine(s, n, 2, 3, 1, 1, 1, false);
    AddLine(s, n, 1, 3, 1, 1, 1, false);
    AddLine(s, n, 4, 3, 1, 1, 1, false);
    EXPECT_EQ(ComputeDiffusion(n, {0, 0, 0.5, 0.6, 0, 0}, {1}), (Ints{0, 1, 2, 3, 0, 0}));
    // Threshold 0 activates every vertex with an entering line at step 2.
    EXPECT_EQ(ComputeDiffusion(n, {0, 0, 0, 0, 0, 0}, {1}), (Ints{0, 1, 2, 2, 0, 0}));
    Vector({0, 0.5, 0.3, 0, 0});
    Cluster({1});
    DiffusionPartition(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 2, 2, 0, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Diffusion partition of N1 according to V1 and Cluster1 (5)");
    EXPECT_EQ(LastLog(), "C 1 DIFFUS 1 1 1 (5)");
}

TEST_F(NetworkVectorsTest, AssortativityByOneOrTwoVectors) {
    net1& n = Network(4);
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    AddLine(s, n, 3, 4, 1, 1, 1, false);
    vec& a = Vector({1, 2, 3, 4});
    // Pairs (1,2), (2,1), (3,4): r by the formula.
    AssortativityByVectors(s, a, a);
    const double ma = 2, mb = 7.0 / 3;
    const double sab = (1 - ma) * (2 - mb) + (2 - ma) * (1 - mb) + (3 - ma) * (4 - mb);
    const double saa = 1 + 0 + 1;
    const double sbb = (2 - mb) * (2 - mb) + (1 - mb) * (1 - mb) + (4 - mb) * (4 - mb);
    EXPECT_NEAR(Constant(1), sab / std::sqrt(saa * sbb), 1e-12);
    EXPECT_TRUE(Reported(" Only one Vector used:"));
    EXPECT_EQ(LastLog(), "V 1 ASSORTVEC 1 1 1 (4)");
    // Missing values leave their pairs out: nothing left to compute.
    vec& b = Vector({static_cast<double>(MissingValue), 1, 1, 1});
    AssortativityByVectors(s, a, b);
    EXPECT_TRUE(Reported("  Assortativity with these Vectors cannot be computed."));
    EXPECT_EQ(Constant(1), static_cast<double>(Infinity));
    EXPECT_EQ(LastLog(), "V 1 ASSORTVEC 1 1 2 (4)");
}

} // namespace
} // namespace vanzo
