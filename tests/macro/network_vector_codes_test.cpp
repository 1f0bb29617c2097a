// Replayed lines of the network-with-vector, partition-from-network,
// vector-changes-network and seriation codes are checked as strictly as the
// menu checks the current objects: a mismatched object stops the line with
// the menu's message and makes nothing.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

using NetworkVectorCodesTest = MacroTest;

TEST_F(NetworkVectorCodesTest, MismatchedObjectsAreRefused) {
    AddNetwork(5);
    AddPartition(4);
    AddPermutation(5);
    Cluster({2, 9});
    AddVector(3);
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"V 2 VECSUM 1 1 [0] TRUE (5)", "Network and Vector of equal size needed."},
        {"V 2 NETVEC 1 1 [1] (5)", "Network and compatible Vector needed."},
        {"V 2 HARMFUNC 1 1 1 1 [2] TRUE TRUE (5)",
         "Network, Vector, Partition and Permutation of equal size needed."},
        {"V 2 GETCOORD 1 [4] (5)", "Coordinate must be 1 (x), 2 (y) or 3 (z)."},
        {"C 2 DIFFUS 1 1 1 (5)", "Network, Vector (of equal size) and nonempty Cluster needed."},
        {"C 2 GREEDY 1 1 [1,1] (5)", "Network and Partition of equal size needed."},
        {"C 2 REFINE 1 1 [1] (5)", "Cannot Refine Partition."},
        {"C 2 TWOMODEC 1 (5)", "Selected network is not a 2-Mode network."},
        {"C 2 REGEXPC 1 a(b (5)", "Enter a valid regular expression."},
        {"P 2 RENUM 1 1 [5] (5)", "This is not a valid Permutation."},
        {"N 2 PUTLOOPSE 1 1 1 (5)", "Network and Vector of equal size needed."},
        {"N 2 VEC2MNET1 1 1 (5)", "Network and Vector of compatible sizes needed."},
        {"N 2 NETVECT 1 1 1 9 0 (5)", "Operation must be 1..8."},
        {"N 2 REMLINCLUVLOWER 1 1 1 [1] (5)", "Cannot execute operation."},
        {"N 2 MULMATRIXSCALAR 1 1 1 (5)", "Network and Scalar (Vector with dimension 1) needed."},
    };
    for (const Case& c : cases) {
        dialogs.ClearRecords();
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, c.line)) << c.line;
        ASSERT_FALSE(Messages().empty()) << c.line;
        EXPECT_EQ(Messages().front(), c.message) << c.line;
    }
    EXPECT_EQ(s.PartitionCounter, 2);
    EXPECT_EQ(s.VectorCounter, 2);
    // A cluster member beyond the network, with a vector of the right size.
    AddVector(5);
    dialogs.ClearRecords();
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "C 2 DIFFUS 1 2 1 (5)"));
    EXPECT_EQ(Messages().front(), "Value in Cluster: 9 larger than dimension of Network.");
}

TEST_F(NetworkVectorCodesTest, RegularExpressionIsTheNextWord) {
    AddNetwork(5);
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "C 1 REGEXPC 1 ^v[2-4] (5)"));
    EXPECT_EQ(LogBody().back(), "C 1 REGEXPC 1 ^v[2-4] (5)");
    EXPECT_EQ(std::vector<vint>(s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()),
              (std::vector<vint>{0, 1, 1, 1, 0}));
}

TEST_F(NetworkVectorCodesTest, SeriationAndClumpingLinesReplayToThemselves) {
    net1& one = *AddNetwork(4);
    AddLine(s, one, 1, 2, 1, 1, 1, true);
    AddLine(s, one, 2, 4, 1, 1, 1, true);
    net1& two = *AddNetwork(4);
    two.dimen2 = 2;
    AddLine(s, two, 1, 3, 1, 1, 1, true);
    AddLine(s, two, 2, 4, 1, 1, 1, true);
    Permutation({4, 3, 2, 1});
    for (const char* line : {"P 2 SERIAT1M 1 1 [100] (4)", "P 3 CLUMPING1M 1 1 (4)",
                             "P 4 SERIAT2M 2 1 [0] (4)", "P 5 CLUMPING2M 2 1 (4)"}) {
        ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
        EXPECT_EQ(LogBody().back(), line);
    }
    // A two-mode line on a one-mode network stops with the menu's warning.
    dialogs.ClearRecords();
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "P 6 CLUMPING2M 1 1 (4)"));
    EXPECT_EQ(Messages().front(), "Selected network is not a 2-Mode network.");
}

} // namespace
} // namespace vanzo
