// What differs between the editions: the VertexID titles of the identity
// permutation, the numbers' widths, and values beyond 32 bits in VanzoTox.
#include "partitionops/compare_partitions.h"
#include "partitionops/one_partition.h"
#include "partitionops/one_permutation.h"
#include "partitionops/two_partitions.h"

#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

using PartitionOpsEditions = PartitionOpsTest;

TEST_F(PartitionOpsEditions, IdentityPermutationIsADefaultVertexIdInTheLargeEditions) {
    CreateIdentityPermutation(s, 3, 5);
    EXPECT_EQ(PermutationValues(), (Ints{5, 6, 7}));
    EXPECT_EQ(s.CurrentPermutation->vsebina,
              LargeEdition ? "1. Identity VertexID [5] (3)" : "1. Identity permutation (3)");
    EXPECT_TRUE(
        Reported(LargeEdition ? "Creating Default VertexID" : "Creating Identity Permutation"));
    EXPECT_EQ(LastLog(), "P 1 IDPERM 5 (3)");
}

TEST_F(PartitionOpsEditions, IntersectionWidthsAndTheLargestValues) {
    const vint top = Infinity - 2;
    const clu1& a = Partition({top, top, 1});
    const clu1& b = Partition({1, 1, 1});
    IntersectPartitions(s, a, b);
    EXPECT_EQ(CurrentValues(), (Ints{1, 1, 2}));
    const int w = LargeEdition ? 11 : 10;
    EXPECT_TRUE(
        Reported(IntToStringWidth(1, 9) + IntToStringWidth(top, w) + IntToStringWidth(1, w)));
    // The sum of the two largest ordinary values is refused in every edition.
    EXPECT_FALSE(AddPartitions(s, a, a));
    const Crosstab t = ComputeCrosstab(a, b);
    EXPECT_EQ(t.rowValues, (std::vector<std::int64_t>{1, top}));
    EXPECT_EQ(t.m, 3);
}

} // namespace
} // namespace vanzo
