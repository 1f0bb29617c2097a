// The menu item and the macro line of each command that has a definition,
// side by side on the same bad states: the same message, and the same
// objects (none after a refusal, equal partitions after a run).
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_walks.h"
#include "core/model/vertex_lists.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "mainwindow/main_window.h"
#include "objects/cluster_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

struct Outcome {
    std::vector<std::string> messages;
    std::optional<std::vector<vint>> partition; // the current one, if any
    std::string title;
    std::optional<std::vector<double>> vector;
    int direction = 0;
    // The current network: its title and its lines (ends and value).
    std::string network;
    std::vector<std::string> lines;
};

// A main window of its own for each path, with network 1: two triangles of
// edges joined by an arc 3 -> 4 (negative on request), or 6 vertices without
// lines.
struct World {
    World(bool withLines, bool negative) {
        f.Created();
        ctx.random = &f.Rng;
        f.Rng.Seed(11);
        NewCurrentNetwork(s, 6, 0);
        net1& net = *s.CurrentNetwork;
        if (!withLines)
            return;
        for (vint base : {0, 3}) {
            AddLine(s, net, base + 1, base + 2, 1, 1, 1.0, true);
            AddLine(s, net, base + 2, base + 3, 1, 1, 1.0, true);
            AddLine(s, net, base + 1, base + 3, 1, 1, 1.0, true);
        }
        AddLine(s, net, 3, 4, 1, 1, negative ? -1.0 : 1.0, false);
    }
    // Network 1 without lines gets an acyclic citation network of arcs.
    void AddArcs() {
        net1& net = *s.CurrentNetwork;
        for (const auto& [u, w, value] : {std::tuple{1, 2, 3.0},
                                          {1, 4, 2.0},
                                          {2, 3, 1.0},
                                          {4, 3, 2.0},
                                          {3, 5, 1.0},
                                          {4, 6, 1.0}})
            AddLine(s, net, u, w, 1, 1, value, false);
    }
    // A cluster of vertex 4.
    void AddCluster() {
        NewCluster(s, s.ClusterList, s.CurrentCluster);
        AppendToRing(s.CurrentCluster->k, 4);
        s.CurrentCluster->dimen = 1;
    }
    Outcome Result() const {
        Outcome o;
        for (const std::string& m : d.MessageTexts())
            if (m != "Create a new Network as a result?") // a question, answered by the case
                o.messages.push_back(m);
        if (s.CurrentPartition != nullptr) {
            const clu1& p = *s.CurrentPartition;
            o.partition.emplace(p.p.begin() + 1, p.p.begin() + 1 + p.dimen);
            o.title = p.vsebina;
        }
        if (s.CurrentVector != nullptr) {
            const vec& v = *s.CurrentVector;
            o.vector.emplace(v.p.begin() + 1, v.p.begin() + 1 + v.dimen);
            o.title += " / " + v.vsebina;
        }
        o.direction = s.DirectionMode;
        if (s.CurrentNetwork != nullptr) {
            const net1& net = *s.CurrentNetwork;
            o.network = net.vsebina;
            ForEachLine(net, [&o, &net](const lines& l) {
                o.lines.push_back(std::to_string(l.i) + " " + std::to_string(l.j) + " " +
                                  std::to_string(l.val) + (l.edge ? " edge" : " arc") +
                                  (RunsFromI(net, &l) ? "" : " back"));
            });
        }
        return o;
    }
    // The answers of the dialogs in turn ("|" between two), then Cancel for a
    // dialog that comes back after a refusal.
    Outcome Menu(const std::string& item, const std::string& answers, bool refused) {
        for (std::size_t at = 0; at < answers.size();) {
            const std::size_t end = std::min(answers.find('|', at), answers.size());
            d.AddAnswer(answers.substr(at, end - at));
            at = end + 1;
        }
        if (refused)
            d.AddAnswer("<cancel>");
        f.Item(item).OnClick();
        return Result();
    }
    Outcome Macro(const std::string& line) {
        DispatchMacroLine(ctx, CommandRowsOfKind(line[0]), line, {});
        return Result();
    }

    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    MacroContext ctx{s};
};

struct DriftCase {
    const char* what;
    bool lines;
    bool negative;
    const char* item;
    const char* answers; // the dialog's fields, tab-separated; "<cancel>": cancelled
    const char* line;    // the macro line that carries the same values
    const char* message; // "" when the command runs
};

// Alpha is remembered as 0.5 by the plain Louvain items.
constexpr DriftCase Cases[] = {
    {"input degrees", true, false, "Inout1", "", "C 1 DEGC 1 0", ""},
    {"output cores", true, false, "Output2", "", "C 1 CORE 1 1", ""},
    {"all cores, no lines", false, false, "All2", "", "C 1 CORE 1 2", ""},
    {"all degree centrality", true, false, "All34", "", "V 1 DEGV 1 2", ""},
    {"weak components", true, false, "Weak1", "1", "C 1 COMP 1 [2,1] (6)", ""},
    {"strong components of 3", true, false, "Strong1", "3", "C 1 COMP 1 [1,3] (6)", ""},
    {"weak components, no lines", false, false, "Weak1", "2", "C 1 COMP 1 [2,2] (6)", ""},
    {"strong-periodic", true, false, "StrongPeriodic1", "1", "C 1 COMPPER 1 [1] (6)", ""},
    {"input closeness", true, false, "Input17", "", "V 1 CLOSE 1 [0] (6)", ""},
    {"transpose as new", true, false, "N1Mode2", "yes", "N 2 TRAN 1", ""},
    {"edges to arcs in place", true, false, "EdgesArcs1", "no", "N 1 ETOA 1", ""},
    {"remove edges as new", true, false, "Edges1", "yes", "N 2 REMEDG 1", ""},
    {"remove arcs in place", true, false, "Arcs1", "no", "N 1 REMARC 1", ""},
    {"remove lower triangle as new", true, false, "Lower1", "yes", "N 2 REMLOWER 1", ""},
    {"remove upper triangle in place", true, false, "Upper1", "no", "N 1 REMUPPER 1", ""},
    {"bidirected arcs to edges, sum, as new", true, false, "SumValues2", "yes", "N 2 BATOESUM 1",
     ""},
    {"bidirected arcs to edges, max, as new", true, false, "MaxValue1", "yes", "N 2 BATOEMAX 1",
     ""},
    {"bidirected arcs to the min arc: new below the limit", true, false, "MinValue2", "",
     "N 2 BATOAMIN 1", ""},
    {"subdivisions", true, false, "Betweenness1", "", "N 2 REDB 1", ""},
    {"output laplacian centrality", true, false, "Output32", "", "V 1 LAPLACE 1 [1] (6)", ""},
    {"first vertices", true, false, "StoreSourceVerticestoPartition1", "", "C 1 SELSOURCES 1 (6)",
     ""},
    {"last vertices, no lines", false, false, "SelectSinkVertices1", "", "C 1 SELSINKS 1 (6)", ""},
    {"generalized core of all degrees", true, false, "PcoreDegreeAll1", "", "V 1 PCORE 1 3 (6)",
     ""},
    {"generalized core of the larger sum", true, true, "PcoreSumMax1", "", "V 1 PCORE 1 12 (6)",
     ""},
    {"remove lines lower than 0 as new", true, true, "lowerthan1", "0|yes", "N 2 REMLINL 1 0", ""},
    {"remove lines higher than -0.5 in place", true, true, "higherthan1", "-0.5|no",
     "N 1 REMLINH 1 -0.5", ""},
    {"remove lines within [-2, 0] as new", true, true, "withininterval1", "-2\t0|yes",
     "N 2 REMLININT 1 -2 0", ""},
    {"remove lines, upper limit below the lower", true, false, "withininterval1", "3\t2",
     "N 2 REMLININT 1 3 2", "Input Upper Limit (larger or equal to Lower Limit)."},
    {"all closeness, no lines", false, false, "All21", "", "V 1 CLOSE 1 [2] (6)", ""},
    {"betweenness", true, false, "Betweenness2", "", "V 1 BETWEEN 1 (6)", ""},
    {"output proximity within 2", true, false, "Output20", "2", "V 1 INFLDOM 1 [2,1] (6)", ""},
    {"all proximity, no limit", true, false, "All22", "0", "V 1 INFLDOM 1 [0,2] (6)", ""},
    {"negative distance is no limit", true, false, "Input19", "-3", "V 1 INFLDOM 1 [0,0] (6)", ""},
    {"runs", true, false, "LouvainCommunityDetectionAllPasses1", "1\t1\t20\t50",
     "C 1 MODULARITY 1 20 50 1 1 0.5", ""},
    {"runs", true, false, "RunMultiLevelLocalSearch1", "0.75\t2\t20\t20\t50",
     "C 1 MODULARITYML 1 20 50 2 20 0.75 0.5", ""},
    {"runs", true, false, "MultiLevelCoarseningSingleRefinement1", "1\t1\t20\t50",
     "C 1 VOSSINGLE 1 20 50 1 1", ""},
    {"runs", true, false, "MultiLevelCoarseningMultiLevelRefinement1", "1\t1\t20\t20\t50",
     "C 1 VOSML 1 20 50 1 20 1", ""},
    {"runs signed", true, true, "MultiLevelCoarseningSingleRefinement2", "1\t1\t20\t50\t0.25",
     "C 1 MODULARITY 1 20 50 1 1 0.25", ""},
    {"no lines", false, false, "LouvainCommunityDetectionAllPasses1", "",
     "C 1 MODULARITY 1 20 50 1 1 0.5", "Non-empty Network needed."},
    {"no lines", false, false, "MultiLevelCoarseningMultiLevelRefinement1", "",
     "C 1 VOSML 1 20 50 1 20 1", "Non-empty Network needed."},
    {"resolution too large", true, false, "LouvainCommunityDetectionAllPasses1",
     "2000000000\t1\t20\t50", "C 1 MODULARITY 1 20 50 1 2000000000 0.5",
     "Input Resolution Parameter [0.00..1000000000.00]"},
    {"no restart", true, false, "MultiLevelCoarseningSingleRefinement1", "1\t0\t20\t50",
     "C 1 VOSSINGLE 1 20 50 0 1", "Input Number of Random Restarts [1..10000]"},
    {"too many iterations", true, false, "RunMultiLevelLocalSearch1", "1\t1\t10001\t20\t50",
     "C 1 MODULARITYML 1 20 50 1 10001 1 0.5",
     "Input Maximum Number of Iterations in each Restart [1..10000]"},
    {"no level", true, false, "LouvainCommunityDetectionAllPasses1", "1\t1\t0\t50",
     "C 1 MODULARITY 1 0 50 1 1 0.5",
     "Input Maximum Number of Levels in each Iteration [1..10000]"},
    {"no repetition", true, false, "MultiLevelCoarseningMultiLevelRefinement1", "1\t1\t20\t20\t0",
     "C 1 VOSML 1 20 0 1 20 1", "Input Number of Repetitions in each Level [1..10000]"},
    {"alpha above 1", true, true, "MultiLevelCoarseningMultiLevelRefinement2",
     "1\t1\t20\t20\t50\t2", "C 1 MODULARITYML 1 20 50 1 20 1 2",
     "Input Importance of Neg/Pos Modularity (Alpha) [0.00..1.00]"},
};

TEST(DefinedCommandsDrift, MenuAndMacroAgree) {
    for (const DriftCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        const bool refused = *c.message != '\0';
        World menuWorld(c.lines, c.negative), macroWorld(c.lines, c.negative);
        const Outcome menu = menuWorld.Menu(c.item, c.answers, refused && *c.answers != '\0');
        const Outcome macro = macroWorld.Macro(c.line);
        if (!refused) {
            EXPECT_TRUE(menu.messages.empty());
            EXPECT_TRUE(menu.partition.has_value() || menu.vector.has_value() ||
                        menu.network != World(c.lines, c.negative).Result().network ||
                        menu.lines != World(c.lines, c.negative).Result().lines);
            EXPECT_EQ(menu.partition, macro.partition);
            EXPECT_EQ(menu.vector, macro.vector);
            EXPECT_EQ(menu.title, macro.title);
            EXPECT_EQ(menu.direction, macro.direction);
            EXPECT_EQ(menu.network, macro.network);
            EXPECT_EQ(menu.lines, macro.lines);
        } else {
            ASSERT_FALSE(menu.messages.empty());
            EXPECT_EQ(menu.messages.front(), c.message);
            EXPECT_EQ(macro.messages, std::vector<std::string>{c.message});
            EXPECT_FALSE(menu.partition.has_value());
            EXPECT_FALSE(macro.partition.has_value());
        }
    }
}

// The main-path searches on an acyclic network (a cluster of vertex 4 for the
// searches through a cluster), on the two triangles of edges (not acyclic)
// and on a network without lines. The menu's marking is on, as the line's 1.
TEST(DefinedCommandsDrift, MainPathsMenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool lines, acyclic, cluster;
        const char* item;
        const char* answer;
        const char* line;
        const char* message; // both paths'; "" when the search runs
    };
    constexpr Case Cases[] = {
        {"forward", true, true, false, "Forward1", "0.5", "N 2 LOCALMAINPATHF 1 0.50000 1 (6)", ""},
        {"backward", true, true, false, "Backward1", "0", "N 2 LOCALMAINPATHB 1 0.00000 1 (6)", ""},
        {"local through cluster", true, true, true, "hroughVerticesinCluster1", "0.25",
         "N 2 LOCALPATHCLUSTER 1 1 0.25000 1 (6)", ""},
        {"global through cluster", true, true, true, "hroughVerticesinCluster2", "",
         "N 2 GLOBALPATHCLUSTER 1 1 1 (6)", ""},
        {"forward, not acyclic", true, false, false, "Forward1", "0.5",
         "N 2 LOCALMAINPATHF 1 0.50000 1 (6)", "Network is not acyclic."},
        {"backward, not acyclic", true, false, false, "Backward1", "0.5",
         "N 2 LOCALMAINPATHB 1 0.50000 1 (6)", "Network is not acyclic."},
        {"local through cluster, not acyclic", true, false, true, "hroughVerticesinCluster1", "0.5",
         "N 2 LOCALPATHCLUSTER 1 1 0.50000 1 (6)", "Network is not acyclic."},
        {"local through cluster, no lines", false, false, true, "hroughVerticesinCluster1", "",
         "N 2 LOCALPATHCLUSTER 1 1 0.50000 1 (6)",
         "Network and Cluster containing interesting vertices needed."},
        {"global through cluster, no lines", false, false, true, "hroughVerticesinCluster2", "",
         "N 2 GLOBALPATHCLUSTER 1 1 1 (6)",
         "Network and Cluster containing interesting vertices needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.lines && !c.acyclic, false), macroWorld(c.lines && !c.acyclic, false);
        for (World* w : {&menuWorld, &macroWorld}) {
            if (c.acyclic)
                w->AddArcs();
            if (c.cluster)
                w->AddCluster();
        }
        const Outcome menu = menuWorld.Menu(c.item, c.answer, false);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(macro.messages, want);
        EXPECT_EQ(menu.partition.has_value(), !*c.message);
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menu.title, macro.title);
        EXPECT_EQ(menu.network, macro.network);
        EXPECT_EQ(menu.lines, macro.lines);
    }
}

// On a network without lines the local main paths make nothing: the menu item
// ends without a word, the macro line says why. A cancelled tolerance makes
// nothing and keeps the tolerance as it was.
TEST(DefinedCommandsDrift, LocalMainPathsNeedLines) {
    for (const char* line :
         {"N 2 LOCALMAINPATHF 1 0.00000 1 (6)", "N 2 LOCALMAINPATHB 1 0.00000 0 (6)"}) {
        World w(false, false);
        const Outcome o = w.Macro(line);
        EXPECT_EQ(o.messages, std::vector<std::string>{"Non-empty Network needed."}) << line;
        EXPECT_FALSE(o.partition.has_value()) << line;
        EXPECT_EQ(w.s.CurrentNetwork->nasl, nullptr) << line; // no network 2
    }
    for (const char* item : {"Forward1", "Backward1"}) {
        World w(false, false);
        const Outcome o = w.Menu(item, "", false);
        EXPECT_TRUE(o.messages.empty()) << item;
        EXPECT_TRUE(w.d.Records().empty()) << item;
        EXPECT_FALSE(o.partition.has_value()) << item;
    }
    World w(false, false);
    w.AddArcs();
    w.f.Remembered.LocalTolerance = "0.25000";
    const Outcome o = w.Menu("Forward1", "<cancel>", false);
    EXPECT_FALSE(o.partition.has_value());
    EXPECT_EQ(w.f.Remembered.LocalTolerance, "0.25000");
    ASSERT_FALSE(w.d.Records().empty());
    EXPECT_EQ(w.d.Records().front().caption, "Forward Local Main Path");
}

// The commands on the current vector that ask nothing: the menu item and the
// macro line make the same vector, or refuse with the same message; without a
// vector the menu item ends without a word.
TEST(DefinedCommandsDrift, VectorCommandsMenuAndMacroAgree) {
    struct Case {
        const char* item;
        const char* line;
        std::vector<double> values; // of the vector the command starts from
        const char* message;        // "" when the command runs
    };
    const Case Cases[] = {
        {"Min9", "V 2 MINSCALAR 1 (1)", {3, -1, 2}, ""},
        {"Max10", "V 2 MAXSCALAR 1 (1)", {3, -1, 2}, ""},
        {"Number1", "V 2 NUMBERSCALAR 1 (1)", {3, -1, 2}, ""},
        {"Sum4", "V 2 SUMSCALAR 1 (1)", {3, -1, 2}, ""},
        {"Average1", "V 2 AVERAGESCALAR 1 (1)", {3, -1, 2}, ""},
        {"Median3", "V 2 MEDIANSCALAR 1 (1)", {3, -1, 2}, ""},
        {"Standarddeviation1", "V 2 STDEVSCALAR 1 (1)", {3, -1, 2}, ""},
        {"Abs1", "V 2 ABS1VEC 1 (3)", {3, -1, 2}, ""},
        {"Sqrt1", "V 2 SQRT1VEC 1 (3)", {4, -9, 2}, ""},
        {"Truncate1", "V 2 TRUNC1VEC 1 (3)", {3.5, -1.5, 2}, ""},
        {"Invert1", "V 2 INV1VEC 1 (3)", {4, -1, 2}, ""},
        {"Cumulatives1", "V 2 CUMULVEC 1 (3)", {3, -1, 2}, ""},
        {"Exp1", "V 2 EXP1VEC 1 (3)", {1, 0, 2}, ""},
        {"Exp1", "V 2 EXP1VEC 1 (3)", {30, 0, 2}, "All components must be smaller than 25!"},
        {"Ln1", "V 2 LN1VEC 1 (3)", {1, 4, 2}, ""},
        {"Sum1", "V 2 NORSUM1VEC 1 (3)", {3, -1, 2}, ""},
        {"Max1", "V 2 NORMAX1VEC 1 (3)", {3, -1, 2}, ""},
        {"NumberofVertices1", "V 2 NORDIM1VEC 1 (3)", {3, -1, 2}, ""},
        {"NumberofVertices11", "V 2 NORDIMMINUS11VEC 1 (3)", {3, -1, 2}, ""},
        {"Standardize1", "V 2 STAND1VEC 1 (3)", {3, -1, 2}, ""},
    };
    auto withVector = [](World& w, const std::vector<double>& values) {
        NewVector(w.s, w.s.VectorList, w.s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            w.s.CurrentVector->p[i + 1] = values[i];
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.line);
        World menuWorld(false, false), macroWorld(false, false);
        withVector(menuWorld, c.values);
        withVector(macroWorld, c.values);
        const vec* before = menuWorld.s.CurrentVector;
        const Outcome menu = menuWorld.Menu(c.item, "", false);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(macro.messages, want);
        EXPECT_EQ(menuWorld.s.CurrentVector != before, !*c.message);
        EXPECT_EQ(menu.vector, macro.vector);
        EXPECT_EQ(menu.title, macro.title);
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Vector.Text, menuWorld.s.CurrentVector->vsebina);
        }
    }
    for (const Case& c : Cases) {
        World w(false, false);
        const Outcome o = w.Menu(c.item, "", false);
        EXPECT_TRUE(o.messages.empty()) << c.item;
        EXPECT_EQ(w.s.VectorList, nullptr) << c.item;
    }
}

// Diameter, geodesics, ring counts, Pathfinder and degree assortativity: the
// same messages, networks and first reported constant from the menu item and
// the macro line. A 3-ring item, Pathfinder and assortativity end without a
// word on a network without lines; their lines run there.
TEST(DefinedCommandsDrift, DistanceCommandsMenuAndMacroAgree) {
    struct Case {
        const char* what;
        bool lines;
        vint vertices; // 0: the World's network
        const char* item;
        const char* answer;
        const char* line;
        const char* message; // both paths'; "" when the command runs
    };
    constexpr Case Cases[] = {
        {"diameter", true, 0, "LongestShortest1", "", "N 1 DIAMETER 1 (6)", ""},
        {"geodesics", true, 0, "GeodesicsMatrix1", "", "N 3 GEODES 1 (6)", ""},
        {"geodesics of 5000 vertices", false, 5000, "GeodesicsMatrix1", "", "N 3 GEODES 2 (5000)",
         "Option can be used for networks with less than 5000 vertices only."},
        {"undirected 3-rings of arcs and edges", true, 0, "Undirected2", "",
         "N 2 RINGS3 1 [5,1] (6)",
         "There are (some) arcs in the network. Transform them to edges first!"},
        {"undirected 3-rings", true, 5, "Undirected2", "", "N 3 RINGS3 2 [5,1] (5)", ""},
        {"undirected 4-rings without lines", false, 0, "Undirected5", "", "N 2 RINGS4 1 [7,1] (6)",
         ""},
        {"cyclic 4-rings of edges", true, 5, "Cyclic2", "", "N 3 RINGS4 2 [1,1] (5)",
         "There are (some) edges in the network. Transform them to arcs first!"},
        {"pathfinder", true, 0, "Pathfinder1", "0", "N 2 PATHFINDER 1 0.00000 (6)", ""},
        {"pathfinder r = 2.5", true, 0, "Pathfinder1", "2.5", "N 2 PATHFINDER 1 2.50000 (6)", ""},
        {"output-input assortativity", true, 0, "OutputInput1", "", "N 1 ASSORTDEG 1 1 0 (6)", ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        World menuWorld(c.lines, false), macroWorld(c.lines, false);
        for (World* w : {&menuWorld, &macroWorld}) {
            if (c.vertices == 0)
                continue;
            NewCurrentNetwork(w->s, c.vertices, 0);
            if (c.lines) { // a triangle of edges
                for (const auto& [u, v] : {std::pair{1, 2}, {2, 3}, {1, 3}})
                    AddLine(w->s, *w->s.CurrentNetwork, u, v, 1, 1, 1.0, true);
            }
        }
        const std::string before = menuWorld.Result().network;
        const Outcome menu = menuWorld.Menu(c.item, c.answer, false);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(macro.messages, want);
        EXPECT_EQ(menu.network, macro.network);
        EXPECT_EQ(menu.lines, macro.lines);
        if (menu.network != before) { // the new network is shown
            EXPECT_EQ(menuWorld.f.Relations.Text, menu.network);
        }
        EXPECT_EQ(menuWorld.s.ReportedConstants[0], macroWorld.s.ReportedConstants[0]);
    }
    for (const char* item : {"Undirected2", "Pathfinder1", "InIn1"}) {
        World w(false, false);
        const Outcome o = w.Menu(item, "", false);
        EXPECT_TRUE(w.d.Records().empty()) << item;
        EXPECT_EQ(o.network, World(false, false).Result().network) << item;
    }
    for (const char* line : {"N 2 RINGS3 1 [3,1] (6)", "N 1 ASSORTDEG 1 0 0 (6)"}) {
        World w(false, false);
        EXPECT_TRUE(w.Macro(line).messages.empty()) << line;
    }
}

// A longer BATOE or BATOA code runs the command its rule word names; another
// word stops the run without a word. Without a question the large network's
// Bidirected Arcs -> Arc asks whether to make a new one.
TEST(DefinedCommandsDrift, BidirectedArcsByRuleWord) {
    World named(true, false), longer(true, false);
    const Outcome o = named.Macro("N 2 BATOEMIN 1");
    EXPECT_EQ(longer.Macro("N 2 BATOEMINIMUM 1").lines, o.lines);
    for (const char* line : {"N 2 BATOEXYZ 1", "N 2 BATOASUM 1"}) {
        World w(true, false);
        EXPECT_TRUE(w.Macro(line).messages.empty()) << line;
        EXPECT_EQ(w.s.CurrentNetwork->nasl, nullptr) << line;
    }
    World large(true, false);
    large.s.Options.LargeNetworkLimit = 5;
    large.Menu("MaxValue2", "no", false);
    EXPECT_EQ(large.d.MessageTexts(),
              std::vector<std::string>{"Create a new Network as a result?"});
    EXPECT_EQ(large.s.CurrentNetwork->nasl, nullptr); // changed in place
}

// Design (McCabe) needs a partition of the network's size; the menu item
// says so even without a network. The large editions hide the item and
// make nothing.
TEST(DefinedCommandsDrift, McCabeMenuAndMacroAgree) {
    for (vint size : {6, 5}) {
        World menuWorld(true, false), macroWorld(true, false);
        for (World* w : {&menuWorld, &macroWorld}) {
            AppendPartitionNode(w->s, w->s.PartitionList, w->s.CurrentPartition, size, true);
            for (vint v = 1; v <= size; ++v)
                w->s.CurrentPartition->p[static_cast<std::size_t>(v)] = v == 3 || v == 4 ? 0 : 1;
        }
        const std::string before = menuWorld.Result().network;
        const Outcome menu = menuWorld.Menu("McCabe1", "", false);
        const Outcome macro = macroWorld.Macro("N 2 MCCABE 1 1");
        const std::vector<std::string> want =
            size == 6 ? std::vector<std::string>{}
                      : std::vector<std::string>{"Natwork and Partition of equal size needed."};
        EXPECT_EQ(menu.messages, want) << size;
        EXPECT_EQ(macro.messages, want) << size;
        EXPECT_EQ(menu.network, macro.network) << size;
        EXPECT_EQ(menu.lines, macro.lines) << size;
        EXPECT_EQ(menu.network != before, size == 6 && !LargeEdition) << size;
    }
    Session s;
    ScriptedDialogs d{{}};
    TForm1 f{s, d};
    f.Created();
    f.Item("McCabe1").OnClick();
    EXPECT_EQ(d.MessageTexts(),
              std::vector<std::string>{"Natwork and Partition of equal size needed."});
}

// Pathfinder's r: out of its range the dialog asks again and a cancelled
// dialog keeps r as it was; the macro line refuses an r above the range with
// the dialog's prompt. Degree kinds other than 0 and 1 and generalized core
// kinds other than 1 to 12 are refused on the line.
TEST(DefinedCommandsDrift, RefusalsOfValuesTheItemsFix) {
    World w(true, false);
    w.f.Remembered.PathfinderR = "1.00000";
    const Outcome o = w.Menu("Pathfinder1", "-1", true);
    EXPECT_EQ(o.network, World(true, false).Result().network);
    EXPECT_EQ(w.f.Remembered.PathfinderR, "1.00000");
    // A line's real is read without its sign, so only too large an r is refused.
    for (const char* line : {"N 2 PATHFINDER 1 1000000000.00000 (6)"}) {
        World m(true, false);
        EXPECT_EQ(m.Macro(line).messages,
                  std::vector<std::string>{"Input r>0, or r=0 for Infinity"})
            << line;
        EXPECT_EQ(m.s.CurrentNetwork->nasl, nullptr) << line; // no network 2
    }
    World m(true, false);
    EXPECT_EQ(m.Macro("N 1 ASSORTDEG 1 2 0 (6)").messages,
              std::vector<std::string>{"Degree kinds must be 0 (Input) or 1 (Output)."});
    for (const char* line : {"V 1 PCORE 1 0 (6)", "V 1 PCORE 1 13 (6)"}) {
        World w(true, false);
        const Outcome o = w.Macro(line);
        EXPECT_EQ(o.messages, std::vector<std::string>{"Kind of generalized core must be 1 to 12."})
            << line;
        EXPECT_FALSE(o.vector.has_value()) << line;
    }
}

// Without a network the menu items end silently (a macro line cannot name a
// network that is not there: its mapping refuses it first).
TEST(DefinedCommandsDrift, WithoutANetwork) {
    for (const char* item : {"Inout1", "All2", "Input28", "Input17", "Betweenness2", "All22",
                             "LouvainCommunityDetectionAllPasses1", "LongestShortest1",
                             "GeodesicsMatrix1", "Cyclic1", "Undirected5", "Pathfinder1", "InIn1",
                             "PcoreMaxAll1", "Betweenness1", "SumValues2", "MinValue2"}) {
        Session s;
        ScriptedDialogs d{{}};
        TForm1 f{s, d};
        f.Created();
        f.Item(item).OnClick();
        EXPECT_EQ(s.CurrentPartition, nullptr) << item;
        EXPECT_EQ(s.CurrentVector, nullptr) << item;
        const std::vector<std::string> want =
            std::string(item) == "LouvainCommunityDetectionAllPasses1"
                ? std::vector<std::string>{"Non-empty Network needed."}
                : std::vector<std::string>{};
        EXPECT_EQ(d.MessageTexts(), want) << item;
    }
}

TEST(DefinedCommandsDrift, ACancelledDialogMakesNothingAndKeepsNothing) {
    World w(true, false);
    w.f.Remembered.LouvainRestarts = 3;
    const Outcome o = w.Menu("LouvainCommunityDetectionAllPasses1", "<cancel>", false);
    EXPECT_FALSE(o.partition.has_value());
    EXPECT_TRUE(o.messages.empty());
    EXPECT_EQ(w.f.Remembered.LouvainRestarts, 3);
}

// Each components item asks under its own caption and keeps its own size.
TEST(DefinedCommandsDrift, ComponentItemsKeepTheirOwnSizes) {
    struct Row {
        const char* item;
        const char* caption;
        int RememberedValues::*size;
    };
    constexpr Row Rows[] = {
        {"Weak1", "Weak Components", &RememberedValues::WeakComponentsSize},
        {"Strong1", "Strong Components", &RememberedValues::StrongComponentsSize},
        {"StrongPeriodic1", "Strong-Periodic Components",
         &RememberedValues::PeriodicComponentsSize},
    };
    for (const Row& r : Rows) {
        World w(true, false);
        w.Menu(r.item, "4", false);
        ASSERT_FALSE(w.d.Records().empty()) << r.item;
        EXPECT_EQ(w.d.Records().front().caption, r.caption);
        for (const Row& other : Rows)
            EXPECT_EQ(w.f.Remembered.*other.size, other.item == r.item ? 4 : 1) << r.item;
    }
}

// Transpose 1-Mode refuses a two-mode network on the menu, which has Transpose
// 2-Mode for it; the TRAN line transposes it.
TEST(DefinedCommandsDrift, TransposeOfATwoModeNetwork) {
    for (bool menu : {true, false}) {
        World w(false, false);
        NewCurrentNetwork(w.s, 5, 2);
        const Outcome o = menu ? w.Menu("N1Mode2", "yes", false) : w.Macro("N 3 TRAN 2");
        EXPECT_EQ(o.messages, menu ? std::vector<std::string>{"Selected network is not a 1-Mode "
                                                              "network."}
                                   : std::vector<std::string>{})
            << menu;
        EXPECT_EQ(o.network.starts_with("3."), !menu) << o.network;
    }
}

TEST(DefinedCommandsDrift, ACancelledDistanceMakesNothing) {
    World w(true, false);
    const Outcome o = w.Menu("Input19", "<cancel>", false);
    EXPECT_FALSE(o.partition.has_value());
    EXPECT_FALSE(o.vector.has_value());
    EXPECT_TRUE(o.messages.empty());
}

// Proximity prestige on a network of one vertex: the menu item ends without
// a word; the macro line fails and says why.
TEST(DefinedCommandsDrift, ProximityPrestigeNeedsTwoVertices) {
    for (bool menu : {true, false}) {
        World w(false, false);
        NewCurrentNetwork(w.s, 1, 0);
        const Outcome o = menu ? w.Menu("Output20", "", false) : w.Macro("V 1 INFLDOM 2 [0,1] (1)");
        EXPECT_FALSE(o.partition.has_value()) << menu;
        EXPECT_FALSE(o.vector.has_value()) << menu;
        EXPECT_EQ(o.messages,
                  menu ? std::vector<std::string>{}
                       : std::vector<std::string>{"Network with at least 2 vertices needed."});
    }
}

} // namespace
} // namespace vanzo
