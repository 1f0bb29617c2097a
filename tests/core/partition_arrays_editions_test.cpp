// Missing values and cluster numbers at the edge of each edition's range.
#include "core/model/partition_arrays.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

TEST(PartitionArraysEditions, MissingValueAndLargeNumbers) {
    const vint M = MissingValue;
    IntArray source{0, M - 1, M, 5, M - 1, Infinity};
    IntArray target = MakeIntArray(5);
    EXPECT_EQ(RenumberClusters(source, target, 5, false), 3);
    EXPECT_EQ(target, (IntArray{0, 1, M, 2, 1, Infinity}));
    // The size table would be as large as the largest number: refused.
    EXPECT_FALSE(RenumberBySize(source, target, 5));
}

} // namespace
} // namespace vanzo
