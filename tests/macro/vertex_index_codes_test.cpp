// Replayed lines of the vertex indices are checked as their dialogs check
// them: out-of-range counts, decimals and loop choices, a partition of
// another size and a one-mode network give the dialog's warning and make
// nothing.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

TEST_F(MacroTest, VertexIndexLinesAreCheckedAsTheDialogsCheck) {
    net1* net = AddNetwork(5);
    AddLine(s, *net, 1, 2, 1, 1, 1, false);
    AddPartition(4);
    const struct {
        const char* line;
        const char* warning;
    } cases[] = {
        {"C 2 HUBSAUTH 1 [6,1,6,0] (5)", "Input Number of Hubs [1..5]."},
        {"C 2 HUBSAUTH 1 [1,0,6,0] (5)", "Input Number of Authorities [1..5]."},
        {"C 2 HUBSAUTH 1 [1,1,11,0] (5)", "Input number of valid decimal places needed [1..10]."},
        {"C 2 HUBSAUTH 1 [1,1,6,2] (5)",
         "0: Use original network as it is; 1: Add loops to all vertices."},
        {"V 2 BROKERAGE 1 1 (5)", "Network and Partition of equal size needed."},
    };
    for (const auto& c : cases) {
        const std::size_t before = dialogs.MessageTexts().size();
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, c.line)) << c.line;
        // The warning, then the end of the run.
        ASSERT_GT(dialogs.MessageTexts().size(), before) << c.line;
        EXPECT_EQ(dialogs.MessageTexts()[before], c.warning) << c.line;
    }
    // A one-mode network: the procedure's own warning, nothing made.
    const std::size_t before = dialogs.MessageTexts().size();
    RunMacro(ctx, "", RoleOffsets{}, "C 2 IMPVERT 1 [1,1,6] (5)");
    ASSERT_GT(dialogs.MessageTexts().size(), before);
    EXPECT_EQ(dialogs.MessageTexts()[before], "Not a 2-Mode network!");
    EXPECT_EQ(s.PartitionList->nasl, nullptr);
    EXPECT_EQ(s.VectorList, nullptr);
}

} // namespace
} // namespace vanzo
