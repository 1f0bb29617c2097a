// Replayed temporal lines: RDTIM reads its file again to the same line, and
// lines that do not fit their objects stop the run as the menus refuse them.
#include "macro/macro_runner.h"

#include "macro_fixture.h"

namespace vanzo {
namespace {

TEST_F(MacroTest, TimeEventsFileReadAgainLogsTheSameLine) {
    WriteFile("t.tim", {"*Vertices 3", "TI 2", "AV 1 a", "AE 1 2 3", "TE 4", "HE 1 2"});
    const std::string line = "N 1 RDTIM \"" + Path("t.tim") + "\" (3)";
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, line));
    EXPECT_EQ(LastLog(), line);
    ASSERT_NE(s.CurrentNetwork, nullptr);
    EXPECT_EQ(*s.CurrentNetwork->vd[1]->opis, " [2-*]");
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 1 WTIM \"" + Path("back") + "\" (3)"));
    EXPECT_EQ(LastLog(), "N 1 WTIM \"" + Path("back.tim") + "\" (3)");
    // A file that cannot be read stops the run.
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 2 RDTIM \"" + Path("none.tim") + "\" (3)"));
}

TEST_F(MacroTest, ReplayedTemporalLinesThatDoNotFitStopTheRun) {
    AddNetwork(3);
    AddPartition(3);
    AddPartition(2);
    AddVector(2);
    ASSERT_TRUE(RunMacro(ctx, "", RoleOffsets{}, "N 1 ADDTIMEINT 1 1 1 (3)"));
    const std::int32_t networks = s.NetworkCounter;
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"N 2 TIMEALLPARXXX 1 2 [1,2,1] (3)", "Dimensions of partition and network do not match!"},
        {"N 2 TIMEALLXXXVEC 1 1 [1,2,1] (3)", "Dimensions of vector and network do not match!"},
        {"N 2 TIMEALLXXXXXX 1 [1,2,0] (3)", "Input Step (integer larger than 0)."},
        {"N 1 ADDTIMEINT 1 1 2 (3)", "There are already time records in the network."},
    };
    for (const auto& c : cases) {
        const std::size_t before = dialogs.MessageTexts().size();
        EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, c.line)) << c.line;
        ASSERT_GT(dialogs.MessageTexts().size(), before) << c.line;
        EXPECT_EQ(dialogs.MessageTexts()[before], c.message) << c.line;
    }
    EXPECT_EQ(s.NetworkCounter, networks);
    // Partitions of other sizes are refused before records are added.
    AddNetwork(3);
    const std::size_t before = dialogs.MessageTexts().size();
    EXPECT_FALSE(RunMacro(ctx, "", RoleOffsets{}, "N 2 ADDTIMEINT 2 1 2 (3)"));
    ASSERT_GT(dialogs.MessageTexts().size(), before);
    EXPECT_EQ(dialogs.MessageTexts()[before],
              "Select Network and two Partitions of same dimensions first.");
}

} // namespace
} // namespace vanzo
