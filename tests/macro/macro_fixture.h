// A session with a Report, scripted dialogs, a log in a scratch folder, the
// selectors and a macro context, and helpers that make objects.
#pragma once

#include "core/command_frame.h"
#include "core/network.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/tform4.h"
#include "macro/macro_context.h"
#include "macro/object_selectors.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/clock.h"
#include "platform/fileattr.h"
#include "platform/scripted_dialogs.h"
#include "platform/tempfile.h"
#include "platform/textfile.h"
#include "transform/network_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {

class MacroTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = CreateTempFolder(TempFolder(), "vanzo-macro-");
        ASSERT_FALSE(folder.empty());
        s.WorkingFolder = folder;
        s.LogFileName = Path("log1.log");
        s.ReportFileName = Path("rep1.rep");
        s.clock = &clock;
        s.dialogs = &dialogs;
        s.Report = &report;
        InstallFrameHooks(s);
        ctx.selectors = window.Selectors();
    }
    void TearDown() override { DeleteFolderTree(folder); }

    std::string Path(const std::string& name) const { return JoinPath(folder, name); }

    // The objects get the titles the constructors' commands would give.
    net1* AddNetwork(vint n = 5) {
        NewCurrentNetwork(s, n, 0);
        Title(*s.CurrentNetwork, "Net", n);
        return s.CurrentNetwork;
    }
    clu1* AddPartition(vint n = 5) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        Title(*s.CurrentPartition, "Part", n);
        return s.CurrentPartition;
    }
    clu1* AddPermutation(vint n = 5) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
        Title(*s.CurrentPermutation, "Perm", n);
        return s.CurrentPermutation;
    }
    skupina* AddCluster() {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        Title(*s.CurrentCluster, "Cls", 0);
        return s.CurrentCluster;
    }
    hier* AddHierarchy() {
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        Title(*s.CurrentHierarchy, "Hie", 0);
        return s.CurrentHierarchy;
    }
    vec* AddVector(vint n = 5) {
        NewVector(s, s.VectorList, s.CurrentVector, n);
        Title(*s.CurrentVector, "Vec", n);
        return s.CurrentVector;
    }
    template <class T> static void Title(T& o, const std::string& what, vint n) {
        o.vsebina = IntToString(o.oznaka_tabele) + ". " + what + " (" + IntToString(n) + ")";
    }

    void WriteFile(const std::string& name, const std::vector<std::string>& lines) {
        TextFileWriter w;
        ASSERT_TRUE(w.Open(Path(name), {TextEncoding::Ansi, LineEnd::CrLf}));
        for (const std::string& l : lines)
            w.WriteLine(l);
        ASSERT_TRUE(w.Close());
    }
    std::vector<std::string> ReadLines(const std::string& path) {
        std::vector<std::string> lines;
        TextFileReader in;
        if (!in.Open(path, TextEncoding::Ansi))
            return lines;
        std::string l;
        while (in.ReadLine(l))
            lines.push_back(l);
        return lines;
    }
    // The log's command and macro lines (comments and empty lines left out).
    std::vector<std::string> LogBody() {
        std::vector<std::string> body;
        for (std::string& l : ReadLines(s.LogFileName))
            if (!l.empty() && l[0] != '%')
                body.push_back(l);
        return body;
    }

    std::string folder;
    Session s;
    FakeClock clock;
    ScriptedDialogs dialogs;
    TForm4 report{s};
    SelectorWindow window;
    MacroContext ctx{s};
};

} // namespace vanzo
