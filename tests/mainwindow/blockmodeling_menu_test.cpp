// Network > Create Partition > Blockmodeling*: the start mode, the checks
// before a window opens, the window of the network's kind, Info > Child
// Windows > Blockmodeling Window, and the replayed lines run with the
// window's state.
#include "core/model/network.h"
#include "macro/macro_context.h"
#include "macro/macro_runner.h"
#include "mainwindow/macro_wiring.h"
#include "objects/partition_object.h"
#include "options_window_fixture.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class BlockmodelingMenu : public OptionsWindow {};

TEST_F(BlockmodelingMenu, ItemsOpenTheWindowOfTheNetworksKind) {
    ProgramWindows& w = Start();
    TForm1& f = w.Form1;
    MenuItem& random = f.Item("Random3");
    MenuItem& optimize = f.Item("Partition5");
    ASSERT_TRUE(random.Enabled);
    ASSERT_TRUE(optimize.Enabled);
    random.OnClick(); // no network: nothing
    EXPECT_FALSE(w.Form1m.Visible);

    NewCurrentNetwork(*run, 1001, 0);
    random.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Number of vertices must be lower than 1000.");
    EXPECT_FALSE(w.Form1m.Visible);

    NewCurrentNetwork(*run, 6, 0);
    random.OnClick();
    EXPECT_TRUE(f.Remembered.BlockmodelRandomStart);
    EXPECT_TRUE(w.Form1m.Visible);
    EXPECT_TRUE(w.Form1m.Button4.Visible);

    // Optimize Partition: a partition of the network's size without 0.
    optimize.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Network and Partition of equal size needed.");
    clu1* p = nullptr;
    AppendPartitionNode(*run, run->PartitionList, p, 6, true);
    run->CurrentPartition = p;
    p->p = {0, 1, 1, 0, 2, 2, 2};
    optimize.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Value 0 in partition not allowed.");
    EXPECT_TRUE(f.Remembered.BlockmodelRandomStart);
    p->p = {0, 1, 1, 1, 2, 2, 2};
    optimize.OnClick();
    EXPECT_FALSE(f.Remembered.BlockmodelRandomStart);
    EXPECT_FALSE(w.Form1m.Button4.Visible);

    // A two-mode network opens the other window and hides this one.
    NewCurrentNetwork(*run, 1003, 2);
    random.OnClick();
    EXPECT_EQ(d.MessageTexts().back(), "Number of vertices in both modes must be lower than 1000.");
    NewCurrentNetwork(*run, 5, 2);
    random.OnClick();
    EXPECT_FALSE(w.Form1m.Visible);
    EXPECT_TRUE(w.Form2m.Visible);

    // Info > Child Windows > Blockmodeling Window > Close, Restore Up.
    f.Item("Close1").OnClick();
    EXPECT_FALSE(w.Form2m.Visible);
    w.Form2m.Show();
    const auto shown = w.Form2m.ShowRequests();
    f.Item("RestoreUp1").OnClick();
    EXPECT_GT(w.Form2m.ShowRequests(), shown);
    d.AddAnswer("ok"); // the question before the program ends
    Stop();
}

TEST_F(BlockmodelingMenu, ReplayedLinesRunWithTheWindowsState) {
    ProgramWindows& w = Start();
    MacroContext macro(*run);
    ConnectMacroEngine(w.Form1, macro, d);
    ASSERT_TRUE(macro.services.RunBlockModel);
    NewCurrentNetwork(*run, 6, 0);
    net1& net = *run->CurrentNetwork;
    for (vint i = 1; i <= 3; ++i)
        for (vint j = 4; j <= 6; ++j)
            AddLine(*run, net, i, j, 1, 1, 1, false);
    clu1* p = nullptr;
    AppendPartitionNode(*run, run->PartitionList, p, 6, true);
    run->CurrentPartition = p;
    p->p = {0, 1, 1, 2, 2, 2, 2};
    w.Form1m.State.repetitionsCaption = "2 repetitions";
    ASSERT_TRUE(RunMacro(macro, "", RoleOffsets{}, "C 1 BLOCKMODEL1M 1 (6)"));
    ASSERT_NE(run->CurrentPartition, p);
    EXPECT_EQ(run->CurrentPartition->p, (std::vector<vint>{0, 1, 1, 1, 2, 2, 2}));
    d.AddAnswer("ok"); // the question before the program ends
    Stop();
}

// The windows' sizes and the two-mode check box: read at start-up as far
// as each window's reading goes, written when the program ends.
TEST_F(BlockmodelingMenu, WindowSettings) {
    Write(Folder("work") + "/vanzo.ini", "Form1m.Height 500\r\nForm1m.Width 700\r\n"
                                         "Form2m.Width 610\r\nForm2m.IgnoreDiagonal\r\n"
                                         "Form2m.Height 420\r\n");
    ProgramWindows& w = Start();
    EXPECT_EQ(w.Form1m.Height, 500);
    EXPECT_NE(w.Form1m.Width, 700); // read no further than the height
    EXPECT_EQ(w.Form2m.Width, 610);
    EXPECT_NE(w.Form2m.Height, 420); // the check box ended the reading
    EXPECT_TRUE(w.Form2m.IgnoreDiagonal.Checked);
    w.Form1m.Width = 800;
    d.AddAnswer("ok");
    Stop();
    const std::string ini = Ini();
    EXPECT_NE(ini.find("Form1m.Width 800\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Form1m.Height 500\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Form2m.Width 610\r\n"), std::string::npos);
    EXPECT_NE(ini.find("Form2m.IgnoreDiagonal\r\n"), std::string::npos);
}

} // namespace
} // namespace vanzo
