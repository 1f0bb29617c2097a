// Partitions made from two or three partitions, two permutations, or a
// partition with a permutation.
#include "partitionops/two_partitions.h"

#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

using TwoPartitionsTest = PartitionOpsTest;

// Commands here take their operands by reference, so an earlier partition can be used again after
// newer ones have become current. Results are read back from the session as the current partition
// or permutation. Commands that can refuse their input return false and leave a message. As inputs
// and results share one counter per kind, the numbers in titles and log lines depend on the order
// of all steps before them.
const vint M = MissingValue;

TEST_F(TwoPartitionsTest, ElementWiseSumMinAndMaxTreatMissingValues) {
    const clu1& a = Partition({3, M, M, 2});
    const clu1& b = Partition({M, 4, M, 5});
    ASSERT_TRUE(AddPartitions(s, a, b));
    // A missing value on either side makes the sum missing; only vertex 4 has two ordinary values,
    // 2 + 5 = 7.
    EXPECT_EQ(CurrentValues(), (Ints{M, M, M, 7}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Sum of C1 and C2 (4)");
    EXPECT_EQ(LastLog(), "C 3 ADDP 1 2 (4)");
    // Unlike in the sum, a missing value gives way to the other operand here and in the maximum,
    // and the result is missing only where both are.
    MinOfPartitions(s, a, b);
    EXPECT_EQ(CurrentValues(), (Ints{3, 4, M, 2}));
    MaxOfPartitions(s, a, b);
    EXPECT_EQ(CurrentValues(), (Ints{3, 4, M, 5}));
    EXPECT_EQ(LastLog(), "C 5 MAXP 1 2 (4)");
}

TEST_F(TwoPartitionsTest, SumsBeyondTheOrdinaryValuesAreRefused) {
    const clu1& a = Partition({1, Infinity - 2});
    const clu1& b = Partition({1, 1});
    EXPECT_FALSE(AddPartitions(s, a, b));
    // The refused sum made nothing, so the last input is still current. Vertex 1 alone would have
    // been fine with 1 + 1; the message names vertex 2.
    EXPECT_EQ(s.CurrentPartition, &b);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("vertex 2"), std::string::npos);
    // Negative values that meet the bottom of the range are refused too.
    const clu1& c = Partition({-(Infinity - 2), 0});
    const clu1& d = Partition({-(Infinity - 2), 0});
    EXPECT_FALSE(AddPartitions(s, c, d));
}

TEST_F(TwoPartitionsTest, FusingKeepsTheClustersApart) {
    struct Case {
        Ints a, b, fused;
    };
    // The second partition is raised just enough for its smallest number to pass the largest of
    // the first: {0, 1} after a maximum of 2 moves up by 3 to {3, 4}, {1, 2} moves up by 2, and
    // {5, 6} is already clear and stays.
    const Case cases[] = {
        {{1, 2, 2}, {0, 1}, {1, 2, 2, 3, 4}},
        {{1, 2}, {5, 6}, {1, 2, 5, 6}},
        {{1, 2}, {1, 2}, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        const clu1& a = Partition(c.a);
        const clu1& b = Partition(c.b);
        ASSERT_TRUE(FusePartitions(s, a, b));
        EXPECT_EQ(CurrentValues(), c.fused);
    }
    // A missing value in the first would raise the second beyond the range.
    const clu1& a = Partition({M});
    const clu1& b = Partition({1});
    EXPECT_FALSE(FusePartitions(s, a, b));
    EXPECT_EQ(Messages().back(), "Cluster numbers too large to fuse partitions.");
}

TEST_F(TwoPartitionsTest, ExpandingAShrunkPartition) {
    const clu1& f = Partition({7, 8, 9, 6});
    const clu1& sh = Partition({1, 0, 1, 2, 0});
    // Clusters 1 and 2 take the first two values, 7 and 8. Vertices 2 and 5, in the cluster 0
    // given as last argument, were not shrunk and take the following places in order, 9 and 6.
    ExpandShrunkPartition(s, f, sh, 0);
    EXPECT_EQ(CurrentValues(), (Ints{7, 9, 7, 8, 6}));
    EXPECT_EQ(LastLog(), "C 3 EXPP 1 2 0 (5)");
    EXPECT_TRUE(Messages().empty());
    const clu1& g = Partition({7, 8, 9});
    // With three values there is no fourth place for vertex 5: it gets 0 and a message is left,
    // but the partition is still made.
    ExpandShrunkPartition(s, g, sh, 0);
    EXPECT_EQ(CurrentValues(), (Ints{7, 9, 7, 8, 0}));
    EXPECT_EQ(Messages(), Lines{"Number in second partition too big!"});
    // The second partition keeps its values.
    EXPECT_EQ(Values(&sh), (Ints{1, 0, 1, 2, 0}));
}

TEST_F(TwoPartitionsTest, ExtractAndInsertAreInverse) {
    const clu1& a = Partition({4, 5, 6, 7});
    const clu1& b = Partition({1, 2, 1, 3});
    ExtractSubpartition(s, a, b, "[1,3]");
    EXPECT_EQ(CurrentValues(), (Ints{4, 6, 7}));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "3. Extracting from C1 vertices determined by C2 [1,3] (3)");
    const clu1& r = *s.CurrentPartition;
    const clu1& base = Partition({0, 0, 0, 0});
    // The selection picks vertices 1, 3 and 4, which get 4, 6 and 7 back in order; vertex 2 keeps
    // the 0 of the base. The log line names base, selecting partition and subpartition, in that
    // order.
    ASSERT_TRUE(InsertSubpartition(s, r, base, b, "[1,3]"));
    EXPECT_EQ(CurrentValues(), (Ints{4, 0, 6, 7}));
    EXPECT_EQ(LastLog(), "C 5 EXPPEXT 4 2 3 [1,3] (4)");
    // A subpartition of another size makes nothing.
    EXPECT_FALSE(InsertSubpartition(s, r, base, b, "[1]"));
    EXPECT_EQ(Messages().size(), 1u);
    // A selection that matches no vertex is not refused but gives an empty partition.
    ExtractSubpartition(s, a, b, "[9]");
    EXPECT_EQ(s.CurrentPartition->dimen, 0);
}

TEST_F(TwoPartitionsTest, IntersectionNumbersPairsByFirstAppearance) {
    const clu1& a = Partition({1, 1, 2, 2, 1});
    const clu1& b = Partition({1, 2, 1, 1, 1});
    IntersectPartitions(s, a, b);
    // The pairs (1,1), (1,2) and (2,1) are met in that order and become 1, 2 and 3; the table
    // below lists the number, then the pair.
    EXPECT_EQ(CurrentValues(), (Ints{1, 2, 3, 3, 1}));
    const std::string dash(30, '-');
    // The last expected line is taken from the body itself, which leaves its text open but still
    // fixes the number of lines.
    EXPECT_EQ(Body(), (Lines{" Working...", dash, "Intersect     First    Second  ", dash,
                             "        1         1         1", "        2         1         2",
                             "        3         2         1", dash, Body().back()}));
}

TEST_F(TwoPartitionsTest, CoverMergeAndCompositions) {
    const clu1& a = Partition({1, 2, 3});
    const clu1& b = Partition({0, M, 2});
    // Where the second partition is 0 the first shows through; any other value, the missing one
    // included, becomes 9.
    CoverPartition(s, a, b, 9);
    EXPECT_EQ(CurrentValues(), (Ints{1, 9, 9}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Cover C1 with C2 as cluster 9 (3)");
    const clu1& t = Partition({1, 0, 0});
    // The third partition chooses per vertex: 0 takes the value from a, and the 1 at vertex 1
    // takes it from b.
    MergePartitions(s, a, b, t);
    EXPECT_EQ(CurrentValues(), (Ints{0, 2, 3}));
    const clu1& c = Partition({2, 0, M, 1});
    // Each value of c is looked up as a vertex of a; 0 and the missing value have no such vertex
    // and give missing.
    ComposePartitions(s, c, a);
    EXPECT_EQ(CurrentValues(), (Ints{2, M, M, 1}));
    EXPECT_EQ(LastLog(), "C 7 FUNCCOMPPARTPART 6 1 (4)");
    const clu1& p5 = Permutation({5, 1, 2, 3, 4});
    const clu1& p3 = Permutation({3, 1, 2});
    // Places 4 and 5 do not exist in p3, so the result has missing values and is stored as a
    // partition. Equal sizes, as below, give a permutation.
    ComposePermutations(s, p5, p3);
    EXPECT_EQ(CurrentValues(), (Ints{M, 3, 1, 2, M}));
    EXPECT_EQ(LastLog(), "C 8 FUNCCOMPPERMPERM 1 2 (5)");
    ComposePermutations(s, p3, p3);
    EXPECT_EQ(PermutationValues(), (Ints{2, 3, 1}));
    EXPECT_EQ(LastLog(), "P 3 FUNCCOMPPERMPERM 2 2 (3)");
    // The second permutation is shifted by the size of the first, 3.
    FusePermutations(s, p3, p3);
    EXPECT_EQ(PermutationValues(), (Ints{3, 1, 2, 6, 4, 5}));
    ReorderPartition(s, a, p3);
    EXPECT_EQ(CurrentValues(), (Ints{3, 1, 2}));
    ComposePartitionPermutation(s, c, p3);
    EXPECT_EQ(CurrentValues(), (Ints{1, M, M, 3}));
    // Without the command frame: the log line alone.
    const std::size_t before = ReportLines().size();
    // Reads c at places 3, 1 and 2, the reverse of the composition above, which looks the values
    // of c up in p3.
    ComposePermutationPartition(s, p3, c);
    EXPECT_EQ(CurrentValues(), (Ints{M, 2, 0}));
    EXPECT_EQ(ReportLines().size(), before);
    EXPECT_EQ(LastLog(), "C 11 FUNCCOMPPERMPART 2 6 (3)");
}

} // namespace
} // namespace vanzo
