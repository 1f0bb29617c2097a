/*
 * Plays whole headless runs inside the test process: each test writes small input files, calls
 * RunHeadless with a file list, an answers file name and an error stream, then checks the returned
 * code, the error text and the files left behind. The fixture makes a temporary folder the current
 * one, because the run's numbered logs and reports and the relative names in macro lines land
 * there. The concurrency test forks instead, so that two runs really compete for those numbered
 * names. The settings tests play the same job with and without an ini file and compare the
 * outputs.
 */
#include "mainwindow/headless_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace vanzo {
namespace {

// "yes" and "10" give no mode at all, so a caller can tell a mistyped value from a windowed run.
// "10" also rules out matching on the first character alone.
TEST(HeadlessRun, ModeFromEnvironment) {
    EXPECT_EQ(RunModeFromEnvironment(nullptr), RunMode::Windowed);
    EXPECT_EQ(RunModeFromEnvironment(""), RunMode::Windowed);
    EXPECT_EQ(RunModeFromEnvironment("0"), RunMode::Windowed);
    EXPECT_EQ(RunModeFromEnvironment("1"), RunMode::Headless);
    EXPECT_EQ(RunModeFromEnvironment("yes"), std::nullopt);
    EXPECT_EQ(RunModeFromEnvironment("10"), std::nullopt);
}

// The current folder belongs to the whole process, so a test here changes it for everything else
// until TearDown puts it back.
class HeadlessFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            std::filesystem::temp_directory_path() /
            ("vanzo_headless_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // The run makes its log and report files in the current folder.
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // The old folder must be restored before the removal; otherwise the process would stand in
        // a deleted folder and the next SetUp could not ask for its current path.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    std::string Read(const std::string& name) {
        // Binary mode keeps CR LF pairs and byte order marks as they are on disk, which several
        // tests compare. A file that cannot be opened reads as an empty text.
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (dir_ / name).string();
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // run opens the file. An existing file is replaced, which lets a loop reuse one job name.
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
    std::filesystem::path old_;
};

TEST_F(HeadlessFiles, NoFilesEndsAtOnceWithZero) {
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({}, nullptr, err), 0);
    EXPECT_EQ(err.str(), "");
}

TEST_F(HeadlessFiles, EveryFileIsTriedAndFailuresGiveOne) {
    std::string missing = (dir_ / "missing.net").string();
    std::string present = Write("present.net", "*Vertices 1\n");
    std::string odd = Write("notes.txt", "x\n");
    std::ostringstream err;
    // The missing file comes first, so the later complaint about notes.txt proves that the run
    // went on after a failure. The readable network between them adds nothing to the text.
    EXPECT_EQ(RunHeadless({missing, present, odd}, "", err), 1);
    EXPECT_EQ(err.str(), "Cannot open file " + missing + "\n" + odd +
                             " not accepted.\nFile extension not recognized by Vanzo.\n");
}

TEST_F(HeadlessFiles, ReadableFilesGiveZero) {
    std::string net = Write("a.net", "*Vertices 2\n*Arcs\n1 2\n");
    // The upper-case extension checks that file kinds are recognized whatever the case.
    std::string clu = Write("a.CLU", "*Vertices 2\n1\n2\n");
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({net, clu}, "", err), 0);
    EXPECT_EQ(err.str(), "");
}

TEST_F(HeadlessFiles, UnreadableAnswersFileIsMisuse) {
    std::ostringstream err;
    std::string answers = (dir_ / "none.txt").string();
    EXPECT_EQ(RunHeadless({}, answers.c_str(), err), ExitMisuse);
    EXPECT_NE(err.str().find(answers), std::string::npos);
    std::string good = Write("answers.txt", "yes\n");
    // The stream still holds the first run's complaint, so only the code is checked here.
    EXPECT_EQ(RunHeadless({}, good.c_str(), err), 0);
}

TEST_F(HeadlessFiles, LogIsPlayedAndExitEndsTheRun) {
    std::string job = Write("job.log", "MSG hello\nSAVEREPORT \"out.rep\"\nEXIT\nMSG never\n");
    std::string later = (dir_ / "missing.net").string();
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({job, later}, nullptr, err), 0);
    EXPECT_EQ(err.str(), ""); // the file after EXIT is not opened
    EXPECT_NE(Read("out.rep").find("hello"), std::string::npos);
    // The job was written with bare line feeds, while the log ends its lines with CR LF; EXIT
    // itself is logged before the run ends.
    EXPECT_NE(Read("log1.log").find("MSG hello\r\nSAVEREPORT \"out.rep\"\r\nEXIT\r\n"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "rep1.rep"));
}

// Two runs started together in one folder: each writes a log and a report
// file of its own, with all of its lines and none of the other's.
TEST_F(HeadlessFiles, TwoRunsInOneFolderKeepTheirOwnLogs) {
    constexpr int Lines = 300;
    for (const char* run : {"a", "b"}) {
        std::string job = "NETBEGIN 1\n\n";
        for (int i = 0; i < Lines; ++i)
            job += std::string("MSG run ") + run + "\n";
        job += "SAVEREPORT\n";
        Write(std::string(run) + ".log", job);
    }
    // The pipe is a starting gate: nothing is written to it, and each child blocks in read until
    // the last write end is closed. The read then returns 0, and both children start at nearly the
    // same moment.
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> children;
    for (const char* run : {"a", "b"}) {
        const pid_t pid = fork();
        if (pid == 0) {
            // A child that kept its own copy of the write end would wait for itself forever.
            close(gate[1]);
            char go = 0;
            const bool started = read(gate[0], &go, 1) == 0;
            std::ostringstream err;
            // _exit ends the child here, without running the rest of the test or the parent's exit
            // handlers; 3 marks a gate that failed, apart from the run's own codes.
            _exit(started ? RunHeadless({std::string(run) + ".log"}, "", err) : 3);
        }
        children.push_back(pid);
    }
    close(gate[0]);
    close(gate[1]);
    for (const pid_t pid : children) {
        // If waitpid fails, the starting value 1 does not count as a normal exit, so the check
        // below fails.
        int status = 1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::string> logs, reports;
    for (const char* n : {"1", "2"}) {
        for (auto [file, kinds] : {std::pair{std::string("log") + n + ".log", &logs},
                                   std::pair{std::string("rep") + n + ".rep", &reports}}) {
            const std::string text = Read(file);
            const bool a = text.find("run a") != std::string::npos;
            const bool b = text.find("run b") != std::string::npos;
            // Which run gets which number depends on the race, so the test asks only that a file
            // holds lines of exactly one run.
            EXPECT_NE(a, b) << file;
            std::size_t count = 0;
            for (std::size_t at = text.find("run "); at != std::string::npos;
                 at = text.find("run ", at + 1))
                ++count;
            EXPECT_EQ(count, std::size_t{Lines}) << file;
            kinds->insert(a ? "a" : "b");
        }
    }
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(HeadlessFiles, AbnormalEndAndMissingMacroGiveOne) {
    std::string job = Write("job.MCR", "N 1 NOSUCHCODE\n");
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({job}, nullptr, err), 1);
    EXPECT_EQ(err.str(), "Unknown command: N 1 NOSUCHCODE\n"
                         "Abnormal termination of running macro file!\n"
                         "Line 1: N 1 NOSUCHCODE\n");
    std::ostringstream err2;
    EXPECT_EQ(RunHeadless({(dir_ / "none.log").string()}, nullptr, err2), 1);
    EXPECT_EQ(err2.str(), "Cannot open macro file!\n");
}

// A settings file named on the command line sets the options the later
// files use; without one the Options window's defaults hold ("With BOM").
// vanzo.ini of the folder is neither read nor written.
TEST_F(HeadlessFiles, SettingsFileOnTheCommandLineSetsTheOptions) {
    Write("in.net", "*Vertices 2\r\n1 \"a\" 0.1 0.2 0.5\r\n2 \"b\" 0.3 0.4 0.5\r\n");
    // This holds the same switch that opt.ini uses below to drop the coordinates, so their
    // presence after the first run shows that vanzo.ini was not read.
    Write("vanzo.ini", "Form9.CheckBox12\r\n");
    std::string job = Write("job.log", "N 1 RDN \"in.net\" (2)\r\nN 1 WN \"out.net\" 0 (2)\r\n"
                                       "SAVEREPORT \"out.rep\"\r\n");
    std::ostringstream err;
    EXPECT_EQ(RunHeadless({job}, nullptr, err), 0) << err.str();
    EXPECT_NE(Read("out.net").find("0.1000"), std::string::npos); // coordinates
    EXPECT_EQ(Read("out.rep").substr(0, 3), "\xEF\xBB\xBF");
    std::string ini = Write("opt.ini", "Form9.CheckBox12\r\nForm9.withoutBom\r\n");
    EXPECT_EQ(RunHeadless({ini, job}, nullptr, err), 0) << err.str();
    EXPECT_EQ(Read("out.net").find("0.1000"), std::string::npos);
    EXPECT_EQ(Read("out.rep").substr(0, 3), "\r\n=");
    EXPECT_EQ(Read("vanzo.ini"), "Form9.CheckBox12\r\n");
}

// The export defaults a settings file on the command line gives reach the
// pictures of the run: the vertices' interior colour and the SVG tooltip
// groups; without it the defaults hold.
TEST_F(HeadlessFiles, SettingsFileOnTheCommandLineSetsTheExportDefaults) {
    Write("in.net", "*Vertices 2\r\n1 \"a\" 0.2 0.2 0.5\r\n2 \"b\" 0.8 0.8 0.5\r\n");
    const std::string job = Write("job.log", "N 1 RDN \"in.net\" (2)\r\nE 1 DRAW 0 0 0 0 0\r\n"
                                             "E 1 SVG 0 0 0 0 0 \"pic.svg\" 1 0\r\n");
    std::ostringstream err;
    ASSERT_EQ(RunHeadless({job}, nullptr, err), 0) << err.str();
    // Read now, because the second run writes pic.svg again.
    const std::string plain = Read("pic.svg");
    ASSERT_NE(plain.find("<svg"), std::string::npos);
    EXPECT_EQ(plain.find("fill:rgb(255,0,0)"), std::string::npos);
    const std::string ini = Write("export.ini", "Form10.ic Red\r\nForm10.SVGTitlesVertices\r\n");
    ASSERT_EQ(RunHeadless({ini, job}, nullptr, err), 0) << err.str();
    const std::string set = Read("pic.svg");
    EXPECT_NE(set.find("fill:rgb(255,0,0)"), std::string::npos);
    auto groups = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find("<g>"); at != std::string::npos;
             at = text.find("<g>", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(groups(set), groups(plain) + 2); // one for each vertex
}

// A save that fails says so, is not logged, and fails the macro and the run.
TEST_F(HeadlessFiles, FailedSavesGiveOneAndAreNotLogged) {
    Write("a.net", "*Vertices 2\n*Arcs\n1 2\n");
    Write("a.clu", "*Vertices 2\n1\n2\n");
    Write("a.vec", "*Vertices 2\n1\n2\n");
    std::filesystem::create_directory(dir_ / "folder");
    const std::string reads = "N 1 RDN \"a.net\"\nC 1 RDC \"a.clu\"\nV 1 RDV \"a.vec\"\n";
    // Two ways to fail: a parent folder that does not exist, and a name already taken by a folder.
    const char* saves[] = {
        "SAVEREPORT \"missing/out.rep\"", "SAVEREPORT \"folder\"",
        "N 1 WN \"missing/x.net\" 0",     "C 1 WC \"missing/x.clu\"",
        "V 1 WV \"missing/x.vec\" 0",     "SAVEINI \"missing/x.ini\"",
    };
    for (const char* save : saves) {
        SCOPED_TRACE(save);
        // Without this, the log read below could be one left by an earlier round.
        std::filesystem::remove(dir_ / "log1.log");
        const std::string job = Write("job.log", reads + save + "\nMSG after\n");
        std::ostringstream err;
        EXPECT_EQ(RunHeadless({job}, nullptr, err), 1);
        EXPECT_NE(err.str().find("It is not possible to write to file "), std::string::npos)
            << err.str();
        const std::string log = Read("log1.log");
        // Eight characters are enough to tell the save from the reads: "N 1 WN" with its space and
        // quote does not occur in the RDN line.
        EXPECT_EQ(log.find(std::string(save).substr(0, 8)), std::string::npos) << log;
        EXPECT_EQ(log.find("MSG after"), std::string::npos) << log;
    }
}

} // namespace
} // namespace vanzo
