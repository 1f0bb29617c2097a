// The replay works alike in every edition (VanzoTox reads its numbers in 64 bits).
#include "macro/macro_runner.h"

#include "core/base/edition.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

TEST_F(MacroTest, ReplayInEveryEdition) {
    AddNetwork(4);
    AddNetwork(4);
    vec* v = AddVector(3);
    WriteFile("run.log", {"OBJECTS1 2", "V 1 PUT 1 -2.5", "N 10000001 NETNAME first",
                          "N 4000000000 NETNAME nowhere"});
    EXPECT_FALSE(RunMacro(ctx, Path("run.log"), RoleOffsets{}));
    EXPECT_EQ(v->p[1], -2.5);
    EXPECT_EQ(v->p[2], -2.5);
    EXPECT_EQ(s.NetworkList->vsebina, "1. first (4)");
    EXPECT_EQ(dialogs.MessageTexts(),
              std::vector<std::string>{"Abnormal termination of running macro file!\n"
                                       "The line names no Network.\n"
                                       "Line 4: N 4000000000 NETNAME nowhere"});
}

// The editor's line edits replay in every edition; only the standard one
// keeps line labels.
TEST_F(MacroTest, LineEditsInEveryEdition) {
    net1* net = AddNetwork(3);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 1 ADDE [1,2] (3)"));
    const linesp edge = FindLine(*net, 1, 2, true, true);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(LineLabel(edge) != nullptr, FullVertexData);
    EXPECT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "E 1 DELE [1,2,1,1.00000] (3)"));
    EXPECT_EQ(net->l, nullptr);
}

// SELECT and SELECT2 name the VertexID objects a command used: the large
// editions select them, the standard one, which has none, copies the line.
// Both are true also when the number names no object.
TEST_F(MacroTest, SelectLinesByEdition) {
    clu1* first = AddPermutation(3);
    clu1* second = AddPermutation(3);
    auto run = [this](const std::string& line) { return RunMacro(ctx, "", RoleOffsets{}, line); };
    EXPECT_TRUE(run("P 1 SELECT"));
    EXPECT_EQ(s.CurrentPermutation, LargeEdition ? first : second);
    EXPECT_TRUE(run("P 2 SELECT2"));
    EXPECT_EQ(s.CurrentPermutation, LargeEdition ? first : second);
    EXPECT_EQ(s.SecondPartition, LargeEdition ? second : nullptr);
    EXPECT_TRUE(run("P 9 SELECT2"));
    EXPECT_EQ(s.CurrentPermutation, LargeEdition ? first : second);
    EXPECT_EQ(s.SecondPartition, nullptr);
    EXPECT_TRUE(run("P 9 SELECT"));
    const std::vector<std::string> copied{"P 1 SELECT", "P 2 SELECT2", "P 9 SELECT2", "P 9 SELECT"};
    EXPECT_EQ(LogBody(), LargeEdition ? std::vector<std::string>() : copied);
    EXPECT_TRUE(dialogs.MessageTexts().empty());
}

} // namespace
} // namespace vanzo
