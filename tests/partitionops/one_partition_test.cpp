// Partitions made from nothing or from one partition, and the permutations
// of one permutation: values, titles and log lines.
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"

#include "partition_ops_fixture.h"

#include "core/model/partition_arrays.h"

#include <algorithm>
#include <map>

namespace vanzo {
namespace {

using OnePartitionTest = PartitionOpsTest;

// Each test calls commands on the session s and reads back what became current: the values, the
// title and the last log line. Several commands take their input from the current partition or
// permutation, so Partition() or Permutation() comes right before them, and one result can feed
// the next command. Titles and log lines carry counters, one for partitions and one for
// permutations, that also count the inputs, so adding or moving a step shifts the numbers expected
// after it. Random results are checked by size, range or sorted content.
TEST_F(OnePartitionTest, MadePartitionsCarryTheirTitlesAndLogLines) {
    CreateConstantPartition(s, 3, 7);
    EXPECT_EQ(CurrentValues(), (Ints{7, 7, 7}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Constant [7] partition (3)");
    EXPECT_EQ(LastLog(), "C 1 CONSTANTC 7 (3)");
    CreateIdentityPartition(s, 4);
    EXPECT_EQ(CurrentValues(), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Identity partition (4)");
    EXPECT_EQ(LastLog(), "C 2 IDPART (4)");
    EXPECT_TRUE(Reported("Creating Identity Partition"));
}

TEST_F(OnePartitionTest, RandomPartitionsAreBalanced) {
    CreateRandomPartition(s, rng, 10, 3);
    std::map<vint, int> sizes;
    for (vint v : CurrentValues())
        ++sizes[v];
    // The map holds only clusters that occur, so three entries within 1..3 mean that none is
    // empty; 10 vertices then split as 4 + 3 + 3.
    ASSERT_EQ(sizes.size(), 3u);
    for (const auto& [c, n] : sizes) {
        EXPECT_TRUE(c >= 1 && c <= 3);
        EXPECT_TRUE(n == 3 || n == 4);
    }
    EXPECT_EQ(LastLog(), "C 1 RANDOMC 3 (10)");
    // k = n: every vertex alone.
    CreateRandomPartition(s, rng, 6, 6);
    Ints v = CurrentValues();
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (Ints{1, 2, 3, 4, 5, 6}));
    // The arguments are 4 and 3 vertices, then 2 and 1 clusters. The second mode is numbered after
    // the first, so its single cluster is 3.
    CreateRandomTwoModePartition(s, rng, 4, 3, 2, 1);
    v = CurrentValues();
    // Must stop the test on failure, because the iterators below step 4 places into v.
    ASSERT_EQ(v.size(), 7u);
    EXPECT_TRUE(std::all_of(v.begin(), v.begin() + 4, [](vint c) { return c == 1 || c == 2; }));
    EXPECT_TRUE(std::all_of(v.begin() + 4, v.end(), [](vint c) { return c == 3; }));
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Random 2-Mode partition [4-2,3-1] (7)");
    EXPECT_EQ(LastLog(), "C 3 RANDOMC2M 4 3 2 1 (7)");
}

TEST_F(OnePartitionTest, BinarizeAndFuseFollowTheSelection) {
    const clu1& c = Partition({0, 1, 3, MissingValue});
    BinarizePartition(s, c, "[1-*]");
    // "*" reaches the missing value too.
    EXPECT_EQ(CurrentValues(), (Ints{0, 1, 1, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Binarized C1 [1-*] (4)");
    EXPECT_EQ(LastLog(), "C 2 BIN 1 [1-*] (4)");
    const clu1& d = Partition({1, 2, 5, 0});
    // Clusters 2 and 5 both become 0, and cluster 1 keeps its number. The title gives the
    // selection before the new number, the log line the other way round.
    FuseClusters(s, d, "[2,5]", 0);
    EXPECT_EQ(CurrentValues(), (Ints{1, 0, 0, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "4. Fused clusters of C3 [2,5] [0] (4)");
    EXPECT_EQ(LastLog(), "C 4 FUSECL 3 0 [2,5] (4)");
}

TEST_F(OnePartitionTest, CanonicalRenumberings) {
    struct Case {
        Ints values;
        // With true, cluster 0 is renumbered like the others: 5, 0, 3 become 1, 2, 3 in order of
        // appearance. With false it stays 0 and is not counted, so 3 becomes 2.
        bool zero;
        Ints expected;
        const char* count;
        const char* z;
    };
    const Case cases[] = {
        {{5, 5, 0, 3, 5}, false, {1, 1, 0, 2, 1}, "Number of valid clusters: 2", "[1]"},
        {{5, 5, 0, 3, 5}, true, {1, 1, 2, 3, 1}, "Number of valid clusters: 3", "[0]"},
    };
    for (const Case& c : cases) {
        Partition(c.values);
        CanonizePartition(s, c.zero);
        EXPECT_EQ(CurrentValues(), c.expected);
        EXPECT_TRUE(Reported(c.count));
        EXPECT_NE(s.CurrentPartition->vsebina.find(c.z), std::string::npos);
    }
    // The loop made two partitions per pass, so this is C5 and its result number 6. Cluster 3
    // occurs three times and becomes 1, cluster 2 twice and stays 2, cluster 1 once and becomes 3;
    // 0 and the missing value are kept.
    Partition({1, 2, 2, 3, 3, 3, 0, MissingValue});
    ASSERT_TRUE(CanonizePartitionByFrequency(s));
    EXPECT_EQ(CurrentValues(), (Ints{3, 2, 2, 1, 1, 1, 0, MissingValue}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "6. Canonized [Decreasing frequencies] C5 (8)");
    // A cluster number far beyond the vertices is refused, not counted.
    Partition({1, Infinity - 2});
    EXPECT_FALSE(CanonizePartitionByFrequency(s));
    EXPECT_EQ(Messages().back(), "Cluster numbers too large.");
}

TEST_F(OnePartitionTest, MakePermutationSortsByClusterThenVertexExactly) {
    // Cluster 1 holds vertices 2 and 4, cluster 2 holds 1 and 3, which gives 2, 4, 1, 3.
    Partition({2, 1, 2, 1});
    MakePermutationFromPartition(s);
    EXPECT_EQ(PermutationValues(), (Ints{2, 4, 1, 3}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. From Partition C1 (4)");
    EXPECT_EQ(LastLog(), "P 1 MPER 1 (4)");
    // Large cluster numbers: a real key value + v / (n + 1) could not tell
    // the vertices apart; the pair key keeps vertex order within a cluster.
    const vint big = Infinity - 2;
    // Vertices 3 and 6 have the smaller number and come first, then 1, 2 and 4; the missing value
    // sorts last, so vertex 5 ends the order.
    Partition({big, big, big - 1, big, MissingValue, big - 1});
    MakePermutationFromPartition(s);
    EXPECT_EQ(PermutationValues(), (Ints{3, 6, 1, 2, 4, 5}));
}

TEST_F(OnePartitionTest, PermutationsFromPermutations) {
    CreateIdentityPermutation(s, 4, 1);
    EXPECT_EQ(PermutationValues(), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(LastLog(), "P 1 IDPERM 1 (4)");
    Permutation({2, 3, 1, 5, 4});
    // Value 1 stands at place 3, 2 at place 1 and 3 at place 2, so the inverse starts 3, 1, 2.
    // Inverting again must give the input back.
    CreateInversePermutation(s);
    EXPECT_EQ(PermutationValues(), (Ints{3, 1, 2, 5, 4}));
    CreateInversePermutation(s);
    EXPECT_EQ(PermutationValues(), (Ints{2, 3, 1, 5, 4}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "4. Inverse permutation of P3 (5)");
    // Mirroring reads the current permutation, here the double inverse P4, from its end to its
    // start.
    CreateMirrorPermutation(s);
    EXPECT_EQ(PermutationValues(), (Ints{4, 5, 1, 3, 2}));
    EXPECT_EQ(LastLog(), "P 5 MIRRORPERM 4 (5)");
    CreateRandomTwoModePermutation(s, rng, 7, 3);
    const Ints p = PermutationValues();
    // The first 3 places may hold only vertices 1..3 and the other 4 only 4..7; sorting each part
    // removes the random order before comparing.
    Ints first(p.begin(), p.begin() + 3);
    Ints second(p.begin() + 3, p.end());
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(first, (Ints{1, 2, 3}));
    EXPECT_EQ(second, (Ints{4, 5, 6, 7}));
    EXPECT_EQ(LastLog(), "P 6 RNDP2M [3] (7)");
    CreateRandomPermutation(s, rng, 5);
    EXPECT_TRUE(IsPermutation(s.CurrentPermutation->p, 5));
    EXPECT_EQ(LastLog(), "P 7 RNDP  (5)");
}

TEST_F(OnePartitionTest, PartitionsCutFromAPermutation) {
    Permutation({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // 10 vertices in 3 clusters give sizes 4, 3 and 3, with the extra vertex in the first.
    PartitionFromPermutation(s, 3);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 1, 1, 2, 2, 2, 3, 3, 3}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. From Permutation P1 [3] (10)");
    EXPECT_EQ(LastLog(), "C 1 MAKEPERMPAR 1 [3] (10)");
    Permutation({2, 1, 3});
    // 1 and 2 map to each other and 3 to itself, so there are two cycles; their number is also
    // left in the session's ReportedConstant.
    PermutationOrbits(s);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 2}));
    EXPECT_TRUE(Reported(" Number of Orbits: 2"));
    EXPECT_EQ(s.ReportedConstant, 2);
}

} // namespace
} // namespace vanzo
