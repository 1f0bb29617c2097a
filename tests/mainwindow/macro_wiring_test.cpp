/*
 * Checks what a window joined to the macro engine shows after starting with a vanzo.log already in
 * its folder. The log is written before the session exists, then the engine is connected, Created
 * runs and Show follows; the checks after Show look at the selectors and the Info menu.
 */
#include "mainwindow/macro_wiring.h"

#include "mainwindow/main_window.h"
#include "objects/partition_object.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class MacroWiring : public TempFolderTest {};

TEST_F(MacroWiring, SelectorsFollowTheObjectsAfterTheStartupReplay) {
    Write(Root() + "/vanzo.log", "MSG replayed\n");
    Session s;
    ScriptedDialogs d;
    TForm1 f(s, d);
    MacroContext macro(s);
    ConnectMacroEngine(f, macro, d);
    f.Created();
    // Objects the selectors do not list yet.
    for (int i = 1; i <= 2; ++i) {
        // Appended straight to the session between Created and Show, so only Show can have listed
        // them.
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 4, true);
        s.CurrentPartition->vsebina = std::to_string(i) + ". P (4)";
    }
    f.Show();
    EXPECT_EQ(f.Clustering.Items, (std::vector<std::string>{"1. P (4)", "2. P (4)"}));
    EXPECT_EQ(f.Clustering.Text, s.CurrentPartition->vsebina);
    EXPECT_EQ(f.Relations.Text, "");
}

TEST_F(MacroWiring, MemoryStatusLineReachesTheInfoMenu) {
    Write(Root() + "/vanzo.log", "MEMORYSTATUS\n");
    Session s;
    ScriptedDialogs d;
    TForm1 f(s, d);
    MacroContext macro(s);
    ConnectMacroEngine(f, macro, d);
    f.Created();
    EXPECT_EQ(f.Item("Memory1").Tag, 1);
    f.Show();
    EXPECT_EQ(f.Item("Memory1").Tag, 2);
}

} // namespace
} // namespace vanzo
