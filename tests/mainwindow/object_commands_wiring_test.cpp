#include "mainwindow/object_commands_wiring.h"

#include "core/model/network.h"
#include "mainwindow/main_window.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

class ObjectCommandsWiring : public TempFolderTest {};

// The network panel's Read button asks for a file and reads it; the new
// network becomes current and the selector shows its title.
TEST_F(ObjectCommandsWiring, NetworkReadButtonReadsTheChosenFile) {
    Write("small.net", "*Vertices 3\n1 \"a\"\n2 \"b\"\n3 \"c\"\n*Arcs\n1 2 1\n2 3 2\n");
    Session s;
    ScriptedDialogs d({Folder("") + "/small.net"});
    TForm1 f(s, d);
    f.Created();
    ConnectObjectCommands(f);
    EXPECT_TRUE(f.Item("Read1").Enabled);
    f.NetRead.OnClick();
    ASSERT_NE(s.CurrentNetwork, nullptr);
    EXPECT_EQ(s.CurrentNetwork->dimen, 3);
    EXPECT_EQ(f.Relations.Text, s.CurrentNetwork->vsebina);
    ASSERT_EQ(f.Relations.Items.size(), 1u);

    // Cancelled: nothing more is read.
    f.NetRead.OnClick();
    EXPECT_EQ(f.Relations.Items.size(), 1u);
}

} // namespace
} // namespace vanzo
