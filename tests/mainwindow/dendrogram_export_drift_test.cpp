// The dendrogram page's RUN for EPS beside the HIERDENDROEPS line: from the
// same hierarchy and network, the same messages, picture and log line; the
// page's own refusal of a hierarchy without heights, its cancelled dialog,
// and the line's option out of range.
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

struct PictureOutcome {
    std::vector<std::string> messages;
    std::string logged;  // the last log line, "" for none
    std::string picture; // the EPS without its creation date
    bool operator==(const PictureOutcome&) const = default;
};

void PrintTo(const PictureOutcome& o, std::ostream* out) {
    *out << o.messages.size() << " messages, logged [" << o.logged << "], " << o.picture.size()
         << " bytes";
}

class DendrogramExportDrift : public TempFolderTest {
protected:
    // A hierarchy of `leaves` vertices, merged in a chain at heights 1, 2,
    // ..., its root named `root`; none for 0.
    static void Give(drift::World& w, vint leaves, const std::string& root) {
        Session& s = w.s;
        InstallFrameHooks(s);
        if (leaves == 0)
            return;
        std::vector<MergeStep> merges;
        for (vint t = 1; t < leaves; ++t)
            merges.push_back({static_cast<double>(t), t == 1 ? 1 : -(t - 1), t + 1});
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        s.CurrentHierarchy->dimen = leaves;
        s.CurrentHierarchy->vsebina = "1. Chain";
        BuildMergeTree(*s.CurrentHierarchy, merges);
        s.CurrentHierarchy->k->ime = root;
    }

    PictureOutcome Result(drift::World& w) {
        PictureOutcome o;
        o.messages = w.Result().messages;
        o.logged = drift::LastLoggedLine(Read(w.s.LogFileName));
        if (std::filesystem::exists("d.eps")) {
            o.picture = drift::PictureWithoutDate(Read("d.eps"));
            std::filesystem::remove("d.eps");
        }
        return o;
    }
};

TEST_F(DendrogramExportDrift, MenuAndMacroAgree) {
    struct Case {
        const char* answer; // the save dialog's: the name, a tab and the filter
        const char* line;   // "" for the page's own case
        vint network, leaves;
        const char* root;
        std::vector<std::string> messages;
        bool written;
        // The line names an object that is not in memory: it ends when its
        // objects are mapped, before the command is looked at.
        const char* unmapped = "";
    };
    const std::string needed = "Hierarchy and corresponding Network needed.";
    const Case Cases[] = {
        // Labels and numbers, as the filter and the line's option say.
        {"d.eps\t1", "H 1 HIERDENDROEPS 1 \"d.eps\" 1 (3)", 3, 3, "Root [2.00]", {}, true},
        {"d.eps\t2", "H 1 HIERDENDROEPS 1 \"d.eps\" 2 (3)", 3, 3, "Root [2.00]", {}, true},
        // No network, no hierarchy, a hierarchy of another size.
        {"",
         "H 1 HIERDENDROEPS 1 \"d.eps\" 1 (3)",
         0,
         3,
         "Root [2.00]",
         {needed},
         false,
         "There is no Network 1 in memory."},
        {"",
         "H 1 HIERDENDROEPS 1 \"d.eps\" 1 (3)",
         3,
         0,
         "",
         {needed},
         false,
         "There is no Hierarchy 1 in memory."},
        {"", "H 1 HIERDENDROEPS 1 \"d.eps\" 1 (3)", 4, 3, "Root [2.00]", {needed}, false},
        // The page refuses a root without a height; the dialog cancelled.
        {"",
         "",
         3,
         3,
         "Root",
         {"Dissimilarities must be stored in nodes of Hierarchy between [ and ]."},
         false},
        {"<cancel>", "", 3, 3, "Root [2.00]", {}, false},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.answer) + ": " + c.line);
        drift::World menuWorld(c.network), macroWorld(c.network);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld, c.leaves, c.root);
        Give(macroWorld, c.leaves, c.root);
        menuWorld.f.Remembered.DendrogramPage = DendrogramRun::Eps;
        if (*c.answer != '\0')
            menuWorld.d.AddAnswer(c.answer);
        DendrogramRunClick(menuWorld.f);
        const PictureOutcome menu = Result(menuWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.messages, c.messages);
        EXPECT_EQ(!menu.picture.empty(), c.written);
        EXPECT_EQ(menu.logged.empty(), !c.written);
        if (*c.line == '\0')
            continue;
        macroWorld.Macro(c.line);
        EXPECT_EQ(macroWorld.ctx.FailureReason, c.unmapped);
        if (*c.unmapped == '\0')
            EXPECT_EQ(menu, Result(macroWorld));
        else
            EXPECT_TRUE(Result(macroWorld).picture.empty());
    }
}

// The line's own cases: an option that is neither labels nor numbers is
// refused before the objects are looked at; a root without a height is
// drawn as it stands.
TEST_F(DendrogramExportDrift, LineOptionAndHeightlessRoot) {
    drift::World w(3);
    Give(w, 3, "Root");
    w.s.LogFileName = Root() + "/line.log";
    w.Macro("H 1 HIERDENDROEPS 1 \"d.eps\" 3 (3)");
    const PictureOutcome refused = Result(w);
    EXPECT_EQ(refused.messages,
              std::vector<std::string>{"Dendrogram option and file name needed."});
    EXPECT_TRUE(refused.picture.empty());
    w.Macro("H 1 HIERDENDROEPS 1 \"d.eps\" 1 (3)");
    const PictureOutcome drawn = Result(w);
    EXPECT_EQ(drawn.messages, refused.messages);
    EXPECT_FALSE(drawn.picture.empty());
    EXPECT_EQ(drawn.logged, "H 1 HIERDENDROEPS 1 \"d.eps\" 1 (3)");
}

} // namespace
} // namespace vanzo
