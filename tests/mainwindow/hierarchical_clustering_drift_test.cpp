// The dendrogram page's RUN for clustering beside the HIERCLEPS line: from
// the same dissimilarities, the same messages, hierarchy, permutation,
// picture and log line; the method from the Options window, the labels from
// the save dialog's filter, the General coefficients asked; no network, a
// cancelled dialog and the line's refusals.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "analysis/hierarchical_clustering.h"
#include "core/frame/command_frame.h"
#include "mainwindow/menus/clustering_menu_handlers.h"
#include "objects/hierarchy_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

struct ClusteringOutcome {
    std::vector<std::string> messages;
    std::string hierarchy, permutation; // the current ones' titles
    std::string logged;                 // the last log line, "" for none
    std::string picture;                // the EPS without its creation date
    bool operator==(const ClusteringOutcome&) const = default;
};

void PrintTo(const ClusteringOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages, [" << o.hierarchy << "], [" << o.permutation
         << "], logged [" << o.logged << "], " << o.picture.size() << " bytes";
}

class HierarchicalClusteringDrift : public TempFolderTest {
protected:
    // Three vertices at dissimilarities 1 (1-2), 3 (2-3) and 4 (1-3).
    static void Give(drift::World& w) {
        InstallFrameHooks(w.s);
        if (w.s.CurrentNetwork == nullptr)
            return;
        w.Edge(1, 2, 1);
        w.Edge(2, 3, 3);
        w.Edge(1, 3, 4);
    }

    ClusteringOutcome Result(drift::World& w) {
        ClusteringOutcome o;
        o.messages = w.Result().messages;
        if (w.s.CurrentHierarchy != nullptr)
            o.hierarchy = w.s.CurrentHierarchy->vsebina;
        if (w.s.CurrentPermutation != nullptr)
            o.permutation = w.s.CurrentPermutation->vsebina;
        o.logged = drift::LastLoggedLine(Read(w.s.LogFileName));
        if (std::filesystem::exists("d.eps")) {
            o.picture = drift::PictureWithoutDate(Read("d.eps"));
            std::filesystem::remove("d.eps");
        }
        return o;
    }
};

TEST_F(HierarchicalClusteringDrift, MenuAndMacroAgree) {
    struct Case {
        int method;
        const char* answers; // the menu's dialogs in turn, "|" between two
        const char* line;
        vint network;
        std::vector<std::string> messages;
        bool made;
        // The line names an object that is not in memory: it ends when its
        // objects are mapped, before the command is looked at.
        const char* unmapped = "";
    };
    const std::string noInput = "Input is Network (Matrix) of Dissimilarities.";
    const Case Cases[] = {
        // Labels and numbers, as the filter and the line's option say.
        {MethodWard, "d.eps\t1", "H 1 HIERCLEPS 1 5 1 d.eps (3)", 3, {}, true},
        {MethodMinimum, "d.eps\t2", "H 1 HIERCLEPS 1 2 2 d.eps (3)", 3, {}, true},
        // General: the coefficients asked on the menu, carried by the line;
        // a nonmonotonic choice is said on both paths.
        {MethodGeneral,
         "d.eps\t1|0.5|0.5|0|0",
         "H 1 HIERCLEPS 1 1 0.50 0.50 0.00 0.00 1 d.eps (3)",
         3,
         {},
         true},
        {MethodGeneral,
         "d.eps\t1|0.4|0.4|0|0",
         "H 1 HIERCLEPS 1 1 0.40 0.40 0.00 0.00 1 d.eps (3)",
         3,
         {"Nonmonotonic method!"},
         true},
        // No network.
        {MethodWard,
         "",
         "H 1 HIERCLEPS 1 5 1 d.eps (3)",
         0,
         {noInput},
         false,
         "There is no Network 1 in memory."},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.answers) + ": " + c.line);
        drift::World menuWorld(c.network), macroWorld(c.network);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld);
        Give(macroWorld);
        menuWorld.f.Remembered.DendrogramPage = DendrogramRun::Clustering;
        menuWorld.s.Options.RadioGroup3 = c.method - 1;
        for (std::string_view rest = c.answers; !rest.empty();) {
            const std::size_t bar = std::min(rest.find('|'), rest.size());
            menuWorld.d.AddAnswer(std::string(rest.substr(0, bar)));
            rest.remove_prefix(std::min(bar + 1, rest.size()));
        }
        DendrogramRunClick(menuWorld.f);
        const ClusteringOutcome menu = Result(menuWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(!menu.picture.empty(), c.made);
        EXPECT_EQ(menu.hierarchy.empty(), !c.made);
        macroWorld.Macro(c.line);
        EXPECT_EQ(macroWorld.ctx.FailureReason, c.unmapped);
        if (*c.unmapped == '\0')
            EXPECT_EQ(menu, Result(macroWorld));
        else
            EXPECT_TRUE(Result(macroWorld).picture.empty());
    }
}

// The menu's own cases: a cancelled save dialog or coefficient leaves
// nothing; the line's: a method not known is refused before the network is
// looked at, an option out of range or a missing file after it.
TEST_F(HierarchicalClusteringDrift, CancelsAndLineRefusals) {
    for (const char* answers : {"<cancel>", "d.eps\t1|0.5|<cancel>"}) {
        SCOPED_TRACE(answers);
        drift::World w(3);
        w.s.LogFileName = Root() + "/cancel.log";
        Give(w);
        w.f.Remembered.DendrogramPage = DendrogramRun::Clustering;
        w.s.Options.RadioGroup3 = MethodGeneral - 1;
        for (std::string_view rest = answers; !rest.empty();) {
            const std::size_t bar = std::min(rest.find('|'), rest.size());
            w.d.AddAnswer(std::string(rest.substr(0, bar)));
            rest.remove_prefix(std::min(bar + 1, rest.size()));
        }
        DendrogramRunClick(w.f);
        const ClusteringOutcome o = Result(w);
        EXPECT_EQ(w.d.PendingAnswers(), 0u);
        EXPECT_EQ(o, ClusteringOutcome{});
    }
    struct Refused {
        const char* line;
        vint network;
        const char* message;
    };
    const Refused Lines[] = {
        {"H 1 HIERCLEPS 1 7 1 d.eps (3)", 3, "Clustering method 7 not known."},
        {"H 1 HIERCLEPS 1 0 1 d.eps (3)", 3, "Clustering method 0 not known."},
        {"H 1 HIERCLEPS 1 5 3 d.eps (3)", 3, "Dendrogram option and file name needed."},
        {"H 1 HIERCLEPS 1 1 0.5 0.5 0 0 1", 3, "Dendrogram option and file name needed."},
    };
    for (const Refused& r : Lines) {
        SCOPED_TRACE(r.line);
        drift::World w(r.network);
        w.s.LogFileName = Root() + "/line.log";
        Give(w);
        w.Macro(r.line);
        const ClusteringOutcome o = Result(w);
        EXPECT_EQ(o.messages, std::vector<std::string>{r.message});
        EXPECT_TRUE(o.hierarchy.empty());
        EXPECT_TRUE(o.picture.empty());
    }
}

} // namespace
} // namespace vanzo
