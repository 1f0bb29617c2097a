/*
 * Checks the operations on partitions and permutations held in 1-based integer arrays: copying,
 * inverting, cycle counting, renumbering, grouping and random generation. Small inputs are
 * compared with results worked out by hand, and a larger random one with a std::map that numbers
 * values independently. Target arrays are allocated by the caller before each call. Random results
 * are judged by what holds for any draw, such as cluster sizes, or by repeating a seed.
 */
#include "core/model/partition_arrays.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace vanzo {
namespace {

// 1-based array from values.
IntArray A(std::initializer_list<vint> values) {
    // Slot 0 is a filler, so the first listed value lands at index 1. An empty list still gives an
    // array of one element.
    IntArray a{0};
    a.insert(a.end(), values);
    return a;
}
// Leaves out slot 0, so A({}) has length 0.
vint N(const IntArray& a) {
    return static_cast<vint>(a.size()) - 1;
}

TEST(PartitionArrays, FillCopyCompare) {
    IntArray a = A({3, 1, 2}), b = MakeIntArray(3);
    CopyInts(a, b, 3);
    EXPECT_FALSE(IntArraysDiffer(a, b, 3));
    b[3] = 9;
    EXPECT_TRUE(IntArraysDiffer(a, b, 3));
    ReverseOrder(a, b, 3);
    EXPECT_EQ(b, A({2, 1, 3}));
    // The value at i becomes the index where i is stored: a[1] = 3 gives b[3] = 1, a[2] = 1 gives
    // b[1] = 2 and a[3] = 2 gives b[2] = 3.
    InversePermutation(a, b, 3);
    EXPECT_EQ(b, A({2, 3, 1}));
    FillMissing(b, 3);
    EXPECT_EQ(b, A({MissingValue, MissingValue, MissingValue}));
    ZeroInts(b, 3);
    EXPECT_EQ(b, A({0, 0, 0}));
    // The arrays are 1-based here too: 1 * 3 + 2 * 4 = 11.
    EXPECT_DOUBLE_EQ(DotProduct({0, 1, 2}, {0, 3, 4}, 2), 11.0);
    IntArray r = MakeIntArray(4);
    // Values that satisfy the predicate, here 5 and 7, become the last argument; the others are
    // copied.
    RecodeSelected(
        A({1, 5, 7, 2}), r, 4, [](vint v) { return v >= 5; }, 0);
    EXPECT_EQ(r, A({1, 0, 0, 2}));
}

TEST(PartitionArrays, IsPermutation) {
    struct Row {
        IntArray values;
        bool expected;
    };
    // Duplicates, zero, negative numbers and numbers above the length all fail. The empty array
    // counts as a permutation.
    const Row rows[] = {{A({1, 3, 3}), false}, {A({3, 1, 2}), true}, {A({0, 1}), false},
                        {A({1, 3}), false},    {A({}), true},        {A({-1}), false}};
    for (const Row& r : rows)
        EXPECT_EQ(IsPermutation(r.values, N(r.values)), r.expected);
}

TEST(PartitionArrays, PermutationCycles) {
    struct Row {
        IntArray p;
        vint count;
        IntArray cycles;
    };
    // Cycles are numbered by their lowest vertex. In the fourth row 1 leads to 3, 5 and back to 1,
    // which is cycle 1, while 2 and 4 form cycle 2. A refused input gives count 0 and zeros in the
    // target.
    const Row rows[] = {
        {A({2, 1, 3}), 2, A({1, 1, 2})},
        {A({1, 2, 3}), 3, A({1, 2, 3})},
        {A({2, 3, 1}), 1, A({1, 1, 1})},
        {A({3, 4, 5, 2, 1}), 2, A({1, 2, 1, 2, 1})},
        {A({1, 5, 4, 3, 2}), 3, A({1, 2, 3, 3, 2})},
        // Not a permutation: refused.
        {A({2, 7, 1}), 0, A({0, 0, 0})},
        {A({1, 1}), 0, A({0, 0})},
    };
    for (const Row& r : rows) {
        Session s;
        IntArray cycles = MakeIntArray(N(r.p));
        EXPECT_EQ(PermutationCycles(s, r.p, cycles, N(r.p)), r.count);
        EXPECT_EQ(cycles, r.cycles);
        EXPECT_EQ(s.ReportedConstant, static_cast<double>(r.count));
    }
}

TEST(PartitionArrays, RenumberClusters) {
    const vint M = MissingValue;
    struct Row {
        IntArray source;
        bool zeroIsCluster;
        IntArray target;
        vint next;
    };
    // Numbers are given in order of first appearance, and the return value is the next free one.
    // In the first row 5 becomes 1 and 3 becomes 2, so 3 is returned. Zero keeps its value unless
    // the flag makes it a cluster; MissingValue and the number above it are copied.
    const Row rows[] = {
        {A({5, 3, 5, 0, M}), false, A({1, 2, 1, 0, M}), 3},
        {A({5, 3, 5, 0, M}), true, A({1, 2, 1, 3, M}), 4},
        {A({M + 1, 0, 0}), false, A({M + 1, 0, 0}), 1},
        // Huge and negative numbers: same numbering, no table of their size.
        {A({M - 1, 7, M - 1}), false, A({1, 2, 1}), 3},
        {A({-4, 2, -4, 0}), true, A({1, 2, 1, 3}), 4},
    };
    for (const Row& r : rows) {
        IntArray target = MakeIntArray(N(r.source));
        EXPECT_EQ(RenumberClusters(r.source, target, N(r.source), r.zeroIsCluster), r.next);
        EXPECT_EQ(target, r.target);
    }
    IntArray t = MakeIntArray(3);
    EXPECT_EQ(RenumberClustersPlain(A({9, 9, 4}), t, 3), 3);
    EXPECT_EQ(t, A({1, 1, 2}));
}

TEST(PartitionArrays, RenumberByFirstAppearanceMatchesMap) {
    Random random(3);
    IntArray source = MakeIntArray(500);
    // Multiplying every seventh value by 1000003 mixes large, widely spaced numbers with those
    // below 60.
    for (vint i = 1; i <= 500; ++i)
        source[i] = static_cast<vint>(random.Below(60)) * (i % 7 == 0 ? 1000003 : 1);
    IntArray target = MakeIntArray(500);
    const vint next = RenumberClusters(source, target, 500, false);
    std::map<vint, vint> seen;
    for (vint i = 1; i <= 500; ++i) {
        if (source[i] == 0) {
            EXPECT_EQ(target[i], 0);
            continue;
        }
        // emplace leaves an existing entry alone, so a repeated value yields its old number. The
        // size is read before the insertion, which makes the first new number 1.
        auto [it, added] = seen.emplace(source[i], static_cast<vint>(seen.size()) + 1);
        EXPECT_EQ(target[i], it->second);
    }
    EXPECT_EQ(next, static_cast<vint>(seen.size()) + 1);
}

TEST(PartitionArrays, RenumberAndNumberZerosAndBySize) {
    IntArray target = MakeIntArray(4);
    vint highest = 0, count = 0;
    // Cluster 4 becomes 1, then each zero gets a number of its own, 2 and 3. So count is 1, the
    // clusters without the zeros, and highest is 3.
    RenumberAndNumberZeros(A({0, 4, 0, 4}), target, 4, highest, count);
    EXPECT_EQ(target, A({2, 1, 3, 1}));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(highest, 3);

    // The largest cluster gets number 1: cluster 2 has two vertices and cluster 1 has one, so they
    // trade numbers. Zero stays.
    EXPECT_TRUE(RenumberBySize(A({1, 2, 2, 0}), target, 4));
    EXPECT_EQ(target, A({2, 1, 1, 0}));
    IntArray t5 = MakeIntArray(5);
    EXPECT_TRUE(RenumberBySize(A({3, MissingValue, -2, 3, 1}), t5, 5));
    EXPECT_EQ(t5, A({1, MissingValue, -2, 1, 2}));
    // A cluster number far beyond the array would need a table that large: refused.
    IntArray t2 = A({7, 7});
    EXPECT_FALSE(RenumberBySize(A({1, MissingValue - 1}), t2, 2));
    EXPECT_EQ(t2, A({7, 7}));
}

TEST(PartitionArrays, GroupsAndOrder) {
    IntArray part = MakeIntArray(7);
    // The order lists vertices, not groups. Seven over three gives sizes 3, 2 and 2: vertices 7,
    // 6, 5 form group 1, then 4, 3 and then 2, 1.
    GroupsFromOrder(A({7, 6, 5, 4, 3, 2, 1}), part, 7, 3);
    EXPECT_EQ(part, A({3, 3, 2, 2, 1, 1, 1}));
    IntArray untouched = A({9, 9});
    GroupsFromOrder(A({1, 2}), untouched, 2, 0);
    EXPECT_EQ(untouched, A({9, 9}));

    IntArray order = MakeIntArray(5);
    // Vertices are listed by rising cluster number, and within a cluster in their own order: 5
    // from cluster 0, then 2 and 4, then 1 and 3.
    OrderByCluster(A({2, 1, 2, 1, 0}), order, 5);
    EXPECT_EQ(order, A({5, 2, 4, 1, 3}));
}

TEST(PartitionArrays, RandomPermutationsAndPartitions) {
    Random random(42);
    IntArray p = MakeIntArray(50);
    RandomPermutation(random, p, 50);
    EXPECT_TRUE(IsPermutation(p, 50));
    Random again(42);
    IntArray q = MakeIntArray(50);
    RandomPermutation(again, q, 50);
    EXPECT_EQ(p, q); // one seed, one sequence
    Shuffle(random, q, 50);
    EXPECT_TRUE(IsPermutation(q, 50));

    IntArray part = MakeIntArray(10), k = MakeIntArray(3);
    RandomBalancedPartition(random, part, k, 10, 3);
    std::map<vint, int> sizes;
    for (vint i = 1; i <= 10; ++i)
        ++sizes[part[i]];
    EXPECT_EQ(sizes.size(), 3u);
    for (auto [c, size] : sizes) {
        EXPECT_GE(c, 1);
        EXPECT_LE(c, 3);
        EXPECT_TRUE(size == 3 || size == 4);
    }

    // No clusters asked for: nothing is divided by zero, nothing changes.
    IntArray unchanged = A({5, 6}), q0 = MakeIntArray(0);
    RandomBalancedPartition(random, unchanged, q0, 2, 0);
    EXPECT_EQ(unchanged, A({5, 6}));

    struct Row {
        vint n, k, minSize, maxSize;
        std::map<vint, int> sizes;
    };
    const Row rows[] = {
        {10, 3, 2, 2, {{1, 6}, {2, 2}, {3, 2}}}, // the rest keeps 1
        {8, 2, 2, 4, {{1, 4}, {2, 4}}},          // extra vertices two at a time
        {9, 2, 2, 4, {{1, 4}, {2, 5}}},          // the remainder goes to cluster k
        {10, 2, 2, 4, {{1, 4}, {2, 4}, {3, 2}}}, // n > k * maxSize: a number above k
        {7, 3, 3, 3, {{1, 3}, {2, 3}, {3, 1}}},  // fewer vertices than k * minSize
    };
    for (const Row& r : rows) {
        IntArray partition = MakeIntArray(r.n), perm = MakeIntArray(r.n);
        RandomPartitionWithSizes(random, partition, perm, r.n, r.k, r.minSize, r.maxSize);
        // Which vertices go where is random, but the arguments fix the sizes, so counts can be
        // compared exactly. In the first row three clusters take 2 each and the 4 left over keep
        // 1, giving 6.
        std::map<vint, int> got;
        for (vint i = 1; i <= r.n; ++i)
            ++got[partition[i]];
        EXPECT_EQ(got, r.sizes) << r.n << " " << r.k << " " << r.minSize << " " << r.maxSize;
    }

    IntArray two = MakeIntArray(7);
    RandomTwoModePartition(random, 4, 3, 2, 3, two);
    for (vint i = 1; i <= 4; ++i)
        EXPECT_TRUE(two[i] >= 1 && two[i] <= 2);
    // Skips slot 0 and the four vertices of the first mode. Three vertices over three clusters get
    // one each, numbered after the first mode's two; sorting removes the random order.
    std::vector<vint> second(two.begin() + 5, two.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, (std::vector<vint>{3, 4, 5}));
}

} // namespace
} // namespace vanzo
