// A session with a Report window, scripted dialogs and a log in a scratch
// folder, helpers that make the objects the Info reports read, and the
// report's lines and the log's command lines for checking.
#pragma once

#include "core/command_frame.h"
#include "core/network.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/tform4.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace vanzo {

// The fixture owns the session and all that the session points to, so these objects live exactly
// as long as one test. SetUp connects them, the helpers make numbered objects as commands would
// leave them, and the readers return what a command wrote.
class InfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-info-");
        // A fatal failure leaves SetUp here and the test body is not run, so no log is written
        // under an empty folder name.
        ASSERT_FALSE(folder.empty());
        s.WorkingFolder = folder;
        s.LogFileName = JoinPath(folder, "run.log");
        s.clock = &clock;
        s.dialogs = &dialogs;
        s.Report = &report;
        InstallFrameHooks(s);
    }
    // Runs after a failed test too, so the scratch folder does not stay behind.
    void TearDown() override { DeleteFolderTree(folder); }

    net1& Network(vint n, vint firstMode = 0) {
        NewCurrentNetwork(s, n, firstMode);
        s.CurrentNetwork->vsebina =
            IntToString(s.CurrentNetwork->oznaka_tabele) + ". Net (" + IntToString(n) + ")";
        return *s.CurrentNetwork;
    }
    // The new object becomes the current one, and values[0] belongs to vertex 1.
    clu1& Partition(const std::vector<vint>& values) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition,
                            static_cast<vint>(values.size()), true);
        return Fill(*s.CurrentPartition, values, "Part");
    }
    clu1& Permutation(const std::vector<vint>& values) {
        // Same node type as a partition, but kept in its own list and made with the last flag
        // false.
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(values.size()), false);
        return Fill(*s.CurrentPermutation, values, "Perm");
    }
    vec& Vector(const std::vector<double>& values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        vec& v = *s.CurrentVector;
        for (std::size_t i = 0; i < values.size(); ++i)
            v.p[i + 1] = values[i];
        v.vsebina = IntToString(v.oznaka_tabele) + ". Vec (" + IntToString(v.dimen) + ")";
        return v;
    }
    // Shared by partitions and permutations. The node must already have room for values.size() + 1
    // entries; p[0] is left as it was.
    static clu1& Fill(clu1& o, const std::vector<vint>& values, const std::string& what) {
        for (std::size_t i = 0; i < values.size(); ++i)
            o.p[i + 1] = values[i];
        o.vsebina = IntToString(o.oznaka_tabele) + ". " + what + " (" + IntToString(o.dimen) + ")";
        return o;
    }

    // The report's lines after the frame's title block: from the first line
    // after the last "=" rule up to the end.
    std::vector<std::string> Body() const {
        const std::vector<std::string>& all = report.Lines();
        // Without any rule in the report this stays 0 and the whole report is returned.
        std::size_t from = 0;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == FrameRule)
                from = i + 1;
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    // Compares whole lines, so the padding and the column widths must match as well.
    bool Reported(const std::string& line) const {
        for (const std::string& l : report.Lines())
            if (l == line)
                return true;
        return false;
    }
    // The log's command lines (the frame's "%" lines left out).
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::ifstream in(s.LogFileName);
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only the line feed, so the carriage return of a CRLF ending is cut
            // off here.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '%')
                lines.push_back(line);
        }
        return lines;
    }
    // Constants are counted from 1, their array from 0.
    double Constant(int i) const { return s.ReportedConstants[static_cast<std::size_t>(i - 1)]; }
    static double Reset() { return -static_cast<double>(Infinity); }

    std::string folder;
    // Must stay declared before report, which is constructed from it; members are built in order
    // of declaration and destroyed in reverse.
    Session s;
    FakeClock clock;
    ScriptedDialogs dialogs;
    TForm4 report{s};
};

} // namespace vanzo
