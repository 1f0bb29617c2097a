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
              std::vector<std::string>{"Abnormal termination of running macro file!"});
}

} // namespace
} // namespace vanzo
