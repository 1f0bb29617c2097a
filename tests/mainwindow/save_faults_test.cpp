// Every kind of save under the faults a disk can give: a read-only folder, a
// full file system (the file-size limit), a target that is a folder, a
// dangling symbolic link, and a save killed after half its data. A failed
// save names the file, the old file stays byte for byte and no temporary
// file is left. The faults are made in a child process, so that the limits
// and dropped capabilities end with it.
#include "../objects/object_test_support.h"
#include "core/files/network_file_settings.h"
#include "core/frame/window_text_saves.h"
#include "mainwindow/settings_file.h"
#include "networkfiles/network_file_writer.h"
#include "networkfiles/project_file.h"
#include "objects/cluster_file.h"
#include "objects/hierarchy_file.h"
#include "objects/partition_file.h"
#include "objects/vector_file.h"
#include "platform/safe_replace.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vanzo {
namespace {

namespace fs = std::filesystem;

// Without this a process run as root writes into read-only folders.
void DropFilePermissionOverride() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (auto& d : data)
        d.effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &header, data);
}

void LimitFileSize(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// The names in a folder.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// True when the file system of the folder makes unnamed files (O_TMPFILE).
bool UnnamedFilesIn(const std::string& folder) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

const std::string OldBytes = "old content\r\n";

class SaveFaultsTest : public ObjectFileTest {
protected:
    void SetUp() override {
        ObjectFileTest::SetUp();
        // Objects large enough that each file is several times the size of
        // the old one.
        std::vector<vint> values;
        std::vector<double> reals;
        for (vint i = 1; i <= 120; ++i) {
            values.push_back(i % 7);
            reals.push_back(i * 0.25);
        }
        Network(120);
        Partition(values);
        Vector(reals);
        std::vector<vint> members(values.size());
        for (std::size_t i = 0; i < members.size(); ++i)
            members[i] = static_cast<vint>(i + 1);
        Cluster(members);
        std::string hierarchy = " +\"Root\" 0 0.000 120 \"\"\r\n";
        for (vint i = 1; i <= 120; ++i)
            hierarchy += "   *         " + IntToString(i) + "\r\n";
        ASSERT_TRUE(
            ReadHierarchyFile(s, s.HierarchyList, Put("in.hie", hierarchy), s.CurrentHierarchy));
        target = Path("target");
        fs::create_directory(target);
    }
    void TearDown() override {
        fs::permissions(target, fs::perms::owner_all);
        ObjectFileTest::TearDown();
    }

    struct Saver {
        const char* name;
        std::function<void(Session&, const std::string&)> save;
    };
    static std::vector<Saver> Savers() {
        return {
            {"t.net",
             [](Session& s, const std::string& p) {
                 WriteNetworkFile(s, *s.CurrentNetwork, p, FormatArcsEdges, true,
                                  NetworkFileSettingsOf(s));
             }},
            {"t.clu",
             [](Session& s, const std::string& p) {
                 WritePartitionFile(s, *s.CurrentPartition, p, true);
             }},
            {"t.per",
             [](Session& s, const std::string& p) {
                 WritePartitionFile(s, *s.CurrentPartition, p, false);
             }},
            {"t.vec",
             [](Session& s, const std::string& p) { WriteVectorFile(s, *s.CurrentVector, p, 0); }},
            {"t.cls",
             [](Session& s, const std::string& p) { WriteClusterFile(s, *s.CurrentCluster, p); }},
            {"t.hie", [](Session& s,
                         const std::string& p) { WriteHierarchyFile(s, *s.CurrentHierarchy, p); }},
            {"t.vnz", [](Session& s, const std::string& p) { WriteProjectFile(s, p); }},
            {"t.ini", [](Session& s, const std::string& p) { SaveIniFile(s, p, false); }},
            {"t.txt",
             [](Session& s, const std::string& p) {
                 const std::vector<std::string> lines(100, "a line of the window's text");
                 SaveWindowText(s, Form("Form4"), lines, p);
             }},
        };
    }

    // Saves with the fault made by `fault` in the child; the child gives
    // back whether the save failed and the warnings shown.
    ChildEnd SaveInChild(const Saver& saver, const std::string& path,
                         const std::function<void()>& fault) {
        return InChild([&] {
            fault();
            const int failedBefore = s.FailedSaves;
            saver.save(s, path);
            std::string text = s.FailedSaves > failedBefore ? "failed" : "saved";
            for (const std::string& w : warnings)
                text += "|" + w;
            return text;
        });
    }
    // The size of the saver's file when nothing goes wrong.
    std::uintmax_t FullSize(const Saver& saver) {
        const std::string folder = Path("full");
        fs::create_directory(folder);
        const std::string path = JoinPath(folder, saver.name);
        saver.save(s, path);
        const std::uintmax_t size = fs::file_size(path);
        fs::remove_all(folder);
        return size;
    }

    std::string target;
};

// A read-only folder, a full file system and a save killed half-way: the
// old file stays as it was and nothing else is left in the folder.
TEST_F(SaveFaultsTest, AFailedSaveKeepsTheOldFileAndLeavesNothingBehind) {
    for (const Saver& saver : Savers()) {
        const std::uintmax_t full = FullSize(saver);
        ASSERT_GT(full, 4 * OldBytes.size()) << saver.name;
        const rlim_t half = static_cast<rlim_t>(full / 2);
        struct Fault {
            const char* what;
            std::function<void()> make;
            bool killed;
        };
        const std::vector<Fault> faults = {
            {"read-only folder", [] { DropFilePermissionOverride(); }, false},
            {"file system full", [half] { LimitFileSize(half); }, false},
            {"killed after half its data",
             [half] {
                 // The writers ignore the signal; here it ends the process
                 // as it does a program that sets no handler.
                 IgnoreFileSizeSignal();
                 std::signal(SIGXFSZ, SIG_DFL);
                 LimitFileSize(half);
             },
             true},
        };
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(saver.name) + ", " + fault.what);
            const std::string path = JoinPath(target, saver.name);
            std::ofstream(path, std::ios::binary) << OldBytes;
            const bool readOnly = std::string(fault.what) == "read-only folder";
            if (readOnly)
                fs::permissions(target, fs::perms::owner_read | fs::perms::owner_exec);
            const ChildEnd end = SaveInChild(saver, path, fault.make);
            fs::permissions(target, fs::perms::owner_all);
            if (fault.killed) {
                EXPECT_EQ(end.signal, SIGXFSZ);
            } else {
                EXPECT_TRUE(end.exited);
                EXPECT_EQ(end.text.rfind("failed|", 0), 0u) << end.text;
                EXPECT_NE(end.text.find("|It is not possible to write to file " + path),
                          std::string::npos)
                    << end.text;
            }
            EXPECT_EQ(Bytes(path), OldBytes);
            // A killed writer leaves nothing only where the file system
            // has unnamed files; elsewhere its temporary file stays.
            if (!fault.killed || UnnamedFilesIn(target)) {
                EXPECT_EQ(NamesIn(target), std::vector<std::string>{saver.name});
            }
            for (const std::string& name : NamesIn(target))
                fs::remove(JoinPath(target, name));
        }
    }
}

// A folder at the name is refused and stays with its content. A name that
// is a symbolic link is saved through it: the file it names is made or
// replaced, and the link stays.
TEST_F(SaveFaultsTest, FoldersAreRefusedAndLinksSavedThrough) {
    for (const Saver& saver : Savers()) {
        SCOPED_TRACE(saver.name);
        const std::string path = JoinPath(target, saver.name);
        fs::create_directory(path);
        std::ofstream(JoinPath(path, "inside"), std::ios::binary) << OldBytes;
        const ChildEnd refused = SaveInChild(saver, path, [] {});
        EXPECT_EQ(refused.text.rfind("failed|", 0), 0u) << refused.text;
        EXPECT_NE(refused.text.find("|It is not possible to write to file " + path),
                  std::string::npos);
        EXPECT_EQ(Bytes(JoinPath(path, "inside")), OldBytes);
        EXPECT_EQ(NamesIn(target), std::vector<std::string>{saver.name});
        fs::remove_all(path);

        const std::string pointedTo = Path("elsewhere");
        fs::create_symlink(pointedTo, path);
        const ChildEnd made = SaveInChild(saver, path, [] {});
        EXPECT_EQ(made.text, "saved");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pointedTo)));
        EXPECT_TRUE(fs::is_symlink(path));
        std::ofstream(pointedTo, std::ios::binary) << OldBytes;
        const ChildEnd replaced = SaveInChild(saver, path, [] {});
        EXPECT_EQ(replaced.text, "saved");
        EXPECT_NE(Bytes(pointedTo), OldBytes);
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(NamesIn(target), std::vector<std::string>{saver.name});
        fs::remove(path);
        fs::remove(pointedTo);
    }
}

} // namespace
} // namespace vanzo
