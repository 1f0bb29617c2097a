// The replay works alike in every edition (VanzoTox reads its numbers in 64 bits).
#include "macro/macro_runner.h"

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

} // namespace
} // namespace vanzo
