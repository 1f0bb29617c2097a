// Replayed lines of shrinking and of the commands on a network and a
// partition: what they check before anything is made.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

TEST_F(MacroTest, IdentifyReplaysAndRefusesZeroClusters) {
    AddNetwork(3);
    Partition({1, 1, 2});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 2 IDENT 1 1 (2)"));
    EXPECT_EQ(LogBody().back(), "N 2 IDENT 1 1 (2)");
    Partition({1, 0, 2});
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 3 IDENT 1 2 (2)"));
    EXPECT_EQ(dialogs.MessageTexts().front(), "Cannot identify - number 0 in partition!");
}

// Each bad line is refused with its message before anything is made.
TEST_F(MacroTest, ShrinkLinesAreCheckedStrictly) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"N 2 SHR 1 1 [-11 ,0,1] (5)",
         "Input Minimum Number of Lines between Clusters [1..32765]."},
        {"N 2 SHR 1 1 [40000 ,0,1] (5)",
         "Input Minimum Number of Lines between Clusters [1..32765]."},
        {"N 2 SHR 1 1 [-10  1.500,0,1] (5)", "Input Minimun Density of Lines [0..1]."},
        {"N 2 SHR 1 1 [1 ,999999998,1] (5)", "Select Cluster that will not be Shrunk."},
        {"N 2 SHR 1 2 [1 ,0,1] (5)", "Cannot Shrink."},
        {"N 2 REMBETWCLU 1 2 1 (5)", "Network and Partition of equal size needed."},
    };
    AddNetwork(5);
    AddPartition(5);
    AddPartition(4);
    for (const Case& c : cases) {
        dialogs.ClearRecords();
        s.CurrentPartition = s.PartitionList;
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, c.line)) << c.line;
        ASSERT_FALSE(dialogs.MessageTexts().empty()) << c.line;
        EXPECT_EQ(dialogs.MessageTexts().front(), c.message) << c.line;
        EXPECT_EQ(s.NetworkList->nasl, nullptr) << c.line;
    }
}

TEST_F(MacroTest, ExtendedNetworkReplays) {
    net1* first = AddNetwork(4);
    AddLine(*first, 1, 2, 1, 1, 1, true);
    AddLine(*first, 2, 3, 1, 1, 1, true);
    net1* shrunk = AddNetwork(2);
    AddLine(*shrunk, 1, 2, 1, 1, 1, true);
    Partition({1, 1, 2, 2});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 3 ADDEXP 1 2 1 (6)"));
    EXPECT_EQ(LogBody().back(), "N 3 ADDEXP 1 2 1 (6)");
    EXPECT_EQ(s.CurrentNetwork->dimen, 6);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

} // namespace
} // namespace vanzo
