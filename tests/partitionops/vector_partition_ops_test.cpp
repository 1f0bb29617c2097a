// Vectors shrunk and extracted by partitions, partitions and permutations
// made from vectors and back, counts per cluster and compositions.
#include "partitionops/vector_partition_ops.h"

#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

using VectorOpsTest = PartitionOpsTest;

using Reals = std::vector<double>;
// Vectors hold reals, so the integer missing value is converted once here for use in their
// contents.
const double VM = static_cast<double>(MissingValue);

// Each case shrinks the same six values. Cluster 2 holds 1 and 3, cluster 1 holds 2 and 4, so
// rules 1 to 5 give sum, mean, minimum, maximum and median: 4, 2, 1, 3, 2 for cluster 2. Shrunk
// clusters come first, in the order of their first vertices, and the vertices of the kept cluster
// follow.
TEST_F(VectorOpsTest, ShrinkingByEveryRule) {
    struct Case {
        vint keep;
        int rule;
        Reals expected;
    };
    // Clusters 2 and 1 shrink; the two vertices of cluster 0 stay alone.
    const Case cases[] = {
        {0, 1, {4, 6, 5, 6}},
        {0, 2, {2, 3, 5, 6}},
        {0, 3, {1, 2, 5, 6}},
        {0, 4, {3, 4, 5, 6}},
        {0, 5, {2, 3, 5, 6}},
        // keep = 2: cluster 2's vertices stay alone, cluster 0 shrinks.
        {2, 1, {6, 11, 1, 3}},
        // keep = 7 does not occur: cluster 0 shrinks like the others.
        {7, 1, {4, 6, 11}},
    };
    for (const Case& c : cases) {
        // Both inputs are made anew each round because ShrinkVector leaves its shorter result as
        // the current vector.
        Partition({2, 1, 2, 1, 0, 0});
        Vector({1, 2, 3, 4, 5, 6});
        ASSERT_TRUE(ShrinkVector(s, c.keep, c.rule));
        EXPECT_EQ(Values(s.CurrentVector), c.expected) << c.keep << " " << c.rule;
    }
    // The title is that of the last case: the seventh partition, keep 7 in brackets and three
    // values left. The source vector was made just before the result, hence the number one lower.
    EXPECT_EQ(s.CurrentVector->vsebina, IntToString(s.CurrentVector->oznaka_tabele) +
                                            ". Shrinking [Sum] in V" +
                                            IntToString(s.CurrentVector->oznaka_tabele - 1) +
                                            " vertices determined by C7 [7] (3)");
    Partition({1, 1, 1, 1});
    Vector({4, 1, VM, 3});
    ASSERT_TRUE(ShrinkVector(s, 0, 5));
    // The missing value is left out of the median: (1, 3, 4) gives 3.
    EXPECT_EQ(Values(s.CurrentVector), (Reals{3}));
    // A vertex with a missing cluster number makes the whole shrinking fail.
    Partition({1, MissingValue});
    Vector({1, 2});
    EXPECT_FALSE(ShrinkVector(s, 0, 1));
}

TEST_F(VectorOpsTest, VectorsToPartitionsAndPermutations) {
    Partition({0, 2, 1});
    Vector({5, 6, 7});
    // Clusters 1 to 2 hold vertices 2 and 3, so 6 and 7 remain in vertex order.
    ExtractSubvector(s, "[1-2]");
    EXPECT_EQ(Values(s.CurrentVector), (Reals{6, 7}));
    EXPECT_EQ(LastLog(), "V 2 EXTV 1 1 [1-2] (2)");
    Vector({-2.7, 3.2, VM});
    ASSERT_TRUE(VectorToPartitionByTruncating(s));
    EXPECT_EQ(CurrentValues(), (Ints{2, 3, MissingValue}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Absolute Truncating Vector V3 (3)");
    // Too large for a cluster number, so the conversion refuses and the partition made above stays
    // current.
    Vector({1e30});
    EXPECT_FALSE(VectorToPartitionByTruncating(s));
    Vector({2, 2, 2, 2});
    VectorToPermutation(s);
    // The heap sort's order of equal values.
    EXPECT_EQ(PermutationValues(), (Ints{2, 3, 4, 1}));
    Vector({0.5, -1, 3});
    VectorToPermutation(s);
    EXPECT_EQ(PermutationValues(), (Ints{2, 1, 3}));
    EXPECT_EQ(LastLog(), "P 2 MAKEVECPERM 6 (3)");
    // Reads the partition truncated from V3, whose missing cluster becomes the missing value of
    // the vector.
    PartitionToVector(s);
    EXPECT_EQ(Values(s.CurrentVector), (Reals{2, 3, VM}));
    PermutationToVector(s);
    EXPECT_EQ(Values(s.CurrentVector), (Reals{2, 1, 3}));
}

TEST_F(VectorOpsTest, CountsWithMinimaAndMaxima) {
    Partition({2, 0, 2, MissingValue, -1});
    Vector({5, 9, 1, 7, 3});
    ASSERT_TRUE(CountMinMaxByPartition(s, true));
    // Only clusters from 1 up are counted: cluster 1 is empty and cluster 2 has vertices 1 and 3.
    // Zero, negative and missing numbers are skipped.
    EXPECT_EQ(CurrentValues(), (Ints{0, 2}));
    const double inf = static_cast<double>(Infinity);
    const vec* low = s.CurrentVector;
    // An empty cluster keeps the starting value Infinity as its minimum; cluster 2 has min(5, 1) =
    // 1.
    EXPECT_EQ(Values(low), (Reals{inf, 1}));
    EXPECT_EQ(low->vsebina, "3. Min in V1 according to C1 (2)");
    EXPECT_EQ(LastLog(), "C 2 INFPARVEC 1 1 (2)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Number of vertices in clusters of C1 (2)");
    // Only zeros: dimension 0.
    Partition({0, 0});
    ASSERT_TRUE(CountMinMaxByPartition(s, false));
    EXPECT_EQ(s.CurrentPartition->dimen, 0);
    EXPECT_EQ(LastLog(), "C 4 INFPAR 3 (0)");
    // A cluster number far beyond the vertices: refused, not 10^9 counters.
    Partition({Infinity - 2});
    EXPECT_FALSE(CountMinMaxByPartition(s, false));
}

TEST_F(VectorOpsTest, CompositionsPointOutsideToTheLargeReal) {
    Partition({2, 0, -1, 4, 1});
    Vector({10, 20, 30});
    ComposePartitionWithVector(s);
    // Vertex i gets the vector's value at its cluster number: 2 gives 20 and 1 gives 10, while 0,
    // -1 and 4 lie outside 1..3.
    EXPECT_EQ(Values(s.CurrentVector), (Reals{20, LargeReal, LargeReal, LargeReal, 10}));
    EXPECT_EQ(LastLog(), "V 2 FUNCCOMPPARTVECT 1 1 (5)");
    Permutation({3, 1, 2});
    // The composition above left its five values current, so the first vector is selected again to
    // match the permutation's size.
    s.CurrentVector = s.VectorList;
    const std::size_t before = ReportLines().size();
    ComposePermutationWithVector(s);
    EXPECT_EQ(Values(s.CurrentVector), (Reals{30, 10, 20}));
    EXPECT_EQ(ReportLines().size(), before);
    EXPECT_EQ(s.CurrentVector->vsebina, "3. Functional Composition P1*V1 (3)");
}

} // namespace
} // namespace vanzo
