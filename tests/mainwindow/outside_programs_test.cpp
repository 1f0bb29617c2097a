// Which outside programs start, and who is asked first: a folder whose
// settings file and start-up log name a program starts nothing of it; a
// path a settings file proposes starts only once the user confirms it in
// the Tools menu; every start a macro line asks for is put to the user; a
// headless run starts programs only with its command-line option.
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "draw/draw_window.h"
#include "macro/macro_context.h"
#include "mainwindow/headless_run.h"
#include "mainwindow/macro_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/tools_menu_handlers.h"
#include "mainwindow/menus/user_programs.h"
#include "mainwindow/outside_start_gate.h"
#include "mainwindow/program_windows.h"
#include "platform/scripted_dialogs.h"
#include "platform/shell.h"
#include "support/fake_programs.h"
#include "temp_folder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace vanzo {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

const std::string Asked = "A macro line asks to start an outside program:\n";

class OutsidePrograms : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Stand-ins found on the path record their starts; "evil", named by
        // the folder's files only, would leave a mark.
        fake = std::make_unique<FakePrograms>(Root() + "/bin", false);
        started = Root() + "/started";
        for (const char* name : {"x-terminal-emulator", "R", "pspp", "localc"})
            fake->AddRecorder(name, started);
        evil = Root() + "/evil";
        Write(evil, "#!/bin/sh\n: > \"" + Root() + "/PWNED\"\n");
        std::filesystem::permissions(evil, std::filesystem::perms::owner_all);
    }
    // A settings file that names evil as every program, and a log.
    void DownloadedFolder(const std::string& log) {
        std::string ini;
        for (const char* key : {"LocateRGui1", "LocateSPSS1", "LocateExcel1", "LocateVanzo1",
                                "WebBrowser1", "Inkscape1"})
            ini += std::string("Form1.") + key + ".Hint " + evil + "\r\n";
        Write(Root() + "/job.ini", ini);
        Write(Root() + "/vanzo.ini", ini);
        Write(Root() + "/vanzo.log", log);
    }
    // The starts recorded, once there are `expected` of them (programs run
    // on by themselves) or after two seconds.
    std::vector<std::string> Started(std::size_t expected = 0) const {
        for (int i = 0; i < 200; ++i) {
            const std::string text = Read(started);
            if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= expected)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::vector<std::string> lines;
        std::istringstream in(Read(started));
        const std::string bin = Root() + "/bin/";
        for (std::string line; std::getline(in, line);) {
            for (std::size_t at; (at = line.find(bin)) != std::string::npos;)
                line.erase(at, bin.size());
            lines.push_back(line);
        }
        return lines;
    }
    bool Marked() const { return std::filesystem::exists(Root() + "/PWNED"); }
    std::string Bin(const std::string& name) const { return Root() + "/bin/" + name; }

    std::unique_ptr<FakePrograms> fake;
    std::string started, evil;
};

const std::string ReplayedStarts = "N 1 WRITER R\n"
                                   "V 1 WRITESPSSVECPAR pspp\n"
                                   "EXCEL \"localc\" \"x.txt\"\n";

// The windowed program started in the folder replays "vanzo.log": each start
// is asked about, naming the program found on the path, never evil.
TEST_F(OutsidePrograms, ADownloadedFolderStartsNothingItNames) {
    DownloadedFolder(ReplayedStarts);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        std::filesystem::remove(started);
        Session s;
        ScriptedDialogs d;
        if (yes)
            d.AddAnswers({"yes", "yes", "yes"});
        ProgramWindows w(s, d);
        TForm1& f = w.Form1;
        MacroContext macro(s);
        ConnectMacroEngine(f, macro, d);
        const ScopedStartGate gate(WindowedStartGate(f));
        ASSERT_TRUE(w.Create());
        // The settings file only proposed its paths.
        EXPECT_EQ(f.Remembered.RPath, evil);
        f.Show();
        EXPECT_FALSE(Marked());
        const std::vector<std::string> texts = d.MessageTexts();
        EXPECT_THAT(texts, Not(Contains(HasSubstr(evil))));
        EXPECT_THAT(texts, Contains(Asked + Bin("x-terminal-emulator") +
                                    " -T \"R called from Vanzo\" -e " + Bin("R") +
                                    " -q --no-restore\nStart it?"));
        EXPECT_THAT(texts, Contains(AllOf(StartsWith(Asked + Bin("pspp") + " "),
                                          HasSubstr("VanzoSPSS.sps\nStart it?"))));
        EXPECT_THAT(texts, Contains(Asked + "localc x.txt\nStart it?"));
        if (yes)
            EXPECT_THAT(Started(3),
                        UnorderedElementsAre(StartsWith("x-terminal-emulator -T R called"),
                                             StartsWith("pspp "), "localc x.txt"));
        else
            EXPECT_TRUE(Started().empty());
    }
}

// A proposed path is put to the user by the Tools menu's own command: No
// keeps the program found on the path (and sets the item back), Yes makes it
// the user's own, kept in the user's file.
TEST_F(OutsidePrograms, AProposedPathStartsOnlyWhenConfirmed) {
    DownloadedFolder("");
    Session s;
    ScriptedDialogs d;
    ProgramWindows w(s, d);
    TForm1& f = w.Form1;
    f.OwnPrograms.Open(Root() + "/config/vanzo/programs.ini");
    ASSERT_TRUE(w.Create());
    s.Net_Dir = Root();
    NewCurrentNetwork(s, 2, 0);
    d.AddAnswer("no");
    f.Item("CurrentNetwork1").OnClick();
    EXPECT_THAT(d.MessageTexts(), ElementsAre("A settings file names this program as R (Tools > "
                                              "R > Locate R):\n" +
                                              evil + "\nUse this program and keep it as yours?"));
    EXPECT_EQ(f.Remembered.RPath, "");
    EXPECT_THAT(Started(1), ElementsAre(HasSubstr("-e R -q")));
    // Asked once only.
    f.Item("CurrentNetwork1").OnClick();
    EXPECT_EQ(d.MessageTexts().size(), 1u);

    f.Remembered.SpssPath = evil;
    d.AddAnswer("yes");
    f.Item("CurrentNetwork2").OnClick();
    for (int i = 0; i < 200 && !Marked(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(Marked()) << ::testing::PrintToString(d.MessageTexts());
    EXPECT_EQ(Read(Root() + "/config/vanzo/programs.ini"), "LocateSPSS1=" + evil + "\n");
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::Spss), evil);
}

// VOSviewer's path and a user program that a folder's settings file names
// start from their items only once the user confirms them: No starts
// nothing (the user program's slot is emptied, the Locate item set back),
// Yes starts them and keeps them as the user's own, asked once.
TEST_F(OutsidePrograms, VosviewerAndUserProgramsOfASettingsFileAskFirst) {
    const std::string padded = evil + std::string(100 - evil.size(), ' ');
    Write(Root() + "/vanzo.ini",
          "Form8.LocateVosviewer1.Hint " + evil + "\r\nForm1.EP Notes\r\n" + padded + "\r\n-x\r\n");
    const std::string askUser = "A settings file names this program as the user program \"Notes\" "
                                "(Tools > 1. Notes):\n" +
                                evil + " -x\nUse this program and keep it as yours?";
    const std::string askVos = "A settings file names this program as VOSviewer (Export > 2D > "
                               "VOSviewer > Locate VOSviewer):\n" +
                               evil + "\nUse this program and keep it as yours?";
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        std::filesystem::remove_all(Root() + "/config");
        std::filesystem::remove(Root() + "/PWNED");
        Session s;
        ScriptedDialogs d;
        ProgramWindows w(s, d);
        TForm1& f = w.Form1;
        f.OwnPrograms.Open(Root() + "/config/vanzo/programs.ini");
        ASSERT_TRUE(w.Create());
        s.Net_Dir = Root();
        NewCurrentNetwork(s, 2, 0);
        MenuItem& slot = *UserProgramSlots(f)[0];
        ASSERT_TRUE(slot.Visible);
        EXPECT_EQ(w.Form8.Remembered.VosviewerProgram, evil);
        const char* answer = yes ? "yes" : "no";

        const auto waitForMark = [this] {
            for (int i = 0; i < 200 && !Marked(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const bool marked = Marked();
            std::filesystem::remove(Root() + "/PWNED");
            return marked;
        };
        d.AddAnswer(answer);
        slot.OnClick();
        EXPECT_EQ(slot.Visible, yes);
        EXPECT_EQ(waitForMark(), yes);
        d.AddAnswer(answer);
        w.Form8.X.SendtoVosviewer1.OnClick();
        EXPECT_EQ(waitForMark(), yes);
        if (!yes) {
            EXPECT_THAT(d.MessageTexts(), ElementsAre(askUser, askVos, "Locate VOSviewer first."));
            EXPECT_EQ(w.Form8.Remembered.VosviewerProgram, "");
            continue;
        }
        EXPECT_THAT(d.MessageTexts(), ElementsAre(askUser, askVos));
        EXPECT_EQ(Read(Root() + "/config/vanzo/programs.ini"),
                  "EP11=" + padded + "-x\nLocateVosviewer1=" + evil + "\n");
        // Kept as the user's own: no question the next time.
        d.ClearRecords();
        EXPECT_EQ(ConfirmedUserProgram(f, slot, ""), padded + "-x");
        EXPECT_EQ(ConfirmedProgramPath(f, OutsideProgram::Vosviewer), evil);
        EXPECT_TRUE(d.MessageTexts().empty());
    }
}

// Locate VOSviewer keeps the chosen path as the user's own, as the Tools
// menu's Locate items do.
TEST_F(OutsidePrograms, LocatingVosviewerKeepsThePath) {
    Session s;
    ScriptedDialogs d;
    ProgramWindows w(s, d);
    w.Form1.OwnPrograms.Open(Root() + "/config/vanzo/programs.ini");
    ASSERT_TRUE(w.Create());
    EXPECT_EQ(w.Form8.VosviewerPath(), "");
    d.AddAnswer("/opt/vos/VOSviewer");
    w.Form8.X.LocateVosviewer1.OnClick();
    EXPECT_EQ(w.Form8.VosviewerPath(), "/opt/vos/VOSviewer");
    EXPECT_EQ(w.Form8.Remembered.VosviewerProgram, "/opt/vos/VOSviewer");
    EXPECT_EQ(w.Form8.X.LocateVosviewer1.Hint, "");
    EXPECT_EQ(Read(Root() + "/config/vanzo/programs.ini"), "LocateVosviewer1=/opt/vos/VOSviewer\n");
}

TEST_F(OutsidePrograms, LocatingKeepsThePathAsTheUsersOwn) {
    Session s;
    ScriptedDialogs d;
    TForm1 f(s, d);
    f.OwnPrograms.Open(Root() + "/config/vanzo/programs.ini");
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::R), Bin("R"));
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::Spss), Bin("pspp"));
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::Inkscape), "");
    d.AddAnswer("/opt/R/bin/R");
    f.Item("LocateRGui1").OnClick();
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::R), "/opt/R/bin/R");
    OwnProgramPaths again;
    again.Open(Root() + "/config/vanzo/programs.ini");
    EXPECT_EQ(again.Get("LocateRGui1"), "/opt/R/bin/R");
    // What a settings file sets (the kept path) does not change it.
    f.Remembered.RPath = evil;
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::R), "/opt/R/bin/R");
}

// The standard edition: beside the running program, else on the path.
TEST_F(OutsidePrograms, TheStandardEditionIsFoundBesideOrOnThePath) {
    Session s;
    ScriptedDialogs d;
    TForm1 f(s, d);
    EXPECT_FALSE(RunningProgramFolder().empty());
    EXPECT_TRUE(std::filesystem::equivalent(
        RunningProgramFolder(), std::filesystem::read_symlink("/proc/self/exe").parent_path()));
    const bool beside = IsExecutableFile(RunningProgramFolder() + "/Vanzo");
    const std::string onPath = fake->AddRecorder("Vanzo", started);
    EXPECT_EQ(LocatedProgramPath(f, OutsideProgram::Vanzo),
              beside ? RunningProgramFolder() + "/Vanzo" : onPath);
}

// Headless: LOADINI and WRITER start nothing without the option; with it
// the user's own programs start, never the one the settings file names.
TEST_F(OutsidePrograms, HeadlessStartsProgramsOnlyWithTheOption) {
    Write(Root() + "/job.log", "LOADINI \"" + Root() + "/job.ini\"\n" + ReplayedStarts);
    DownloadedFolder("");
    setenv("XDG_CONFIG_HOME", (Root() + "/config").c_str(), 1);
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({Root() + "/job.log"}, nullptr, err), 0);
    EXPECT_TRUE(Started().empty());
    EXPECT_NE(err.str().find("Outside programs are not started in a headless run without "
                             "--allow-outside-programs:\n" +
                             Bin("x-terminal-emulator")),
              std::string::npos)
        << err.str();
    std::ostringstream allowed;
    EXPECT_EQ(RunHeadless({"--allow-outside-programs", Root() + "/job.log"}, nullptr, allowed), 0);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(Marked());
    EXPECT_THAT(Started(3), UnorderedElementsAre(StartsWith("x-terminal-emulator -T R called"),
                                                 StartsWith("pspp "), "localc x.txt"));
}

} // namespace
} // namespace vanzo
