// The Tools menu's exchange items: located programs, the checks of the send
// and export items, the format code and names they pass, the delimiter
// properties, and the replay's use of the located programs.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "macro/macro_context.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"
#include "support/fake_programs.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <thread>

namespace vanzo {
namespace {

using ::testing::ElementsAre;

class ToolsMenu : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        s.WorkingFolder = Root();
        s.Net_Dir = Root();
        s.LogFileName = Root() + "/run.log";
        InstallFrameHooks(s);
        form = std::make_unique<TForm1>(s, d);
    }
    void Click(const std::string& name) { form->Item(name).OnClick(); }
    Session s;
    ScriptedDialogs d;
    std::unique_ptr<TForm1> form;
};

TEST_F(ToolsMenu, LocateKeepsTheChosenPathAndCancelChangesNothing) {
    EXPECT_EQ(LocatedProgramPath(*form, OutsideProgram::Excel), "");
    d.AddAnswer("/usr/bin/R");
    Click("LocateRGui1");
    EXPECT_EQ(LocatedProgramPath(*form, OutsideProgram::R), "/usr/bin/R");
    EXPECT_EQ(form->OwnPrograms.Get("LocateRGui1"), "/usr/bin/R");
    d.AddAnswer("<cancel>");
    Click("LocateRGui1");
    EXPECT_EQ(form->Remembered.RPath, "/usr/bin/R");
    // The dialog opens on the folder of the kept path.
    EXPECT_EQ(d.Records().back().text, "/usr/bin");
}

TEST_F(ToolsMenu, SelectedByClusterWarnsForRButNotForExcel) {
    Click("SelectedbyCluster1");
    EXPECT_THAT(d.MessageTexts(),
                ElementsAre("Put sequential numbers of Vectors that you want to export to "
                            "Cluster first."));
    NewVector(s, s.VectorList, s.CurrentVector, 3);
    Click("VectorsselectedbyCluster3");
    EXPECT_EQ(d.MessageTexts().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(Root() + "/excel1.txt"));
}

TEST_F(ToolsMenu, SendToRWritesTheScriptAndStartsTheLocatedProgram) {
    NewCurrentNetwork(s, 2, 0);
    // A stand-in terminal records that R was started in it.
    FakePrograms fake(Root() + "/bin");
    fake.AddRecorder("x-terminal-emulator", Root() + "/started");
    form->OwnPrograms.Set("LocateRGui1", "/bin/true");
    Click("CurrentNetwork1");
    EXPECT_TRUE(std::filesystem::exists(Root() + "/VanzoR.r"));
    EXPECT_NE(Read(s.LogFileName).find("N 1 WRITER /bin/true"), std::string::npos);
    for (int i = 0; i < 200 && Read(Root() + "/started").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(Read(Root() + "/started").find("-e /bin/true -q --no-restore"), std::string::npos);
}

TEST_F(ToolsMenu, ExportPassesTheFormatCodeAndTheFilterOfTheNames) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 2, true);
    s.Options.SaveUnicode = false;
    // The 8-bit delimiter becomes a comma: the code is 13.
    d.AddAnswer("3");
    Click("Ascii1");
    EXPECT_EQ(form->Item("Ascii1").Caption, "ASCII: Comma     ");
    EXPECT_EQ(s.AsciiDelimiter, 3);
    const std::string folder = Folder("out");
    d.AddAnswer(folder + "/parts.txt\t2");
    Click("CurrentPartition2");
    EXPECT_NE(Read(s.LogFileName).find("C 1 WTABCLUVEC \"" + folder + "/parts.txt\" 0 1 1 13 1"),
              std::string::npos);
    EXPECT_EQ(Read(folder + "/parts.txt").substr(0, 9), "Number,C1");
    EXPECT_EQ(s.Net_Dir, folder);
    // UTF-8 with the byte-order mark off, the first filter: titles, code 2.
    s.Options.SaveUnicode = true;
    Click("BOM1");
    d.AddAnswer(folder + "/titles.txt\t1");
    Click("AllPartitions2");
    EXPECT_NE(Read(s.LogFileName).find("WTABCLUVEC \"" + folder + "/titles.txt\" -1 1 2 2 0"),
              std::string::npos);
}

TEST_F(ToolsMenu, ReplayedLinesStartTheLocatedProgram) {
    MacroContext macro(s);
    ConnectMacroEngine(*form, macro, d);
    form->OwnPrograms.Set("LocateSPSS1", "/bin/true");
    // A path only a settings file names is not the replay's.
    form->Remembered.ExcelPath = "/bin/false";
    ASSERT_TRUE(macro.services.LocatedProgram);
    EXPECT_EQ(macro.services.LocatedProgram(OutsideProgram::Spss), "/bin/true");
    EXPECT_EQ(macro.services.LocatedProgram(OutsideProgram::Excel), "");
}

} // namespace
} // namespace vanzo
