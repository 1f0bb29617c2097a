// File > Network > Export as Matrix to beside its MATRIXEPS and MATRIXCLUEPS
// lines: from the same objects, the same picture, log line and messages;
// the items' own needs, a refused cluster number and a cancelled dialog end
// them without a picture.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct ExportOutcome {
    std::vector<std::string> messages;
    std::string logged; // the last log line, "" for none
    bool written = false;
    bool operator==(const ExportOutcome&) const = default;
};

void PrintTo(const ExportOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages, logged [" << o.logged << "], written " << o.written;
}

class MatrixExportDrift : public TempFolderTest {
protected:
    // A network of 4 vertices with two arcs; permutation 1 and partition 1
    // of `permutation` and `partition` vertices when not 0 (the permutation
    // not one when `valid` is false).
    static void Give(drift::World& w, vint permutation, bool valid, vint partition) {
        Session& s = w.s;
        InstallFrameHooks(s);
        if (s.CurrentNetwork == nullptr)
            return;
        if (FullVertexData)
            SetDefaultVertexData(*s.CurrentNetwork, "");
        w.Arc(1, 2, 5);
        w.Arc(3, 4, 2);
        if (permutation > 0) {
            AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, permutation, false);
            for (vint v = 1; v <= permutation; ++v)
                s.CurrentPermutation->p[static_cast<std::size_t>(v)] =
                    valid ? permutation + 1 - v : 1;
        }
        if (partition > 0)
            w.Partition(partition, 2);
    }

    ExportOutcome Result(drift::World& w, const std::string& file) {
        ExportOutcome o;
        o.messages = w.Result().messages;
        o.logged = drift::LastLoggedLine(Read(w.s.LogFileName));
        o.written = !file.empty() && std::filesystem::exists(file);
        if (o.written)
            std::filesystem::remove(file);
        return o;
    }
};

TEST_F(MatrixExportDrift, MenuAndMacroAgree) {
    if (!FullVertexData)
        GTEST_SKIP() << "the menu is hidden in the large editions";
    struct Case {
        const char* item;
        const char* answers; // the dialogs', "|" between two
        const char* line;    // "" for the menu's own case
        vint network, permutation;
        bool valid;
        vint partition;
        std::vector<std::string> messages;
        bool written;
    };
    const std::string permutationSize = "Network and Permutation of equal size needed.";
    const std::string bothSizes = "Network, Permutation, and Partition of equal size needed.";
    const std::string notPermutation = "This is not a valid Permutation.";
    const std::string partitionSize = "Network and Partition of equal size needed.";
    const std::string rowRefused = "Input row cluster number (>=0) to show in details.";
    const Case Cases[] = {
        // The three orders; the filter gives labels (1) or numbers (2).
        {"Original1", "m.eps\t2", "E 1 MATRIXEPS 0 0 2 \"m.eps\"", 4, 0, true, 0, {}, true},
        {"UsingPermutation1", "m.eps", "E 1 MATRIXEPS 1 0 1 \"m.eps\"", 4, 4, true, 0, {}, true},
        {"UsingPermutationPartition1",
         "m.eps\t2",
         "E 1 MATRIXEPS 1 1 2 \"m.eps\"",
         4,
         4,
         true,
         4,
         {},
         true},
        // Objects of other sizes, a permutation that is not one.
        {"UsingPermutation1",
         "",
         "E 1 MATRIXEPS 1 0 1 \"m.eps\"",
         4,
         3,
         true,
         0,
         {permutationSize},
         false},
        {"UsingPermutation1",
         "",
         "E 1 MATRIXEPS 1 0 1 \"m.eps\"",
         4,
         4,
         false,
         0,
         {notPermutation},
         false},
        {"UsingPermutationPartition1",
         "",
         "E 1 MATRIXEPS 1 1 1 \"m.eps\"",
         4,
         4,
         true,
         3,
         {bothSizes},
         false},
        // The block matrix: the clusters asked first, then the file.
        {"Structural1",
         "1\t0|b.eps",
         "E 1 MATRIXCLUEPS 1 1 0 1 1 \"b.eps\"",
         4,
         0,
         true,
         4,
         {},
         true},
        {"Delta1",
         "0\t2|b.eps\t2",
         "E 1 MATRIXCLUEPS 1 0 2 2 2 \"b.eps\"",
         4,
         0,
         true,
         4,
         {},
         true},
        {"Delta1",
         "",
         "E 1 MATRIXCLUEPS 1 0 0 2 1 \"b.eps\"",
         4,
         0,
         true,
         3,
         {partitionSize},
         false},
        // The menu's own cases: no network ends without a word, the save
        // dialog cancelled, a row cluster below 0 refused and the form
        // cancelled, a missing partition.
        {"Original1", "", "", 0, 0, true, 0, {}, false},
        {"UsingPermutation1", "", "", 0, 0, true, 0, {permutationSize}, false},
        {"Original1", "<cancel>", "", 4, 0, true, 0, {}, false},
        {"Structural1", "-1\t0|<cancel>", "", 4, 0, true, 4, {rowRefused}, false},
        {"Structural1", "1\t0|<cancel>", "", 4, 0, true, 4, {}, false},
        {"Structural1", "", "", 4, 0, true, 0, {partitionSize}, false},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " " + c.answers + ": " + c.line);
        drift::World menuWorld(c.network), macroWorld(c.network);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld, c.permutation, c.valid, c.partition);
        Give(macroWorld, c.permutation, c.valid, c.partition);
        const std::string answers = c.answers;
        const std::size_t fileAt =
            answers.rfind('|') == std::string::npos ? 0 : answers.rfind('|') + 1;
        const std::string file = answers.substr(fileAt, answers.find('\t', fileAt) - fileAt);
        menuWorld.Menu(c.item, answers);
        const ExportOutcome menu = Result(menuWorld, file);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(menu.written, c.written);
        EXPECT_EQ(menu.logged.empty(), !c.written);
        if (*c.line == '\0')
            continue;
        macroWorld.Macro(c.line);
        EXPECT_EQ(menu, Result(macroWorld, file));
    }
}

// The clusters the block matrix's items accept are proposed by all four.
TEST_F(MatrixExportDrift, BlockItemsShareTheirClusters) {
    if (!FullVertexData)
        GTEST_SKIP() << "the menu is hidden in the large editions";
    drift::World w(4);
    w.s.LogFileName = Root() + "/menu.log";
    Give(w, 0, true, 4);
    w.Menu("Delta2", "1\t2|<cancel>");
    EXPECT_EQ(w.f.Remembered.MatrixRowCluster, 1);
    EXPECT_EQ(w.f.Remembered.MatrixColumnCluster, 2);
    w.Menu("Structural1", "<ok>|b.eps");
    EXPECT_EQ(Result(w, "b.eps"),
              (ExportOutcome{{}, "E 1 MATRIXCLUEPS 1 1 2 1 1 \"b.eps\"", true}));
}

} // namespace
} // namespace vanzo
