// The one fixture of a fresh run for the unit tests: a Session with a fake
// clock, scripted dialogs, a Report window and a log and report file in a
// scratch folder, the command frame's hooks and two windows it disables; makers of small objects;
// and readers of what the commands wrote. Test folders derive their fixtures from it (include
// "support/session_fixture.h").
#pragma once

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/report/report_window.h"
#include "core/text/number_text.h"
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
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-test-");
        ASSERT_FALSE(folder.empty());
        s.WorkingFolder = folder;
        s.LogFileName = Path("log1.log");
        s.ReportFileName = Path("rep1.rep");
        s.clock = &clock;
        s.dialogs = &dialogs;
        s.Report = &report;
        s.FrameWindows = {&main, &editor};
        InstallFrameHooks(s);
    }
    void TearDown() override { DeleteFolderTree(folder); }

    std::string Path(const std::string& name) const { return JoinPath(folder, name); }

    // ---- Objects, made current, titled "<number>. <what> (<dimension>)"
    // with the words of `names` unless a test gives its own.
    struct Names {
        std::string network = "Net", partition = "Part", permutation = "Perm", vector = "Vec",
                    cluster = "Cls", hierarchy = "Hie";
    } names;

    net1& Network(vint n, vint firstMode = 0) {
        NewCurrentNetwork(s, n, firstMode);
        return Titled(*s.CurrentNetwork, names.network, n);
    }
    clu1& Partition(const std::vector<vint>& values) { return Partition(values, names.partition); }
    clu1& Partition(const std::vector<vint>& values, const std::string& what) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition,
                            static_cast<vint>(values.size()), true);
        return Filled(*s.CurrentPartition, values, what);
    }
    clu1& Permutation(const std::vector<vint>& values) {
        return Permutation(values, names.permutation);
    }
    clu1& Permutation(const std::vector<vint>& values, const std::string& what) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(values.size()), false);
        return Filled(*s.CurrentPermutation, values, what);
    }
    vec& Vector(const std::vector<double>& values) { return Vector(values, names.vector); }
    vec& Vector(const std::vector<double>& values, const std::string& what) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        return Filled(*s.CurrentVector, values, what);
    }
    skupina& Cluster(const std::vector<vint>& members) {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        skupina& c = *s.CurrentCluster;
        for (vint m : members)
            AppendToRing(c.k, m);
        c.dimen = static_cast<vint>(members.size());
        return Titled(c, names.cluster, c.dimen);
    }
    hier& Hierarchy() {
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        return Titled(*s.CurrentHierarchy, names.hierarchy, 0);
    }
    template <class T> static T& Titled(T& o, const std::string& what, vint n) {
        o.vsebina = IntToString(o.oznaka_tabele) + ". " + what + " (" + IntToString(n) + ")";
        return o;
    }
    template <class T, class V>
    static T& Filled(T& o, const std::vector<V>& values, const std::string& what) {
        for (std::size_t i = 0; i < values.size(); ++i)
            o.p[i + 1] = values[i];
        return Titled(o, what, o.dimen);
    }

    // ---- What the commands wrote

    // The log's command lines (the frame's "%" lines and empty lines left out).
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        std::ifstream in(s.LogFileName);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '%')
                lines.push_back(line);
        }
        return lines;
    }
    std::string LastLog() const {
        const std::vector<std::string> lines = LogLines();
        return lines.empty() ? std::string() : lines.back();
    }
    const std::vector<std::string>& ReportLines() const { return report.Lines(); }
    // The report's lines after the last frame's title block: from the first
    // line after the last "=" rule up to the end.
    std::vector<std::string> Body() const {
        const std::vector<std::string>& all = report.Lines();
        std::size_t from = 0;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == FrameRule)
                from = i + 1;
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    bool Reported(const std::string& line) const {
        for (const std::string& l : report.Lines())
            if (l == line)
                return true;
        return false;
    }
    // The texts of the message boxes shown, in order.
    std::vector<std::string> Messages() const { return dialogs.MessageTexts(); }
    double Constant(int i) const { return s.ReportedConstants[static_cast<std::size_t>(i - 1)]; }
    // The value the reports reset their constants to.
    static double Reset() { return -static_cast<double>(Infinity); }

    std::string folder;
    Session s;
    FakeClock clock;
    ScriptedDialogs dialogs;
    TForm4 report{s};
    // Two windows that the command frame disables while a command runs.
    Form main{"Form1"};
    Form editor{"Form2"};
};

} // namespace vanzo
