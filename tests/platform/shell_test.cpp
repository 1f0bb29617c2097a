/*
 * Starts real programs and works on real files, so it needs a Unix system with sh and the usual
 * small tools. A program is given as a vector of arguments, and the result is its exit code, 128
 * plus the signal that ended it, or -1 when it was not started. Tests that need files create their
 * own folder, build paths below it and remove it at the end. PATH and the start gate reach beyond
 * a single call, so the tests that change them also undo the change.
 */
#include "platform/fileattr.h"
#include "platform/memstatus.h"
#include "platform/shell.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <chrono>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

namespace vanzo {

TEST(Shell, ExitCodes) {
    EXPECT_EQ(RunAndWait({"/bin/true"}), 0);
    EXPECT_EQ(RunAndWait({"/bin/false"}), 1);
    EXPECT_EQ(RunAndWait({"sh", "-c", "exit 7"}), 7); // found through PATH
    // The shell sends signal 9 to itself, $$ being its own process id, so the result is 137.
    EXPECT_EQ(RunAndWait({"sh", "-c", "kill -9 $$"}), 128 + 9);
    EXPECT_EQ(RunAndWait({"/no/such/program"}), -1);
    EXPECT_EQ(RunAndWait({"no-such-program-vanzo"}), -1);
    EXPECT_EQ(RunAndWait({}), -1);
}

TEST(Shell, WaitingCallsTheHook) {
    int calls = 0;
    RunOptions opts;
    opts.whileWaiting = [&] { ++calls; };
    EXPECT_EQ(RunAndWait({"sh", "-c", "sleep 0.2; exit 3"}, opts), 3);
    // How often the hook runs depends on timing, so only a lower bound is checked; the sleep gives
    // it time for at least one call.
    EXPECT_GE(calls, 1);
}

TEST(Shell, ArgumentsReachTheProgramUnchanged) {
    // These would be split, expanded or lost if the arguments were pasted into a shell command
    // line. As a vector they have to arrive byte for byte, the empty one included.
    const std::vector<std::string> tricky = {
        "two words", "\"quoted\"", "it's", "a; rm -rf x", "$HOME `id` | > <", "", "*",
    };
    // printf repeats its format until the arguments run out, which puts each one in its own
    // brackets on its own line. The format holds a backslash and an n, which printf itself turns
    // into the line end.
    std::vector<std::string> argv = {"printf", "[%s]\\n"};
    argv.insert(argv.end(), tricky.begin(), tricky.end());
    std::string out;
    ASSERT_EQ(RunAndCapture(argv, out), 0);
    std::string expected;
    for (const std::string& a : tricky) {
        expected += "[" + a + "]\n";
    }
    EXPECT_EQ(out, expected);
}

TEST(Shell, CaptureOutput) {
    std::string out;
    EXPECT_EQ(RunAndCapture({"/bin/echo", "Inkscape 1.2.2 (b0a8486541, 2022-12-01)"}, out), 0);
    EXPECT_EQ(out, "Inkscape 1.2.2 (b0a8486541, 2022-12-01)\n");
    // Standard error is dropped unless asked for.
    EXPECT_EQ(RunAndCapture({"sh", "-c", "echo out; echo err >&2"}, out), 0);
    EXPECT_EQ(out, "out\n");
    EXPECT_EQ(RunAndCapture({"sh", "-c", "echo out; echo err >&2"}, out, {}, true), 0);
    EXPECT_EQ(out, "out\nerr\n");
    // Output beyond the limit is read (the program does not block) but dropped.
    EXPECT_EQ(RunAndCapture({"head", "-c", "200000", "/dev/zero"}, out, {}, false, 10), 0);
    EXPECT_EQ(out.size(), 10u);
    EXPECT_EQ(RunAndCapture({"/no/such/program"}, out), -1);
    // A failed start also empties the text, which still held ten bytes from the run before.
    EXPECT_TRUE(out.empty());
}

TEST(Shell, VariablesAddedToTheEnvironment) {
    RunOptions options;
    options.environment = {"VANZO_TEST_A=one two", "HOME=/elsewhere"};
    std::string out;
    EXPECT_EQ(RunAndCapture({"sh", "-c", "echo \"$VANZO_TEST_A|$HOME\"; env | grep -c '^HOME='"},
                            out, options),
              0);
    // The count of 1 shows that the given HOME takes the place of the inherited one, so the
    // program does not see two.
    EXPECT_EQ(out, "one two|/elsewhere\n1\n");
    // The rest of the environment is passed on.
    EXPECT_EQ(RunAndCapture({"sh", "-c", "echo $PATH"}, out, options), 0);
    EXPECT_NE(out, "\n");
}

TEST(Shell, WorkingFolderAndStartWithoutWaiting) {
    const std::string dir = CreateTempFolder(TempFolder(), "vanzo_shell_");
    ASSERT_FALSE(dir.empty());
    std::string out;
    RunOptions opts;
    opts.workingFolder = dir;
    ASSERT_EQ(RunAndCapture({"pwd"}, out, opts), 0);
    EXPECT_EQ(out, dir + "\n");

    const std::string mark = JoinPath(dir, "started");
    // The path travels as $1, with the extra "sh" filling $0, so the script needs no quoting that
    // depends on the folder's name.
    EXPECT_TRUE(StartProgram({"sh", "-c", "sleep 0.1; : > \"$1\"", "sh", mark}));
    EXPECT_FALSE(FileExists(mark)); // returned before the program's end
    // The start returns no handle to wait on, so the file is polled, at most 100 times 20 ms or
    // about two seconds.
    for (int i = 0; i < 100 && !FileExists(mark); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(FileExists(mark));
    EXPECT_FALSE(StartProgram({"/no/such/program"}));
    EXPECT_TRUE(DeleteFolderTree(dir));
}

// Every start is put to the gate first; a refused start does not happen.
TEST(Shell, TheGateSeesEveryStartAndCanRefuseIt) {
    std::vector<std::vector<std::string>> asked;
    bool allow = false;
    {
        // The gate reads allow by reference, so setting it to true further down changes the answer
        // of the gate already in place.
        const ScopedStartGate gate([&](const std::vector<std::string>& argv) {
            asked.push_back(argv);
            return allow;
        });
        std::string out;
        EXPECT_EQ(RunAndWait({"true"}), -1);
        EXPECT_FALSE(StartProgram({"true", "a b"}));
        EXPECT_EQ(RunAndCapture({"echo", "x"}, out), -1);
        EXPECT_EQ(out, "");
        allow = true;
        EXPECT_EQ(RunAndCapture({"echo", "x"}, out), 0);
        EXPECT_EQ(out, "x\n");
    }
    // Refused starts are listed as well: three were turned down and one went ahead, all with their
    // arguments unchanged.
    EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{
                         {"true"}, {"true", "a b"}, {"echo", "x"}, {"echo", "x"}}));
    // Without a gate every start goes ahead again.
    EXPECT_EQ(RunAndWait({"true"}), 0);
}

// Only absolute folders of PATH are searched.
TEST(Shell, FindOnPathPassesOverRelativeFolders) {
    const char* before = std::getenv("PATH");
    // getenv returns a pointer into the environment, which setenv may invalidate, so the value is
    // copied before the first change.
    const std::string saved = before != nullptr ? before : "";
    // An empty entry between colons stands for the current folder, so /bin is the only absolute
    // one of the four.
    setenv("PATH", ".::bin:/bin", 1);
    EXPECT_EQ(FindOnPath("sh"), "/bin/sh");
    EXPECT_EQ(FindOnPath("no-such-program-here"), "");
    // A name with a slash is not searched for, even though the file exists.
    EXPECT_EQ(FindOnPath("/bin/sh"), "");
    setenv("PATH", ".", 1);
    EXPECT_EQ(FindOnPath("sh"), "");
    // Other tests find sh, true and head through PATH. The checks above are not fatal, so this
    // line is reached even when one fails.
    setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(IsExecutableFile("/bin/sh"));
    // Folders carry execute permission too, where it means access to their entries, so the
    // permission bit alone is not enough.
    EXPECT_FALSE(IsExecutableFile("/bin"));
}

TEST(TempFiles, UniqueNamesInTheFolder) {
    const std::string dir = CreateTempFolder(TempFolder(), "vanzo_tmp_");
    ASSERT_TRUE(IsDirectory(dir));
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        const std::string p = CreateTempFile(dir, "rwro", ".tmp");
        ASSERT_FALSE(p.empty());
        EXPECT_EQ(FolderOf(p), dir);
        EXPECT_EQ(FileNameOf(p).substr(0, 4), "rwro");
        EXPECT_TRUE(IsRegularFile(p));
        EXPECT_EQ(FileSize(p), 0);
        // The set drops duplicates, so 50 entries at the end prove that no name was given twice.
        names.insert(p);
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_TRUE(CreateTempFile(JoinPath(dir, "missing"), "x").empty());
    EXPECT_TRUE(DeleteFolderTree(dir));
    EXPECT_FALSE(FileExists(dir));
}

TEST(FileAttributes, ExistSizeRenameDelete) {
    const std::string dir = CreateTempFolder(TempFolder(), "vanzo_attr_");
    const std::string a = JoinPath(dir, "a.net");
    const std::string b = JoinPath(dir, "b.net");
    // The stream is a temporary and closes at the end of the statement, so the five bytes are
    // written before the size is asked.
    std::ofstream(a) << "12345";
    EXPECT_TRUE(FileExists(a));
    EXPECT_FALSE(IsDirectory(a));
    EXPECT_TRUE(IsDirectory(dir));
    EXPECT_EQ(FileSize(a), 5);
    EXPECT_EQ(FileSize(b), -1);
    EXPECT_TRUE(RenameFile(a, b));
    EXPECT_FALSE(FileExists(a));
    EXPECT_FALSE(DeleteFile(dir)); // a folder is not deleted as a file
    EXPECT_TRUE(DeleteFile(b));
    EXPECT_FALSE(DeleteFile(b));
    EXPECT_TRUE(IsFolderWritable(dir));
    EXPECT_FALSE(IsFolderWritable(JoinPath(dir, "missing")));
    EXPECT_TRUE(DeleteFolder(dir));
    EXPECT_EQ(FolderOf("name.net"), ".");
    EXPECT_EQ(FolderOf("/x.net"), "/");
    EXPECT_EQ(JoinPath("/tmp/", "x"), "/tmp/x");
}

TEST(FileAttributes, ReadOnly) {
    const std::string dir = CreateTempFolder(TempFolder(), "vanzo_ro_");
    const std::string f = JoinPath(dir, "f.txt");
    std::ofstream(f) << "x";
    EXPECT_FALSE(IsReadOnly(f));
    EXPECT_FALSE(IsReadOnly(JoinPath(dir, "missing")));
    ASSERT_TRUE(SetReadOnly(f, true));
    ASSERT_TRUE(SetReadOnly(dir, true));
    EXPECT_TRUE(IsReadOnly(f));
    if (geteuid() != 0) { // the superuser may write into any folder
        EXPECT_FALSE(IsFolderWritable(dir));
    }
    // Removing a file needs write permission on its folder, so this has to come before
    // DeleteFolderTree.
    EXPECT_TRUE(SetReadOnly(dir, false));
    EXPECT_TRUE(SetReadOnly(f, false));
    EXPECT_FALSE(IsReadOnly(f));
    EXPECT_TRUE(DeleteFolderTree(dir));
}

TEST(MemoryStatus, PlausibleFigures) {
    const MemoryStatus m = QueryMemoryStatus();
    EXPECT_GT(m.totalPhysical, 0);
    EXPECT_GT(m.availablePhysical, 0);
    EXPECT_LE(m.availablePhysical, m.totalPhysical);
    EXPECT_GE(m.memoryLoadPercent, 0);
    EXPECT_LE(m.memoryLoadPercent, 100);
    EXPECT_LE(m.availablePaging, m.totalPaging);
    EXPECT_GT(m.availableVirtual, 0);
    EXPECT_LE(m.availableVirtual, m.totalVirtual);
    // The peak grows when the process touches more memory. Earlier tests may
    // have left the peak far above what is resident now, so the block is
    // larger than the whole peak so far.
    const std::int64_t before = PeakResidentBytes();
    EXPECT_GT(before, 0);
    // Filled, so every page is resident.
    std::vector<char> block(static_cast<std::size_t>(before) + (64 << 20), 1);
    // The block exceeds the earlier peak by 64 MiB, but only half of that growth is demanded,
    // which leaves room for pages that are not resident.
    EXPECT_GE(PeakResidentBytes(), before + (32 << 20));
    EXPECT_EQ(block[12345], 1);
    EXPECT_GT(QueryMemoryStatus().peakResident, 0);
}

} // namespace vanzo
