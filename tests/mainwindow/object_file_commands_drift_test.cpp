// The File menu's Read, Save and Dispose of the objects beside their macro
// lines: from the same objects and files, the same messages, log lines,
// objects and written files; a cancelled dialog, a missing object or file
// and a file in the wrong format end both paths alike.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "mainwindow/network_commands_wiring.h"
#include "mainwindow/object_commands_wiring.h"
#include "objects/vector_object.h"
#include "transform/network_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct FileOutcome {
    drift::Outcome shared;
    std::string permutation;
    std::vector<std::string> log;
    std::string written; // the file the case names, as written
    bool operator==(const FileOutcome&) const = default;
};

void PrintTo(const FileOutcome& o, std::ostream* out) {
    drift::PrintTo(o.shared, out);
    *out << ", permutation " << o.permutation << ", log";
    for (const std::string& line : o.log)
        *out << " [" << line << "]";
    *out << ", written [" << o.written << "]";
}

class ObjectFileCommandsDrift : public TempFolderTest {
protected:
    // Partition 1 {1, 2, 2} and permutation 1 {2, 3, 1} when given; the
    // program's frame logs and warns.
    static void Give(drift::World& w, bool objects) {
        Session& s = w.s;
        InstallFrameHooks(s);
        ConnectObjectCommands(w.f);
        if (!objects)
            return;
        w.Partition(3, 1);
        s.CurrentPartition->vsebina = "1. Given (3)";
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 3, false);
        s.CurrentPermutation->vsebina = "1. Given (3)";
        s.CurrentPermutation->p = {0, 2, 3, 1};
    }

    FileOutcome Result(drift::World& w, const std::string& written) {
        FileOutcome o;
        o.shared = w.Result();
        // The menu's question before a disposal, answered by the case.
        std::erase_if(o.shared.messages, [](const std::string& m) {
            return m.starts_with("Dispose ") && m.ends_with(" ?");
        });
        if (const clu1* p = w.s.CurrentPermutation) {
            o.permutation = p->vsebina + ":";
            for (vint v = 1; v <= p->dimen; ++v)
                o.permutation += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
        }
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        if (!written.empty()) {
            o.written = Read(written);
            std::filesystem::remove(written);
        }
        return o;
    }

    void WriteFiles() {
        Write("p.clu", "*Vertices 3\r\n3\r\n1\r\n3\r\n");
        Write("bad.clu", "*Vertices 2\r\n1\r\nx\r\n");
        Write("p.per", "*Vertices 3\r\n3\r\n1\r\n2\r\n");
        Write("p.vid", "*Vertices 4\r\n7\r\n8\r\n9\r\n10\r\n");
        Write("bad.per", "*Vertices 2\r\n1\r\n2.5\r\n");
        Write("bad.vid", "*Vertices 2\r\n1\r\n2.5\r\n");
    }
};

// The permutation file's extension and kind word by the edition.
std::string Per(const std::string& name) {
    return name + (LargeEdition ? ".vid" : ".per");
}

TEST_F(ObjectFileCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        std::string answers;     // to the item's dialogs, "|" between two
        std::string line;        // the macro line
        const char* lineAnswers; // to the line's dialogs
        bool objects;            // the partition and permutation are given
        std::vector<std::string> messages;
        std::string logged; // the last log line of both paths, "" for none
        std::string written;
    };
    const std::string perBad = "Error in line containig text:\n2.5";
    const Case Cases[] = {
        // Partitions: read, named and chosen, from a file without its
        // extension, missing, in the wrong format, cancelled.
        {"Read2", "p.clu", "C 1 RDC \"p.clu\"", "", false, {}, "C 1 RDC \"p.clu\" (3)", ""},
        {"Read2", "p.clu", "C 1 RDC ?", "p.clu", true, {}, "C 2 RDC \"p.clu\" (3)", ""},
        {"Read2", "p", "C 1 RDC p", "", false, {}, "C 1 RDC \"p\" (3)", ""},
        {"Read2",
         "missing.clu",
         "C 1 RDC \"missing.clu\"",
         "",
         true,
         {"Cannot open file missing.clu"},
         "",
         ""},
        {"Read2",
         "bad.clu",
         "C 1 RDC \"bad.clu\"",
         "",
         false,
         {"Error reading file!", "Error in line containig text:\nx"},
         "",
         ""},
        {"Read2", "<cancel>", "C 1 RDC ?", "<cancel>", true, {}, "", ""},
        // Saved, and without a partition.
        {"Save2",
         "out.clu",
         "C 1 WC \"out.clu\"",
         "",
         true,
         {},
         "C 1 WC \"out.clu\" (3)",
         "out.clu"},
        {"Save2", "out", "C 1 WC out", "", true, {}, "C 1 WC \"out.clu\" (3)", "out.clu"},
        {"Save2", "<cancel>", "", "", true, {}, "", "out.clu"},
        {"Save2", "", "C 1 WC \"out.clu\"", "", false, {}, "", "out.clu"},
        // Disposed after Yes, and without a partition.
        {"Dispose2", "yes", "C 1 DC", "", true, {}, "C 1 DC  (3)", ""},
        {"Dispose2", "", "C 1 DC", "", false, {}, "", ""},
        // Permutations (VertexIDs in the large editions): the extension and
        // filter are the edition's.
        {LargeEdition ? "ReadVid1" : "Read4",
         "p",
         "P 1 RDP p",
         "",
         false,
         {},
         LargeEdition ? "P 1 RDP \"p\" (4)" : "P 1 RDP \"p\" (3)",
         ""},
        {LargeEdition ? "ReadVid1" : "Read4",
         Per("bad"),
         "P 1 RDP \"" + Per("bad") + "\"",
         "",
         true,
         {"Error reading file!", perBad},
         "",
         ""},
        {LargeEdition ? "ReadVid1" : "Read4",
         "<cancel>",
         "P 1 RDP ?",
         "<cancel>",
         true,
         {},
         "",
         ""},
        {LargeEdition ? "SaveVid1" : "Save4",
         "out",
         "P 1 WP out",
         "",
         true,
         {},
         "P 1 WP \"" + Per("out") + "\" (3)",
         Per("out")},
        {LargeEdition ? "SaveVid1" : "Save4", "", "P 1 WP out", "", false, {}, "", Per("out")},
        {LargeEdition ? "DisposeVid1" : "Dispose4",
         "yes",
         "P 1 DP",
         "",
         true,
         {},
         "P 1 DP  (3)",
         ""},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.answers + ": " + c.line);
        WriteFiles();
        drift::World menuWorld(0), macroWorld(0);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld, c.objects);
        Give(macroWorld, c.objects);
        menuWorld.Menu(c.item, c.answers);
        const FileOutcome menu = Result(menuWorld, c.written);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.shared.messages, c.messages);
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), c.logged);
        if (c.line.empty()) // the menu's own case
            continue;
        macroWorld.d.AddAnswer(c.lineAnswers);
        macroWorld.Macro(c.line);
        EXPECT_EQ(menu, Result(macroWorld, c.written));
    }
}

// Dispose of the network after Yes, and without a network: the same log
// and networks on both paths.
TEST_F(ObjectFileCommandsDrift, NetworkDisposalAgrees) {
    for (const vint n : {6, 0}) {
        SCOPED_TRACE(n);
        drift::World menuWorld(n), macroWorld(n);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(n) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(n) + ".log";
        Give(menuWorld, false);
        Give(macroWorld, false);
        TForm2 editor{menuWorld.s};
        ConnectNetworkCommands(menuWorld.f, editor);
        menuWorld.Menu("Dispose1", n > 0 ? "yes" : "");
        macroWorld.Macro("N 1 DN");
        const FileOutcome menu = Result(menuWorld, "");
        EXPECT_EQ(menu, Result(macroWorld, ""));
        EXPECT_EQ(menuWorld.s.NetworkList, nullptr);
        EXPECT_EQ(menu.log,
                  n > 0 ? std::vector<std::string>{"N 1 DN  (6)"} : std::vector<std::string>{});
    }
}

// Read Time Events and Save as Time Events beside their lines: a missing
// file, a file in the wrong format, a cancelled dialog and no network. The
// large editions have neither item, and their lines do nothing.
TEST_F(ObjectFileCommandsDrift, TimeEventsAgree) {
    struct Case {
        const char* item;
        const char* answer;
        const char* line;
        const char* lineAnswer;
        bool failed; // the standard edition shows a message
    };
    const Case Cases[] = {
        {"ReadTimeEvents1", "missing.tim", "N 1 RDTIM \"missing.tim\"", "", true},
        {"ReadTimeEvents1", "bad.tim", "N 1 RDTIM ?", "bad.tim", true},
        {"ReadTimeEvents1", "<cancel>", "N 1 RDTIM ?", "<cancel>", false},
        {"SaveasTimeEvents1", "", "N 1 WTIM \"t.tim\"", "", false},
    };
    Write("bad.tim", "no header\r\n");
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        menuWorld.s.LogFileName = Root() + "/tmenu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/tmacro" + std::to_string(run++) + ".log";
        Give(menuWorld, false);
        Give(macroWorld, false);
        menuWorld.Menu(c.item, c.answer);
        macroWorld.d.AddAnswer(c.lineAnswer);
        macroWorld.Macro(c.line);
        const FileOutcome menu = Result(menuWorld, "");
        EXPECT_EQ(menu, Result(macroWorld, ""));
        EXPECT_EQ(menu.shared.messages.empty(), LargeEdition || !c.failed);
        EXPECT_EQ(menu.shared.network, "");
    }
}

// A file chosen in the dialog, on the menu or for a line's "?", moves the
// folder the next dialog starts in; a named line file leaves it.
TEST_F(ObjectFileCommandsDrift, ChosenFileMovesTheFolder) {
    WriteFiles();
    const std::string sub = Folder("sub");
    Write(sub + "/q.clu", "*Vertices 2\r\n1\r\n1\r\n");
    drift::World w(0);
    Give(w, true);
    w.Menu("Read2", sub + "/q.clu");
    EXPECT_EQ(w.s.Net_Dir, sub);
    w.Macro("C 1 RDC \"" + Root() + "/p.clu\"");
    EXPECT_EQ(w.s.Net_Dir, sub);
    w.d.AddAnswer(Root() + "/bad.clu");
    w.Macro("C 1 RDC ?");
    EXPECT_EQ(w.s.Net_Dir, Root()); // also when the file is refused
    w.Menu("Save2", sub + "/w.clu");
    EXPECT_EQ(w.s.Net_Dir, sub);
    EXPECT_TRUE(std::filesystem::exists(sub + "/w.clu"));
}

// Dispose answered No keeps the partition; a line disposes without asking.
TEST_F(ObjectFileCommandsDrift, DisposeAsksOnTheMenuOnly) {
    drift::World w(0);
    Give(w, true);
    w.Menu("Dispose2", "no");
    ASSERT_NE(w.s.CurrentPartition, nullptr);
    EXPECT_EQ(w.d.MessageTexts(), std::vector<std::string>{"Dispose partition 1. Given (3) ?"});
    w.Macro("C 1 DC1");
    EXPECT_EQ(w.s.CurrentPartition, nullptr);
    EXPECT_EQ(w.s.PartitionCounter, 1); // DC1 gives the number again
}

} // namespace
} // namespace vanzo
