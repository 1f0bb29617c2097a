/*
 * Checks the numbered log and report files that a session makes in its working folder: how a free
 * name is picked, which header a log begins with, how command and message lines reach it, and how
 * recording a macro redirects it. The tests share a fixture whose Session holds the current file
 * names, and they read the files back as raw bytes, so line ends are checked too.
 */
#include "macro/log_file.h"

#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/model/network.h"
#include "core/report/report_window.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vanzo {
namespace {

// Binary mode keeps each \r\n visible. A file that cannot be opened gives the same empty string as
// an empty one.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Each test works in a temporary folder of its own, so numbering starts at 1. Dialogs are answered
// from a script, in the order the answers were added.
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-log-");
        s.WorkingFolder = folder;
        s.dialogs = &dialogs;
    }
    void TearDown() override { DeleteFolderTree(folder); }
    std::string In(const std::string& name) const { return JoinPath(folder, name); }

    std::string folder;
    Session s;
    ScriptedDialogs dialogs;
};

// Numbering fills gaps: with log1 and log2 taken the next is log3, and once log1 is deleted it is
// log1 again, although log2 and log3 still exist.
TEST_F(LogFileTest, SmallestFreeNumber) {
    std::ofstream(In("log1.log")) << "old";
    std::ofstream(In("log2.log")) << "old";
    EXPECT_TRUE(OpenNewLogFile(s));
    EXPECT_EQ(s.LogFileName, In("log3.log"));
    DeleteFile(In("log1.log"));
    EXPECT_TRUE(OpenNewLogFile(s));
    EXPECT_EQ(s.LogFileName, In("log1.log"));
    EXPECT_EQ(ReadBytes(In("log2.log")), "old");
}

TEST_F(LogFileTest, HeaderWithoutAndWithCurrentObjects) {
    EXPECT_TRUE(OpenNewLogFile(s));
    // With no current objects the header has only the six counters and a blank line. The file has
    // \r\n ends, while the string from LogHeader below has plain \n.
    EXPECT_EQ(ReadBytes(s.LogFileName), "NETBEGIN 1\r\nCLUBEGIN 1\r\nPERBEGIN 1\r\nCLSBEGIN "
                                        "1\r\nHIEBEGIN 1\r\nVECBEGIN 1\r\n\r\n");
    // The BEGIN numbers come from the counters (3 and 5) and the PARAM numbers from oznaka_tabele
    // of the current objects (2 and 4), so the values differ to show a mix-up.
    NewCurrentNetwork(s, 3, 0);
    s.CurrentNetwork->oznaka_tabele = 2;
    s.NetworkCounter = 3;
    auto* v = new vec;
    v->oznaka_tabele = 4;
    s.VectorList = s.CurrentVector = v;
    s.VectorCounter = 5;
    EXPECT_EQ(LogHeader(s), "NETBEGIN 3\nCLUBEGIN 1\nPERBEGIN 1\nCLSBEGIN 1\nHIEBEGIN 1\nVECBEGIN "
                            "5\nNETPARAM 2\nVECPARAM 4\n\n");
}

TEST_F(LogFileTest, FrameLinesAreAppendedOneAtATime) {
    EXPECT_TRUE(OpenNewLogFile(s));
    const std::string header = ReadBytes(s.LogFileName);
    BeginCommand(s, "Read Network");
    // Read before the command ends: its title must already be in the file while the command is
    // still running.
    EXPECT_EQ(ReadBytes(s.LogFileName), header + "% Read Network\r\n");
    EndCommandWithTime(s);
}

// The report file is a new one, like the log: an earlier run's is kept.
TEST_F(LogFileTest, ReportFileIsCreatedEmpty) {
    EXPECT_TRUE(CreateReportFile(s));
    EXPECT_EQ(FileNameOf(s.ReportFileName), "rep1.rep");
    EXPECT_EQ(s.ReportFileName.front(), '/');
    std::ofstream(In("rep1.rep")) << "old report";
    EXPECT_TRUE(CreateReportFile(s));
    EXPECT_EQ(ReadBytes(s.ReportFileName), "");
    EXPECT_EQ(FileNameOf(s.ReportFileName), "rep2.rep");
    EXPECT_EQ(ReadBytes(In("rep1.rep")), "old report");
}

// Runs started together in one folder each take a log and a report file of
// their own: the names are tested and taken in one step.
TEST_F(LogFileTest, RunsStartedTogetherTakeFilesOfTheirOwn) {
    constexpr int Runs = 8;
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (int r = 0; r < Runs; ++r) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child must drop its own copy of the write end, or its read below would never see
            // end of file and would block forever.
            close(gate[1]);
            char go = 0;
            // Every run waits until all are started.
            const bool started = read(gate[0], &go, 1) == 0;
            const bool made = started && OpenNewLogFile(s) && CreateReportFile(s) &&
                              AppendLineToFile(s.LogFileName, "run " + std::to_string(r)) &&
                              AppendLineToFile(s.ReportFileName, "run " + std::to_string(r));
            // _exit leaves without running TearDown, which would delete the folder the other runs
            // still use.
            _exit(made ? 0 : 1);
        }
        children.push_back(pid);
    }
    // Nothing is ever written to the pipe. Closing the parent's write end, once all children are
    // forked, makes each read return 0 and lets them go together.
    close(gate[0]);
    close(gate[1]);
    for (const pid_t pid : children) {
        int status = 1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const char* kind : {"log", "rep"}) {
        std::set<std::string> runs;
        for (int n = 1; n <= Runs; ++n) {
            const std::string name =
                In(kind + std::to_string(n) + (kind[0] == 'l' ? ".log" : ".rep"));
            const std::string text = ReadBytes(name);
            const std::size_t at = text.find("run ");
            // A file without a run line means that number was skipped; a second one means two runs
            // shared the file. Eight different texts then show that no run is counted twice.
            ASSERT_NE(at, std::string::npos) << name << ": " << text;
            EXPECT_EQ(text.find("run ", at + 1), std::string::npos) << name << ": " << text;
            runs.insert(text.substr(at));
        }
        EXPECT_EQ(runs.size(), std::size_t{Runs}) << kind;
    }
}

// The fixed-name files of the working folder replace a symbolic link put in
// their place; the file the link names is left as it was.
TEST_F(LogFileTest, FixedNameFilesReplaceLinksInsteadOfWritingThroughThem) {
    std::ofstream(In("precious.txt")) << "keep";
    std::filesystem::create_symlink(In("precious.txt"), In("rep1.rep"));
    std::filesystem::create_symlink(In("precious.txt"), In("log1.log"));
    ASSERT_TRUE(CreateReportFile(s));
    // A link counts as a taken name, so the new report is rep2 and the link at rep1 stays for the
    // save below.
    EXPECT_EQ(FileNameOf(s.ReportFileName), "rep2.rep");
    TForm4 report{s};
    s.Report = &report;
    report.Memo1.Lines = {"a report line"};
    // The names are set by hand to the links, since picking a free number would avoid them.
    s.ReportFileName = In("rep1.rep");
    EXPECT_TRUE(SaveWindowText(s, report, report.Memo1.Lines, ""));
    EXPECT_FALSE(std::filesystem::is_symlink(In("rep1.rep")));
    s.LogFileName = In("log1.log");
    ASSERT_TRUE(StartLogFile(s));
    EXPECT_FALSE(std::filesystem::is_symlink(In("log1.log")));
    EXPECT_EQ(ReadBytes(In("precious.txt")), "keep");
}

TEST_F(LogFileTest, MessagesAreEncoded) {
    EXPECT_TRUE(OpenNewLogFile(s));
    const std::string header = ReadBytes(s.LogFileName);
    // The three answers are a text, an empty text and a cancel. The empty one still logs "Msg "
    // with nothing after it, the cancel logs no line, and č becomes its decimal code, &#269;.
    dialogs.AddAnswers({"Ann's & Bob's č", "", "<cancel>"});
    AddMacroMessage(s);
    AddMacroMessage(s);
    AddMacroMessage(s);
    EXPECT_EQ(ReadBytes(s.LogFileName),
              header + "Msg Ann&#39;s &#38; Bob&#39;s &#269;\r\nMsg \r\n");
    EXPECT_EQ(dialogs.Records()[0].caption, "Add message to macro file");
    EXPECT_EQ(dialogs.Records()[0].text, "Message:");
}

TEST_F(LogFileTest, Recording) {
    EXPECT_EQ(MacroFileName("run"), "run.mcr");
    EXPECT_EQ(MacroFileName("run.mcr"), "run.mcr");
    EXPECT_EQ(MacroFileName("a.b"), "a.b.mcr");
    EXPECT_TRUE(OpenNewLogFile(s));
    dialogs.AddAnswer(In("macro"));
    std::string path;
    ASSERT_TRUE(AskMacroFileName(s, path));
    EXPECT_EQ(path, In("macro.mcr"));
    s.NetworkCounter = 7;
    // Recording makes the macro file the current log, so the header with counter 7 and the later
    // command lines go there. File names are logged as "?" until recording stops.
    EXPECT_TRUE(StartRecording(s, path));
    EXPECT_TRUE(s.RecordingMacro);
    EXPECT_EQ(LoggedFileName(s, "a.net"), "?");
    EXPECT_EQ(RecordingCaption(path), "Recording to file: " + path);
    BeginCommand(s, "T");
    EXPECT_EQ(ReadBytes(path).substr(0, 12), "NETBEGIN 7\r\n");
    EXPECT_NE(ReadBytes(path).find("\r\n\r\n% T\r\n"), std::string::npos);
    dialogs.AddAnswer("yes");
    EXPECT_TRUE(ConfirmStopRecording(s));
    EXPECT_TRUE(StopRecording(s));
    EXPECT_FALSE(s.RecordingMacro);
    EXPECT_EQ(LoggedFileName(s, "a.net"), "a.net");
    // Stopping opens a fresh log instead of returning to log1.log, which still exists. A recording
    // that cannot start leaves this log and the flag unchanged.
    EXPECT_EQ(s.LogFileName, In("log2.log"));
    EXPECT_FALSE(StartRecording(s, "/nonexistent/folder/m.mcr"));
    EXPECT_EQ(s.LogFileName, In("log2.log"));
    EXPECT_FALSE(s.RecordingMacro);
}

} // namespace
} // namespace vanzo
