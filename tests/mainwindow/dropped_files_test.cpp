/*
 * Drops lists of files on the main window and the Report window and checks what the session holds
 * afterwards. Files are opened one by one in the given order, and a macro among them runs to its
 * end before the next file is opened. An unknown extension costs only its own file, while a
 * macro's EXIT drops the rest of the list. The fixture writes the files to a temporary folder
 * first, and each check starts a fresh program there.
 */
#include "mainwindow/dropped_files.h"

#include "core/frame/session.h"
#include "macro/macro_context.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

// The program's windows, started in the current folder with the macro engine.
struct Program {
    // The macro engine is connected before Create, so it is in place when the windows start. The
    // session and the dialogs are declared ahead of the members built from them, as members are
    // constructed in order of declaration.
    Program() : windows(s, d), macro(s) {
        ConnectMacroEngine(windows.Form1, macro, d);
        created = windows.Create();
    }
    std::vector<std::string> PartitionTitles() const {
        std::vector<std::string> out;
        for (clu1* p = s.PartitionList; p != nullptr; p = p->nasl)
            out.push_back(p->vsebina);
        return out;
    }
    Session s;
    ScriptedDialogs d;
    ProgramWindows windows;
    MacroContext macro;
    bool created = false;
};

class DroppedFiles : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        Write(Root() + "/p.clu", "*Vertices 3\n1\n1\n2\n");
        Write(Root() + "/q.clu", "*Vertices 4\n1\n2\n2\n2\n");
        // Renames the partition that is current when it starts.
        Write(Root() + "/m.log", "CLUBEGIN 2\nCLUPARAM 1\n\nC 1 CLUNAME FromMacro\n");
    }
    // The macro stands right after p.clu, so p's partition is the current one when it runs; were
    // it put off to the end, it would rename q's.
    std::vector<std::string> Files() const {
        return {Root() + "/p.clu", Root() + "/m.log", Root() + "/x.txt", Root() + "/q.clu"};
    }
};

TEST_F(DroppedFiles, OpenedInTheGivenOrderAMacroToItsEndBeforeTheNext) {
    // The main window and the Report window take drops alike.
    for (bool onReport : {false, true}) {
        SCOPED_TRACE(onReport ? "Report" : "main window");
        Program p;
        ASSERT_TRUE(p.created);
        // The two forms have different types, so one is cast to Form& to give both branches a
        // common type.
        Form& target = onReport ? static_cast<Form&>(p.windows.Form4) : p.windows.Form1;
        ASSERT_TRUE(target.AcceptsDrops);
        EXPECT_TRUE(target.DropFiles(Files()));
        const std::vector<std::string> titles = p.PartitionTitles();
        // Only p.clu and q.clu add a partition: the macro renames one and x.txt is refused.
        ASSERT_EQ(titles.size(), 2u);
        // The macro renamed the first file's partition, not the last one's.
        EXPECT_EQ(titles[0].find("1. FromMacro"), 0u) << titles[0];
        EXPECT_EQ(titles[1].find("FromMacro"), std::string::npos) << titles[1];
        // The last file opened supplies the partition shown as current.
        EXPECT_EQ(p.windows.Form1.Clustering.Text, titles[1]);
        // An unknown extension is refused and the next file still opened.
        EXPECT_EQ(p.d.MessageTexts(),
                  std::vector<std::string>{Root() + "/x.txt not accepted.\nFile extension not "
                                                    "recognized by Vanzo."});
    }
}

TEST_F(DroppedFiles, ReportRefusesFilesWhileACommandRuns) {
    Program p;
    ASSERT_TRUE(p.created);
    // The flag stands in for a running command. The same drop succeeds once it is cleared, so the
    // flag alone made the difference.
    p.s.FrameOpen = true;
    p.windows.Form4.DropFiles({Root() + "/p.clu"});
    EXPECT_EQ(p.s.PartitionList, nullptr);
    p.s.FrameOpen = false;
    p.windows.Form4.DropFiles({Root() + "/p.clu"});
    EXPECT_NE(p.s.PartitionList, nullptr);
}

TEST_F(DroppedFiles, MacroExitEndsTheOpening) {
    Write(Root() + "/exit.log", "EXIT\n");
    Program p;
    ASSERT_TRUE(p.created);
    p.windows.Form1.DropFiles({Root() + "/exit.log", Root() + "/p.clu"});
    EXPECT_TRUE(p.macro.ExitRequested);
    EXPECT_EQ(p.s.PartitionList, nullptr);
}

} // namespace
} // namespace vanzo
