// The network editor's E lines and NCOPY replayed: what they change and the
// log lines they write.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

// Replays the editor's E lines, which change a network in place, and NCOPY, which makes a new one.
// The tests look up the changed line with FindLine and compare the log, whose form can differ from
// the line played.
class LineEditCodesTest : public MacroTest {};

TEST_F(LineEditCodesTest, AddedLinesCarryTheReplayLabel) {
    AddNetwork(10);
    AddNetwork(10);
    net1* third = AddNetwork(10);
    AddNetwork(4);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 3 ADDE [4,7] (10)"));
    // Network 3 is neither first nor last, so the line itself must have made it current.
    EXPECT_EQ(s.CurrentNetwork, third);
    // The edge was added as 4,7 and is looked up as 7,4, since its ends have no order. The label
    // of an edge ends in a blank and that of an arc does not.
    const linesp edge = FindLine(*third, 7, 4, true, true);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->val, 1.0);
    EXPECT_EQ(edge->nnum, 1);
    ASSERT_NE(LineLabel(edge), nullptr);
    EXPECT_EQ(LineLabel(edge)->op, " Newline ");
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 3 ADDA [4,7] (10)"));
    EXPECT_EQ(LineLabel(FindLine(*third, 4, 7, true, false))->op, " Newline");
    EXPECT_EQ(LogBody(), (std::vector<std::string>{"E 3 ADDE [4,7] (10)", "E 3 ADDA [4,7] (10)"}));
}

TEST_F(LineEditCodesTest, ValuesKeepTheirSignsAndMissingLinesAreStillLogged) {
    net1* net = AddNetwork(8);
    AddLine(*net, 4, 7, 1, 1, 2.5, false);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 1 CHVALA [4,7,1 2.5 -1]"));
    EXPECT_EQ(FindLine(*net, 4, 7, true, false)->val, -1.0);
    // The editor's own form of the line, with ", " between the values.
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 1 CHRNUMA [4,7,1, -1.00000, 6] (8)"));
    EXPECT_EQ(FindLine(*net, 4, 7, true, false)->nnum, 6);
    // Only an arc joins 4 and 7, so this edge line changes nothing, yet it succeeds and is logged.
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 1 CHVALE [4,7,1 2.5 3] (8)"));
    // The arc is named by its present nnum 6 and value -1, both set by the lines above.
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 1 DELA [4,7,6,-1.00000] (8)"));
    EXPECT_EQ(net->l, nullptr);
    EXPECT_EQ(LogBody(), (std::vector<std::string>{
                             "E 1 CHVALA [4,7,1 2.5 -1] (8)", "E 1 CHRNUMA [4,7,1 -1.00000 6] (8)",
                             "E 1 CHVALE [4,7,1 2.5 3] (8)", "E 1 DELA [4,7,6,-1.00000] (8)"}));
}

TEST_F(LineEditCodesTest, VerticesOutsideTheNetworkStopTheRun) {
    net1* net = AddNetwork(3);
    // 4294967297 is 2^32 + 1, which would become the valid vertex 1 if it were cut to 32 bits.
    for (const char* line : {"E 1 ADDE [0,2] (3)", "E 1 ADDA [1,4] (3)", "E 1 DELE [9,1,1,1] (3)",
                             "E 1 CHVALA [1,9,1 1 2] (3)", "E 1 ADDE [4294967297,2] (3)"})
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, line)) << line;
    EXPECT_EQ(net->l, nullptr);
    EXPECT_TRUE(LogBody().empty());
}

TEST_F(LineEditCodesTest, CopyIsAskedAgainWhileAMacroIsPlayed) {
    AddNetwork(4);
    s.MacroMode = true;
    dialogs.AddAnswers({"3"});
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 2 NCOPY 1 [5]  (9)"));
    EXPECT_EQ(dialogs.Records().back().caption, "Add Vertices");
    // The answer 3 replaces the line's 5, so the copy has 4 + 3 = 7 vertices and not 9.
    EXPECT_EQ(s.CurrentNetwork->dimen, 7);
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Copy of N1 [3]  (7)");
    dialogs.AddAnswers({"<cancel>"});
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 3 NCOPY 1 [5]  (9)"));
    // The counter holds the number the next network will get, so 3 means the cancelled copy made
    // none.
    EXPECT_EQ(s.NetworkCounter, 3);
}

} // namespace
} // namespace vanzo
