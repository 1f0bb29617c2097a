// Tools > Export to Delimited File beside its WTABNET and WTABCLUVEC lines:
// from the same objects, the same file, log line and messages; the menu
// items' own needs (no object, no cluster) and a cancelled dialog end
// them without a file.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct ExportOutcome {
    std::vector<std::string> messages;
    std::string logged; // the last log line, "" for none
    std::string written;
    bool operator==(const ExportOutcome&) const = default;
};

void PrintTo(const ExportOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages, logged [" << o.logged << "], written [" << o.written
         << "]";
}

class DelimitedExportDrift : public TempFolderTest {
protected:
    // A network of 3 vertices with an arc, partition 1 and vector 1 when
    // asked; 8-bit files with the semicolon (code 12), the byte-order mark
    // on.
    static void Give(drift::World& w, bool partition, bool vector) {
        Session& s = w.s;
        InstallFrameHooks(s);
        s.Options.SaveUnicode = false;
        s.AsciiDelimiter = 2;
        if (s.CurrentNetwork != nullptr)
            w.Arc(1, 2, 5);
        if (partition)
            w.Partition(3, 1);
        if (vector)
            NewVector(s, s.VectorList, s.CurrentVector, 3);
    }

    ExportOutcome Result(drift::World& w, const std::string& file) {
        ExportOutcome o;
        o.messages = w.Result().messages;
        o.logged = drift::LastLoggedLine(Read(w.s.LogFileName));
        if (std::filesystem::exists(file)) {
            o.written = Read(file);
            std::filesystem::remove(file);
        }
        return o;
    }
};

TEST_F(DelimitedExportDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answer; // the save dialog's: the name, a tab and the filter
        const char* line;   // "" for the menu's own case
        vint network;
        bool partition, vector;
        std::vector<std::string> messages;
        bool written;
    };
    const std::string partitionsFirst =
        "Put sequential numbers of Partitions that you want to export to Cluster first.";
    const std::string vectorsFirst =
        "Put sequential numbers of Vectors that you want to export to Cluster first.";
    const Case Cases[] = {
        // The network, and without one (the line names none).
        {"CurrentNetwork3", "net.txt", "N 1 WTABNET \"net.txt\" 12 1", 3, false, false, {}, true},
        {"CurrentNetwork3", "", "N 1 WTABNET \"net.txt\" 12 1", 0, false, false, {}, false},
        {"CurrentNetwork3", "<cancel>", "", 3, false, false, {}, false},
        // The partitions: the filter gives the headings (2 titles, 1 numbers).
        {"CurrentPartition2",
         "p.txt\t1",
         "C 1 WTABCLUVEC \"p.txt\" 0 1 2 12 1",
         3,
         true,
         false,
         {},
         true},
        {"AllPartitions2",
         "p.txt\t2",
         "C 1 WTABCLUVEC \"p.txt\" -1 1 1 12 1",
         3,
         true,
         false,
         {},
         true},
        {"AllPartitionsandVectors2",
         "p.txt\t2",
         "C 1 WTABCLUVEC \"p.txt\" -1 0 1 12 1",
         3,
         true,
         true,
         {},
         true},
        // The vectors, as V lines.
        {"CurrentVector1",
         "v.txt\t1",
         "V 1 WTABCLUVEC \"v.txt\" 0 2 2 12 1",
         3,
         false,
         true,
         {},
         true},
        {"AllVectors2",
         "v.txt\t2",
         "V 1 WTABCLUVEC \"v.txt\" -1 2 1 12 1",
         3,
         false,
         true,
         {},
         true},
        // The menu's own needs: no object ends without a word, no cluster
        // with a word; the dialog cancelled.
        {"CurrentPartition2", "", "", 3, false, false, {}, false},
        {"CurrentVector1", "", "", 3, false, false, {}, false},
        {"AllPartitionsandVectors2", "", "", 3, false, false, {}, false},
        {"PartitionsselectedbyCluster2", "", "", 3, true, false, {partitionsFirst}, false},
        {"VectorsselectedbyCluster2", "", "", 3, false, true, {vectorsFirst}, false},
        {"AllPartitions2", "<cancel>", "", 3, true, false, {}, false},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.answer + ": " + c.line);
        drift::World menuWorld(c.network), macroWorld(c.network);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld, c.partition, c.vector);
        Give(macroWorld, c.partition, c.vector);
        const std::string answer = c.answer;
        const std::string file = answer.substr(0, answer.find('\t'));
        menuWorld.Menu(c.item, answer);
        const ExportOutcome menu = Result(menuWorld, file);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(!menu.written.empty(), c.written);
        EXPECT_EQ(menu.logged.empty(), !c.written);
        if (*c.line == '\0')
            continue;
        macroWorld.Macro(c.line);
        EXPECT_EQ(menu, Result(macroWorld, file));
    }
}

// The selection by the cluster: the item asks once the cluster has
// members, and writes what the line of the same numbers writes.
TEST_F(DelimitedExportDrift, ClusterSelectionAgrees) {
    drift::World menuWorld(3), macroWorld(3);
    menuWorld.s.LogFileName = Root() + "/menu.log";
    macroWorld.s.LogFileName = Root() + "/macro.log";
    for (drift::World* w : {&menuWorld, &macroWorld}) {
        Give(*w, true, false);
        w->Partition(3, 2);
        w->Cluster({2});
    }
    menuWorld.Menu("PartitionsselectedbyCluster2", "c.txt\t2");
    const ExportOutcome menu = Result(menuWorld, "c.txt");
    EXPECT_TRUE(menu.messages.empty());
    EXPECT_NE(menu.written, "");
    macroWorld.Macro("C 2 WTABCLUVEC \"c.txt\" 1 1 1 12 1");
    EXPECT_EQ(menu, Result(macroWorld, "c.txt"));
}

} // namespace
} // namespace vanzo
