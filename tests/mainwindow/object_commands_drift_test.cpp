// The Permutation, VertexID, Cluster and Hierarchy menus' items and Vector >
// Make Cluster beside their macro lines: the same report, log line and new
// object from the same objects, and on a bad state the same words and
// nothing made. An empty permutation or cluster ends the item without a
// word, while its line still reports.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "core/model/hierarchy_nodes.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// What a path left besides the shared outcome: the current cluster and
// permutation with their values, the reported constant and the log.
struct ObjectOutcome {
    drift::Outcome shared;
    std::string cluster;
    std::string permutation;
    double constant = 0;
    std::vector<std::string> log;
    bool operator==(const ObjectOutcome&) const = default;
};

enum class ObjectsGiven { Nothing, Objects, EmptyObjects, BadHierarchy };

class ObjectCommandsDrift : public TempFolderTest {
protected:
    // Permutation 1 {2, 3, 1}, cluster 1 {3, 1}, vector 1 {1, 4, 2} and a
    // hierarchy of 3 vertices: vertex 1 in the root, 2 and 3 in a closed
    // node. BadHierarchy: the closed node holds vertex 5 as well. The
    // program's frame logs and warns.
    static void Give(drift::World& w, ObjectsGiven given) {
        Session& s = w.s;
        InstallFrameHooks(s);
        if (given == ObjectsGiven::Nothing)
            return;
        const bool empty = given == ObjectsGiven::EmptyObjects;
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, empty ? 0 : 3, false);
        s.CurrentPermutation->vsebina = "1. Given";
        if (!empty)
            s.CurrentPermutation->p = {0, 2, 3, 1};
        w.Cluster(empty ? std::vector<vint>{} : std::vector<vint>{3, 1});
        NewVector(s, s.VectorList, s.CurrentVector, 3);
        s.CurrentVector->p = {0, 1, 4, 2};
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        hier& h = *s.CurrentHierarchy;
        h.dimen = 3;
        AppendToRing(h.k->cluster, 1);
        vozel* closed = AddChildNode(h.k, "c", "", 2, 1, NodeClose, 0);
        AppendToRing(closed->cluster, 2);
        AppendToRing(closed->cluster, 3);
        if (given == ObjectsGiven::BadHierarchy)
            AppendToRing(closed->cluster, 5);
    }

    ObjectOutcome Result(drift::World& w) {
        ObjectOutcome o;
        o.shared = w.Result();
        if (const skupina* c = w.s.CurrentCluster) {
            o.cluster = c->vsebina + ":";
            ForEachRingMember(c->k, [&o](vint v) { o.cluster += " " + std::to_string(v); });
        }
        if (const clu1* p = w.s.CurrentPermutation) {
            o.permutation = p->vsebina + ":";
            for (vint v = 1; v <= p->dimen; ++v)
                o.permutation += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
        }
        o.constant = w.s.ReportedConstant;
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        return o;
    }
};

TEST_F(ObjectCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* answers; // to the item's dialogs, "|" between two
        const char* line;
        ObjectsGiven given;
        const char* message; // shown by both paths, "" for none
        const char* logged;  // by both paths, "" for nothing
    };
    const Case Cases[] = {
        {"Info9", "", "P 1 INFOPERM 1 (3)", ObjectsGiven::Objects, "", "P 1 INFOPERM 1 (3)"},
        {"Info10", "", "P 1 INFOVERTEXID 1 (3)", ObjectsGiven::Objects, "",
         "P 1 INFOVERTEXID 1 (3)"},
        {"Info8", "", "S 1 INFOCLS 1 (2)", ObjectsGiven::Objects, "", "S 1 INFOCLS 1 (2)"},
        {"Info9", "", "P 1 INFOPERM 1 (0)", ObjectsGiven::Nothing, "", ""},
        {"Info8", "", "S 1 INFOCLS 1 (0)", ObjectsGiven::Nothing, "", ""},
        {"CreateEmptyCluster1", "", "S 2 EMPTYCLS (0)", ObjectsGiven::Objects, "",
         "S 2 EMPTYCLS (0)"},
        {"CreateEmptyCluster1", "", "S 1 EMPTYCLS (0)", ObjectsGiven::Nothing, "",
         "S 1 EMPTYCLS (0)"},
        {"lowerthan2", "2.5", "S 2 VECCLSLOWER 1 2.5 (2)", ObjectsGiven::Objects, "",
         "S 2 VECCLSLOWER 1 2.5000 (2)"},
        {"higherthan2", "-1", "S 2 VECCLSHIGHER 1 -1 (3)", ObjectsGiven::Objects, "",
         "S 2 VECCLSHIGHER 1 -1.0000 (3)"},
        {"lowerthan2", "", "S 1 VECCLSLOWER 1 2.5 (2)", ObjectsGiven::Nothing, "", ""},
        {"MakePartition2", "", "C 1 HIEPAR 1 (3)", ObjectsGiven::Objects, "", "C 1 HIEPAR 1 (3)"},
        {"MakePermutation3", "", "P 2 HIEPERM 1 (3)", ObjectsGiven::Objects, "",
         "P 2 HIEPERM 1 (3)"},
        {"MakePartition2", "", "C 1 HIEPAR 1 (3)", ObjectsGiven::BadHierarchy,
         "Error in hierarchy!", ""},
        {"MakePermutation3", "", "P 2 HIEPERM 1 (3)", ObjectsGiven::BadHierarchy,
         "Hierarchy does not define permutation!", ""},
        {"MakePartition2", "", "C 1 HIEPAR 1 (3)", ObjectsGiven::Nothing, "", ""},
    };
    int run = 0;
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        menuWorld.s.LogFileName = Root() + "/menu" + std::to_string(run) + ".log";
        macroWorld.s.LogFileName = Root() + "/macro" + std::to_string(run++) + ".log";
        Give(menuWorld, c.given);
        Give(macroWorld, c.given);
        menuWorld.Menu(c.item, c.answers);
        macroWorld.Macro(c.line);
        const ObjectOutcome menu = Result(menuWorld);
        const ObjectOutcome macro = Result(macroWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(menu.shared.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), std::string(c.logged));
    }
}

// Each path on an empty permutation or cluster: the item ends without a
// word, the line reports as it always has.
TEST_F(ObjectCommandsDrift, EmptyObjectsEndOnlyTheItem) {
    drift::World w(0);
    w.s.LogFileName = Root() + "/empty.log";
    Give(w, ObjectsGiven::EmptyObjects);
    w.Menu("Info9");
    w.Menu("Info8");
    EXPECT_TRUE(Result(w).log.empty());
    w.Macro("P 1 INFOPERM 1 (0)");
    w.Macro("S 1 INFOCLS 1 (0)");
    EXPECT_EQ(Result(w).log, (std::vector<std::string>{"P 1 INFOPERM 1 (0)", "S 1 INFOCLS 1 (0)"}));
    EXPECT_TRUE(w.d.MessageTexts().empty());
}

// Lower than and higher than propose the threshold either accepted last, as
// typed in the run and kept with 6 decimals.
TEST_F(ObjectCommandsDrift, ThresholdIsRememberedForBothItems) {
    drift::World w(0);
    Give(w, ObjectsGiven::Objects);
    w.Menu("lowerthan2", "1.25");
    EXPECT_EQ(w.f.Remembered.ClusterThreshold, "1.250000");
    w.Menu("higherthan2", "<ok>");
    EXPECT_EQ(w.s.CurrentCluster->vsebina, "3. From Vector V1 [>1.2500] (2)");
    EXPECT_EQ(w.f.Cluster.Text, w.s.CurrentCluster->vsebina);
    EXPECT_EQ(w.f.Remembered.ClusterThreshold, "1.250000");
}

} // namespace
} // namespace vanzo
