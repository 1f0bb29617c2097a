// Greedy colourings, completing a colouring, the core + degree numbering and
// Becker's ordering.
#include "partitionops/vertex_numberings.h"

#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

using NumberingsTest = PartitionOpsTest;

TEST_F(NumberingsTest, GreedyColouringInPermutationOrder) {
    net1& n = Network(4);
    // A path 1-2-3-4 and a loop at 2, which does not block 2's own colour.
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    AddLine(s, n, 2, 3, 1, 1, 1, true);
    AddLine(s, n, 3, 4, 1, 1, 1, true);
    AddLine(s, n, 2, 2, 1, 1, 1, false);
    Permutation({2, 3, 1, 4});
    ColorVertices(s);
    EXPECT_EQ(CurrentValues(), (Ints{2, 1, 2, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Coloring of N1 according to P1 (4, col.=2)");
    EXPECT_EQ(LastLog(), "C 1 COLORN 1 1 (4)");
    // No lines: one colour.
    Network(3);
    Permutation({1, 2, 3});
    ColorVertices(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Coloring of N2 according to P2 (3, col.=1)");
}

TEST_F(NumberingsTest, CompletingAColouring) {
    net1& n = Network(4);
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    AddLine(s, n, 2, 3, 1, 1, 1, true);
    Permutation({1, 2, 3, 4});
    // Colours above n are kept and counted.
    Partition({9, 0, 1, 0});
    ASSERT_TRUE(CompleteColoring(s));
    EXPECT_EQ(CurrentValues(), (Ints{9, 2, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Completed coloring C1 of N1 according to P1 (4, col.=9)");
    EXPECT_EQ(LastLog(), "C 2 COLORE 1 1 1 (4)");
    // A complete colouring, and one with a clash, make nothing.
    EXPECT_FALSE(CompleteColoring(s));
    EXPECT_EQ(Messages().back(), "Coloring is OK!");
    Partition({1, 1, 2, 0});
    EXPECT_FALSE(CompleteColoring(s));
    EXPECT_EQ(Messages().back(),
              "Partition does not represent coloring - vertices 1 and 2 have the same color!");
    // A loop makes a coloured vertex clash with itself.
    AddLine(s, n, 4, 4, 1, 1, 1, false);
    Partition({1, 2, 1, 3});
    EXPECT_FALSE(CompleteColoring(s));
    EXPECT_EQ(Messages().back(),
              "Partition does not represent coloring - vertices 4 and 4 have the same color!");
}

TEST_F(NumberingsTest, CoreNumbersAndTheCoreDegreeOrder) {
    net1& n = Network(5);
    // A triangle 1-2-3 with a pendant 4 at 3; 5 alone.
    AddLine(s, n, 1, 2, 1, 1, 1, true);
    AddLine(s, n, 2, 3, 1, 1, 1, true);
    AddLine(s, n, 1, 3, 1, 1, 1, true);
    AddLine(s, n, 3, 4, 1, 1, 1, true);
    EXPECT_EQ(CoreNumbers(n), (Ints{0, 2, 2, 2, 1, 0}));
    NumberByCoreDegree(s);
    const Ints p = PermutationValues();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(Ints(p.begin() + 3, p.end()), (Ints{4, 5}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1.  Core + Degree Numbering of N1 (5)");
    EXPECT_EQ(LastLog(), "P 1 NUMBCD 1 (5)");
}

TEST_F(NumberingsTest, BeckerPlacesSourcesThenTheBestRatio) {
    net1& n = Network(4);
    // 1 -> 2 -> 3 and 1 -> 3: levels {1}, {2}, {3}; 4 alone is a source.
    AddLine(s, n, 1, 2, 1, 1, 1, false);
    AddLine(s, n, 2, 3, 1, 1, 1, false);
    AddLine(s, n, 1, 3, 1, 1, 1, false);
    ASSERT_TRUE(OrderByBeckerHeuristic(s));
    EXPECT_EQ(PermutationValues(), (Ints{1, 4, 2, 3}));
    EXPECT_TRUE(Reported(" 3 iterations needed."));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. Becker's Numbering of N1 (4)");
    EXPECT_EQ(LastLog(), "P 1 BECKER 1 (4)");
    // A directed cycle starts at the first vertex with the largest ratio.
    net1& c = Network(3);
    AddLine(s, c, 1, 2, 1, 1, 1, false);
    AddLine(s, c, 2, 3, 1, 1, 1, false);
    AddLine(s, c, 3, 1, 1, 1, 1, false);
    AddLine(s, c, 2, 1, 1, 1, 1, false);
    ASSERT_TRUE(OrderByBeckerHeuristic(s));
    EXPECT_EQ(PermutationValues(), (Ints{2, 3, 1}));
    net1& e = Network(2);
    AddLine(s, e, 1, 2, 1, 1, 1, true);
    EXPECT_FALSE(OrderByBeckerHeuristic(s));
    EXPECT_EQ(Messages().back(), "Network must be directed.");
}

} // namespace
} // namespace vanzo
