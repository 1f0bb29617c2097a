// VertexIDs from and to partitions, partitions from clusters and clusters
// from partitions.
#include "partitionops/cluster_conversions.h"
#include "partitionops/vertex_id_conversions.h"

#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

using ConversionsTest = PartitionOpsTest;

// Converts between vertex lists, partitions and clusters, and checks the values made as well as
// titles, log lines and messages. Conversions take their input from explicit arguments or from the
// session's current objects, and their result becomes the current object of its kind, so one step
// can feed the next. Object numbers in titles and logs therefore depend on how many objects the
// test has already made.
TEST_F(ConversionsTest, VertexIdsFromAndToPartitions) {
    const clu1& c = Partition({1, 2, 2, 1});
    VertexIdsFromSelectedClusters(s, c, "[2]");
    EXPECT_EQ(PermutationValues(), (Ints{2, 3}));
    EXPECT_EQ(LastLog(), "P 1 MKPERMOX 1 [2] (2)");
    EXPECT_TRUE(ReportLines().empty());
    const clu1& ids = Permutation({10, 20, 30, 40});
    ExtractSubVertexIds(s, c, ids, "[1]");
    EXPECT_EQ(PermutationValues(), (Ints{10, 40}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "3. VertexID 2 adjusted to Partition C1 [1] (2)");
    Permutation({5, 2, 9});
    ExpandVertexIdsToPartition(s, 6);
    // Entries 5 and 2 mark their positions with 1; 9 lies beyond the requested size of 6 and is
    // dropped.
    EXPECT_EQ(CurrentValues(), (Ints{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(LastLog(), "C 2 EXPANDID2PART 4 6 (6)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. VertexID 4 Expanded to Partition (6)");
    // The expansion left the permutation {5, 2, 9} current, so it is read again here, this time
    // value by value.
    PartitionFromVertexIds(s);
    EXPECT_EQ(CurrentValues(), (Ints{5, 2, 9}));
    ASSERT_TRUE(VertexIdsFromPartition(s));
    EXPECT_EQ(PermutationValues(), (Ints{5, 2, 9}));
    Partition({1, 0});
    // 0 cannot be a vertex number, so the conversion is refused with a message.
    EXPECT_FALSE(VertexIdsFromPartition(s));
    EXPECT_EQ(Messages(), Lines{"Error - Number 0 in Partition!"});
}

TEST_F(ConversionsTest, PartitionsAndClusters) {
    Cluster({2, 5});
    PartitionFromCluster(s, 4);
    // Member 2 marks its vertex with 2, and member 5 falls outside the 4 vertices.
    EXPECT_EQ(CurrentValues(), (Ints{0, 2, 0, 0}));
    EXPECT_EQ(LastLog(), "C 1 MPAR 1 (4)");
    Partition({3, 1, 3, 2});
    Cluster({3, 7});
    BinarizePartitionByCluster(s);
    // The members are read as cluster numbers, not vertices: vertices 1 and 3 are in cluster 3.
    // Number 7 occurs nowhere and has no effect.
    EXPECT_EQ(CurrentValues(), (Ints{1, 0, 1, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Binarized C2 according to Cluster2 (4)");
    EXPECT_EQ(LastLog(), "C 3 BINCLS 2 2 (4)");
}

TEST_F(ConversionsTest, ClusterAdjustedToAPartitionWalksTheRing) {
    const clu1& p = Partition({1, 0, 1, 1, 0});
    Cluster({7, 8, 9});
    // Unselected vertices still use up a member: vertex 2 passes over 8, which is why vertex 3
    // takes 9.
    ASSERT_TRUE(AdjustClusterToPartition(s, p, "[1]"));
    // Steps 1, 3 and 4 take members 7, 9 and (from the start again) 7.
    EXPECT_EQ(Members(*s.CurrentCluster), (Ints{7, 9, 7}));
    EXPECT_EQ(LastLog(), "S 2 CLSADJ 1 1 [1] (3)");
    Cluster({});
    EXPECT_FALSE(AdjustClusterToPartition(s, p, "[1]"));
    EXPECT_EQ(Messages(), Lines{"Cluster is empty."});
}

TEST_F(ConversionsTest, RandomRepresentatives) {
    Partition({1, 1, 2, 0, MissingValue});
    // The choice between vertices 1 and 2 is random, so several runs are made and either is
    // accepted. Value 0 and the missing value get no representative, which leaves two members.
    for (int run = 0; run < 5; ++run) {
        ClusterRepresentatives(s, rng);
        const Ints m = Members(*s.CurrentCluster);
        ASSERT_EQ(m.size(), 2u);
        EXPECT_TRUE(m[0] == 1 || m[0] == 2);
        EXPECT_EQ(m[1], 3);
    }
    EXPECT_EQ(s.CurrentCluster->vsebina, "5. Cluster Representatives from Partition C1 (2)");
    EXPECT_EQ(LastLog(), "S 5 CLREPR 1 (2)");
    // Cluster numbers near the top need no table up to them.
    Partition({Infinity - 2, 1});
    ClusterRepresentatives(s, rng);
    // Each cluster has one vertex, so chance plays no part. Vertex 1 comes first although its
    // cluster number is the larger.
    EXPECT_EQ(Members(*s.CurrentCluster), (Ints{1, 2}));
}

} // namespace
} // namespace vanzo
