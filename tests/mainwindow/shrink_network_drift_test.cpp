// Shrink Network by a partition (SHR), by VertexID (SHRID) and by a
// hierarchy (SHRH): menu item and macro line side by side on the same
// states, under the connection types that decide what is asked: the same
// messages, the same current objects and the same log lines.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "core/model/hierarchy_nodes.h"
#include "objects/hierarchy_object.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vanzo {
namespace {

constexpr const char* CannotShrink = "Cannot Shrink.";
constexpr const char* MinimumRefusal = "Input Minimum Number of Lines between Clusters [1..32765].";
constexpr const char* KeptRefusal = "Select Cluster that will not be Shrunk.";
constexpr const char* DensityRefusal = "Input Minimun Density of Lines [0..1].";
constexpr const char* SimpleOffer =
    "Shrinking works OK if graph is simple. Do you want to make it simple?";

struct ShrinkOutcome {
    drift::Outcome shared;
    std::vector<std::string> log;
    bool operator==(const ShrinkOutcome&) const = default;
};

enum class Given { Partition, OtherSize, Nothing, VertexIds, Hierarchy };

class ShrinkNetworkDrift : public TempFolderTest {
protected:
    // Network 1 of 6 vertices: an edge inside {1,2,3}, three arcs from it
    // to {4,5,6}, two of them parallel; the partition (or VertexID) of the
    // two clusters, or the hierarchy that closes both.
    void Give(drift::World& w, Given given, int connection, const std::string& log) {
        Session& s = w.s;
        InstallFrameHooks(s);
        s.LogFileName = Root() + "/" + log + ".log";
        s.Options.ConnectionType = connection;
        w.answered.push_back(SimpleOffer);
        w.Edge(1, 2);
        w.Arc(1, 4);
        w.Arc(1, 4);
        w.Arc(2, 5);
        if (given == Given::Partition)
            w.Partition(6, 3);
        if (given == Given::OtherSize)
            w.Partition(5, 3);
        if (given == Given::VertexIds) {
            AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 6, false);
            for (vint v = 1; v <= 6; ++v)
                s.CurrentPermutation->p[static_cast<std::size_t>(v)] = v <= 3 ? 1 : 2;
        }
        if (given == Given::Hierarchy) {
            NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
            hier& h = *s.CurrentHierarchy;
            h.dimen = 6;
            for (vint first : {1, 4}) {
                vozel* closed = AddChildNode(h.k, "c", "", first, 1, NodeClose, 0);
                for (vint v = first; v < first + 3; ++v)
                    AppendToRing(closed->cluster, v);
            }
        }
    }

    ShrinkOutcome Result(const drift::World& w) {
        ShrinkOutcome o;
        o.shared = w.Result();
        std::istringstream in(Read(w.s.LogFileName));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty() && line[0] != '%')
                o.log.push_back(line);
        }
        return o;
    }

    struct Case {
        const char* what;
        Given given;
        int connection; // the Options window's Type of Connection
        const char* item;
        const char* answers;
        const char* line; // empty: the line is not played
        const char* message;
        const char* title; // the shrunk network's (empty: none is made)
    };

    void Check(const Case& c) {
        SCOPED_TRACE(c.what);
        drift::World menuWorld, macroWorld;
        Give(menuWorld, c.given, c.connection, std::string("menu") + std::to_string(run_));
        Give(macroWorld, c.given, c.connection, std::string("line") + std::to_string(run_++));
        menuWorld.Menu(c.item, c.answers);
        if (*c.line)
            macroWorld.Macro(c.line);
        const ShrinkOutcome menu = Result(menuWorld);
        // A state the line cannot name (no object to map) is the menu's.
        if (*c.line || !*c.message) {
            EXPECT_EQ(menu, Result(macroWorld));
        }
        EXPECT_EQ(menu.shared.messages,
                  *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        if (*c.title) {
            EXPECT_EQ(menu.shared.network, c.title);
            EXPECT_EQ(menuWorld.f.Relations.Text, c.title);
        } else {
            EXPECT_EQ(menuWorld.s.CurrentNetwork, menuWorld.s.NetworkList);
            EXPECT_EQ(menuWorld.s.NetworkList->nasl, nullptr);
        }
    }

private:
    int run_ = 0;
};

TEST_F(ShrinkNetworkDrift, ByPartition) {
    const Case Cases[] = {
        {"minimum of two lines", Given::Partition, 0, "Partition1", "2\t0",
         "N 2 SHR 1 1 [2 ,0,1] (2)", "", "2. Shrinking N1 according to C1 [2,0] (2)"},
        {"cluster 2 kept", Given::Partition, 0, "Partition1", "1\t2", "N 2 SHR 1 1 [1 ,2,1] (4)",
         "", "2. Shrinking N1 according to C1 [1,2] (4)"},
        {"minimum out of range", Given::Partition, 0, "Partition1", "32766\t0|<cancel>",
         "N 2 SHR 1 1 [32766 ,0,1] (2)", MinimumRefusal, ""},
        {"kept cluster out of range", Given::Partition, 0, "Partition1", "1\t99999999999|<cancel>",
         "N 2 SHR 1 1 [1 ,99999999999,1] (2)", KeptRefusal, ""},
        {"partition of another size", Given::OtherSize, 0, "Partition1", "",
         "N 2 SHR 1 1 [1 ,0,1] (2)", CannotShrink, ""},
        {"no partition", Given::Nothing, 0, "Partition1", "", "", CannotShrink, ""},
        {"cancelled", Given::Partition, 0, "Partition1", "<cancel>", "", "", ""},
        {"connection type Row-Dominant", Given::Partition, 3, "Partition1", "no|0",
         "N 2 SHR 1 1 [-3 ,0,1] (2)", "", "2. Shrinking N1 according to C1 [-3,0] (2)"},
        {"degree density", Given::Partition, 10, "Partition1", "no|0\t0.25",
         "N 2 SHR 1 1 [-10  0.250,0,1] (2)", "",
         "2. Shrinking N1 according to C1 [-10 0.250,0] (2)"},
        {"density out of range", Given::Partition, 10, "Partition1", "no|0\t1.5|<cancel>",
         "N 2 SHR 1 1 [-10  1.500,0,1] (2)", DensityRefusal, ""},
    };
    for (const Case& c : Cases)
        Check(c);
}

TEST_F(ShrinkNetworkDrift, ByVertexIdsAndByHierarchy) {
    const Case Cases[] = {
        {"VertexID, at least one line", Given::VertexIds, 0, "Shrinkvid", "",
         "N 2 SHRID 1 [1 ,0,2] (2)", "", "2. Shrinking N1 according to ID1 [1,0] (2)"},
        {"VertexID, degree density", Given::VertexIds, 10, "Shrinkvid", "no|0.25",
         "N 2 SHRID 1 [-10  0.250,0,2] (2)", "",
         "2. Shrinking N1 according to ID1 [-10 0.250,0] (2)"},
        {"VertexID, density cancelled", Given::VertexIds, 10, "Shrinkvid", "no|<cancel>", "", "",
         ""},
        {"no VertexID", Given::Nothing, 0, "Shrinkvid", "", "N 2 SHRID 1 [1 ,0,2] (2)",
         CannotShrink, ""},
        {"hierarchy, minimum of two lines", Given::Hierarchy, 0, "Hierarchy2", "2",
         "N 2 SHRH 1 1 [2] (2)", "", "2. Shrinking N1 according to H1 [2] (2)"},
        {"hierarchy, Complete", Given::Hierarchy, 2, "Hierarchy2", "no", "N 2 SHRH 1 1 [-2] (2)",
         "", "2. Shrinking N1 according to H1 [-2] (2)"},
        {"hierarchy, degree density", Given::Hierarchy, 10, "Hierarchy2", "no|0.75",
         "N 2 SHRH 1 1 [-10  0.750] (2)", "", "2. Shrinking N1 according to H1 [-10 0.750] (2)"},
        {"hierarchy, cancelled", Given::Hierarchy, 0, "Hierarchy2", "<cancel>", "", "", ""},
        {"no hierarchy", Given::Nothing, 0, "Hierarchy2", "", "", "", ""},
    };
    for (const Case& c : Cases)
        Check(c);
}

// The menu's dialogs ask again: the form refuses in its words and proposes
// the remembered values; the boxes of a hierarchy and of the density ask
// again without a word. The line refuses what the boxes would ask again.
TEST_F(ShrinkNetworkDrift, DialogsRefuseAndRemember) {
    drift::World w;
    Give(w, Given::Partition, 0, "form");
    w.Menu("Partition1", "0\t0|32766\t0|2\t-1|<cancel>");
    EXPECT_EQ(w.Result().messages,
              (std::vector<std::string>{MinimumRefusal, MinimumRefusal, KeptRefusal}));
    EXPECT_EQ(w.f.Remembered.ShrinkMinimum, 1); // Cancel changes nothing
    w.Menu("Partition1", "32765\t2");
    EXPECT_EQ(w.f.Remembered.ShrinkMinimum, 32765);
    EXPECT_EQ(w.f.Remembered.ShrinkKept, 2);
    EXPECT_EQ(Result(w).log.back(), "N 2 SHR 1 1 [32765 ,2,1] (4)");

    // A connection type offers to simplify first: Yes merges the parallel
    // arcs before the density is asked; the remembered minimum stays.
    drift::World typed;
    Give(typed, Given::Partition, 10, "typed");
    typed.Menu("Partition1", "yes|0\t1.5|0\t0.25");
    EXPECT_EQ(typed.Result().messages, std::vector<std::string>{DensityRefusal});
    const std::vector<std::string> log = Result(typed).log;
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "N 1 SIMPLS 1 (6)");
    EXPECT_EQ(log[1], "N 2 SHR 1 1 [-10  0.250,0,1] (2)");
    EXPECT_EQ(typed.f.Remembered.ShrinkMinimum, 1);

    drift::World boxes, line;
    Give(boxes, Given::Hierarchy, 0, "boxes");
    Give(line, Given::Hierarchy, 0, "boxline");
    EXPECT_TRUE(boxes.Menu("Hierarchy2", "0|32766|<cancel>").messages.empty());
    ASSERT_EQ(boxes.d.Records().size(), 3u);
    EXPECT_EQ(boxes.d.Records()[0].caption, "Shrinking according to Hierarchy");
    EXPECT_EQ(boxes.d.Records()[0].text, "Minimum Number of Lines between Clusters (<32766)");
    EXPECT_EQ(boxes.s.CurrentNetwork, boxes.s.NetworkList);
    EXPECT_EQ(line.Macro("N 2 SHRH 1 1 [32766] (2)").messages,
              std::vector<std::string>{MinimumRefusal});
    // A line takes the rules the box does not: 0 and minus a type.
    line.Macro("N 2 SHRH 1 1 [0] (2)");
    EXPECT_EQ(line.d.MessageTexts().size(), 1u);
    EXPECT_EQ(line.s.CurrentNetwork->vsebina, "2. Shrinking N1 according to H1 [0] (2)");
}

} // namespace
} // namespace vanzo
