// Seriation and clumping of one-mode and two-mode networks.
#include "partitionops/seriation.h"

#include "core/model/partition_arrays.h"
#include "partition_ops_fixture.h"

namespace vanzo {
namespace {

class SeriationTest : public PartitionOpsTest {
protected:
    static Ints Of(const std::vector<vint>& r) { return {r.begin() + 1, r.end()}; }
    // Arcs 1->2 and 2->3 of value 1, 1->3 of value 3: barycentres 2.75, 4, 1.25.
    net1& Triangle() {
        net1& n = Network(3);
        AddLine(s, n, 1, 2, 1, 1, 1, false);
        AddLine(s, n, 2, 3, 1, 1, 1, false);
        AddLine(s, n, 1, 3, 1, 1, 3, false);
        return n;
    }
};

TEST_F(SeriationTest, OneModeSeriationRounds) {
    const net1& n = Triangle();
    SeriationOptions options;
    auto r = ComputeOneModeSeriation(n, {0, 1, 2, 3}, options);
    ASSERT_TRUE(r);
    EXPECT_EQ(Of(r->order), (Ints{2, 1, 3}));
    EXPECT_EQ(r->rounds, 2);
    // An order that does not change stops after one round; a limit of 1
    // makes exactly one.
    r = ComputeOneModeSeriation(n, {0, 2, 1, 3}, options);
    EXPECT_EQ(r->rounds, 1);
    options.limit = 1;
    r = ComputeOneModeSeriation(n, {0, 1, 2, 3}, options);
    EXPECT_EQ(r->rounds, 1);
    EXPECT_EQ(Of(r->order), (Ints{2, 1, 3}));
    // Stopped from outside: nothing.
    options.limit = 0;
    options.goOn = [](std::int64_t) { return false; };
    EXPECT_FALSE(ComputeOneModeSeriation(n, {0, 1, 2, 3}, options));
    Permutation({1, 2, 3});
    SeriateOneMode(s, 10000);
    EXPECT_EQ(PermutationValues(), (Ints{2, 1, 3}));
    EXPECT_TRUE(Reported("Number of repetitions: 2"));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "2. 1-Mode Seriation of N1 starting with P1 (3)");
    EXPECT_EQ(LastLog(), "P 2 SERIAT1M 1 1 [10000] (3)");
}

TEST_F(SeriationTest, OneModeClumpingInsertsWhereNeighboursAreShared) {
    // 1 and 3 share the neighbour 5; 4 has no lines.
    net1& n = Network(5);
    AddLine(s, n, 1, 5, 1, 1, 1, true);
    AddLine(s, n, 3, 5, 1, 1, 1, true);
    AddLine(s, n, 2, 4, 1, 1, 1, false);
    const auto r = ComputeOneModeClumping(n, {0, 1, 2, 3, 4, 5}, {});
    ASSERT_TRUE(r);
    // 3 goes next to 1 (the first gap of the highest score, the front); the
    // others share nothing and go to the front too.
    EXPECT_EQ(Of(r->order), (Ints{5, 4, 3, 1, 2}));
    // Shared neighbours place a vertex between the two it resembles: 4
    // shares 6 with 1 and 7 with 3.
    net1& m = Network(7);
    AddLine(s, m, 1, 6, 1, 1, 1, true);
    AddLine(s, m, 4, 6, 1, 1, 1, true);
    AddLine(s, m, 4, 7, 1, 1, 1, true);
    AddLine(s, m, 3, 7, 1, 1, 1, true);
    const auto q = ComputeOneModeClumping(m, {0, 1, 2, 3, 4, 5, 6, 7}, {});
    const Ints order = Of(q->order);
    const auto at = [&](vint v) {
        return std::find(order.begin(), order.end(), v) - order.begin();
    };
    EXPECT_EQ(std::abs(at(4) - at(1)), 1);
    EXPECT_EQ(std::abs(at(4) - at(3)), 1);
    Permutation({1, 2, 3, 4, 5, 6, 7});
    ClumpOneMode(s);
    EXPECT_EQ(PermutationValues(), order);
    EXPECT_EQ(LastLog(), "P 2 CLUMPING1M 2 1 (7)");
}

TEST_F(SeriationTest, TwoModeCommands) {
    // One-mode network: no permutation, false.
    Triangle();
    Permutation({1, 2, 3});
    EXPECT_FALSE(SeriateTwoMode(s, 10));
    EXPECT_FALSE(ClumpTwoMode(s));
    EXPECT_EQ(s.PermutationCounter, 2);
    // Rows 1, 2 and the single column 3: the column stands alone.
    net1& n = Network(3, 2);
    AddLine(s, n, 1, 3, 1, 1, 1, true);
    AddLine(s, n, 2, 3, 1, 1, 2, true);
    Permutation({2, 1, 3});
    ASSERT_TRUE(ClumpTwoMode(s));
    EXPECT_EQ(PermutationValues(), (Ints{2, 1, 3}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "3. 2-Mode Clumping of N2 starting with P2 (3)");
    EXPECT_EQ(LastLog(), "P 3 CLUMPING2M 2 2 (3)");
    // A bigger two-mode network: the result keeps the modes apart.
    net1& m = Network(6, 3);
    AddLine(s, m, 1, 4, 1, 1, 1, true);
    AddLine(s, m, 2, 5, 1, 1, 1, true);
    AddLine(s, m, 3, 6, 1, 1, 1, true);
    AddLine(s, m, 1, 5, 1, 1, 1, true);
    Permutation({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(SeriateTwoMode(s, 100));
    const Ints p = PermutationValues();
    EXPECT_TRUE(IsPermutation(s.CurrentPermutation->p, 6));
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(p[static_cast<std::size_t>(i)], 3);
        EXPECT_GE(p[static_cast<std::size_t>(i) + 3], 4);
    }
    EXPECT_EQ(LastLog(), "P 5 SERIAT2M 3 4 [100] (6)");
}

} // namespace
} // namespace vanzo
