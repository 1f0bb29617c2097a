// The E-I indices, the modularity, the Zeleny approach and the vector
// dissimilarities from their menu items and from their macro lines on the
// same states: the same messages, the same reported values, partitions and
// networks.
#include "core/model/degree_counts.h"
#include "mainwindow/command_drift_world.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;

// Expected both when the partition has another size than the network and when the network has no
// lines at all, so a case with an equal-sized partition can still end in this message.
constexpr const char* EqualSize = "Network and Partition of equal size needed.";
constexpr const char* NegativeLines =
    "There are some negative lines in a network.\nUse Info available for Signed networks.";

// Network 1 of 6 vertices: two triangles of edges valued 2 joined by an edge
// of value 1, -1 when `negative`, or no lines; a partition (1 1 1 2 2 2) of
// `partitionSize` vertices, or none; `zero`: its first vertex in cluster 0.
struct World : drift::World {
    // The lines come first, then the partition, then the cluster 0. `negative` has no effect
    // without lines, because it only sets the value of the joining edge 3-4; the triangles 1-2-3
    // and 4-5-6 stay positive.
    World(bool withLines, bool negative, vint partitionSize, bool zero = false) {
        if (withLines) {
            for (vint base : {0, 3}) {
                Edge(base + 1, base + 2, 2);
                Edge(base + 2, base + 3, 2);
                Edge(base + 1, base + 3, 2);
            }
            Edge(3, 4, negative ? -1 : 1);
        }
        if (partitionSize != 0)
            Partition(partitionSize, 3);
        // Needs a non-zero `partitionSize`, since it writes into the current partition. Vertices
        // count from 1, so p[1] is the first vertex.
        if (zero)
            s.CurrentPartition->p[1] = 0;
    }
};

// The tables fill this by position, so a new or moved field has to be followed in each row.
// `answer` feeds the menu path alone; the macro line carries the same choices in its own text.
struct Case {
    const char* what;
    bool lines, negative;
    vint partition; // its size; 0: none
    bool zero;
    const char* item;
    const char* answer; // the dialogs', "|" between two
    const char* line;
    const char* message; // both paths'; "" when the command runs or ends without a word
    bool runs;
};

// Runs each case on both paths and compares what they left.
void ExpectAgreement(std::span<const Case> cases) {
    // The case's item and description go into the trace, so a failure in the shared loop names the
    // row it came from.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        // Two worlds built alike, one for each path, so that what the first command leaves behind
        // cannot change what the second one starts from.
        World menuWorld(c.lines, c.negative, c.partition, c.zero);
        World macroWorld(c.lines, c.negative, c.partition, c.zero);
        menuWorld.answered.push_back("Forget values on lines?");
        menuWorld.answered.push_back("Treat all positive lines as +1, negative as -1?");
        // A marker that shows whether a command reported anything. It has to be set before either
        // command runs, and a case whose true result were -99 would look as if it had reported
        // nothing.
        menuWorld.s.ReportedConstants[0] = macroWorld.s.ReportedConstants[0] = -99;
        // Taken before the menu command, as the partition to compare with when deciding whether
        // the command did something.
        const Outcome before = menuWorld.Result();
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        // An empty `message` means an empty list, not a list holding one empty string, so a
        // command that should stay silent fails on any message.
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        // Ties the menu path to the expected text. Comparing the two outcomes alone would also
        // pass if both paths went wrong in the same way.
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menuWorld.s.ReportedConstants[0], macroWorld.s.ReportedConstants[0]);
        const bool reported = menuWorld.s.ReportedConstants[0] != -99;
        // Some commands report a number and others leave a new partition, so either sign counts as
        // a run. A command that reported nothing and returned the starting partition would count
        // as not run.
        EXPECT_EQ(reported || menu.partition != before.partition, c.runs);
    }
}

TEST(PartitionInfoDrift, EIIndicesMenuAndMacroAgree) {
    // "yes" to forgetting values pairs with the line ending in U, "no" with the one ending in W.
    // The world has six edges of value 2 inside the clusters and one of value 1 between them, so
    // by the usual (external - internal) / total the index is -5/7 unweighted and -11/13 weighted;
    // swapping the two variants would show.
    constexpr Case Cases[] = {
        {"unweighted", true, false, 6, false, "EIIndex1", "yes", "N 1 INFOEIINDEXU 1 1 (6)", "",
         true},
        {"weighted", true, false, 6, false, "EIIndex1", "no", "N 1 INFOEIINDEXW 1 1 (6)", "", true},
        {"a partition of another size", true, false, 5, false, "EIIndex1", "",
         "N 1 INFOEIINDEXU 1 1 (6)", EqualSize, false},
        {"no lines", false, false, 6, false, "EIIndex1", "", "N 1 INFOEIINDEXW 1 1 (6)", EqualSize,
         false},
        {"a negative line", true, true, 6, false, "EIIndex1", "", "N 1 INFOEIINDEXU 1 1 (6)",
         NegativeLines, false},
        {"signed, unweighted", true, true, 6, false, "SeignedEIIndices1", "yes",
         "N 1 SIGNEDINFOEIINDEXU 1 1 (6)", "", true},
        {"signed, weighted", true, true, 6, false, "SeignedEIIndices1", "no",
         "N 1 SIGNEDINFOEIINDEXW 1 1 (6)", "", true},
        {"signed, no lines", false, false, 6, false, "SeignedEIIndices1", "",
         "N 1 SIGNEDINFOEIINDEXU 1 1 (6)", EqualSize, false},
    };
    ExpectAgreement(Cases);
}

TEST(PartitionInfoDrift, ModularityMenuAndMacroAgree) {
    constexpr const char* AlphaRefusal =
        "Input Importance of Neg/Pos Modularity (Alpha) [0.00..1.00]";
    // The last two numbers of the line are the resolution and alpha. The plain item is answered
    // with a resolution only, so its line must repeat the alpha of the options, 0.5; the signed
    // form takes both, split by a tab. After a refused value the form needs a second answer, hence
    // "|<cancel>".
    constexpr Case Cases[] = {
        {"resolution 2, the Options window's alpha", true, false, 6, false, "Modularity1", "2",
         "N 1 INFOMODULARITY 1 1 2 0.5 (6)", "", true},
        {"a partition of another size", true, false, 5, false, "Modularity1", "",
         "N 1 INFOMODULARITY 1 1 2 0.5 (6)", EqualSize, false},
        {"no lines", false, false, 6, false, "Modularity1", "", "N 1 INFOMODULARITY 1 1 2 0.5 (6)",
         EqualSize, false},
        {"signed", true, true, 6, false, "SignedModularity1", "2\t0.25",
         "N 1 INFOMODULARITY 1 1 2 0.25 (6)", "", true},
        {"signed, alpha out of range", true, true, 6, false, "SignedModularity1", "2\t1.5|<cancel>",
         "N 1 INFOMODULARITY 1 1 2 1.5 (6)", AlphaRefusal, false},
    };
    ExpectAgreement(Cases);
}

// Each path as documented: the plain item refuses negative lines and the
// signed item words its need its own way; the form takes any resolution,
// while the line refuses one out of range. The items keep what they accept.
TEST(PartitionInfoDrift, ModularityItemsOwnChecks) {
    // The same signed network gives opposite results: the item stops with a message, the macro
    // line runs without one.
    World plain(true, true, 6);
    EXPECT_EQ(plain.Menu("Modularity1", "2").messages, std::vector<std::string>{NegativeLines});
    EXPECT_TRUE(World(true, true, 6).Macro("N 1 INFOMODULARITY 1 1 2 0.5 (6)").messages.empty());

    EXPECT_EQ(World(true, true, 5).Menu("SignedModularity1", "").messages,
              std::vector<std::string>{"Non-empty Network and Partition of equal size needed."});

    // 2000000000 lies above the line's upper bound of 1000000000, yet the form accepts it. The
    // resolution is kept as text with ten decimals, while alpha goes to the options with two, so
    // 0.333 becomes "0.33".
    World form(true, true, 6);
    EXPECT_TRUE(form.Menu("SignedModularity1", "2000000000\t0.333").messages.empty());
    EXPECT_EQ(form.f.Remembered.LouvainResolution, "2000000000.0000000000");
    EXPECT_EQ(form.s.Options.alpha, "0.33");
    EXPECT_EQ(World(true, true, 6).Macro("N 1 INFOMODULARITY 1 1 2000000000 0.5 (6)").messages,
              std::vector<std::string>{"Input Resolution Parameter [0.00..1000000000.00]"});
}

TEST(PartitionInfoDrift, ZelenyApproachMenuAndMacroAgree) {
    constexpr const char* KindRefusal = "Select type of optimization:\n  1: Optimize Sum of Morale "
                                        "Scores.\n  2: Optimize Minimum of Morale Scores.";
    // The four answers and the four bracketed numbers share one order: repetitions, minimum,
    // maximum, kind. The limits depend on the input: the minimum must lie in 1..6, the number of
    // vertices, and the maximum between the accepted minimum and 6, so 3 with 2 is refused with
    // [3..6]. With 7 and 7 the minimum is the one refused.
    constexpr Case Cases[] = {
        {"sum", true, true, 6, false, "OptimizeMoraleIndex1", "5\t1\t4\t1",
         "C 2 MORALE 1 1 [5 1 4 1] (6)", "", true},
        {"minimum", true, false, 6, false, "OptimizeMoraleIndex1", "3\t2\t4\t2",
         "C 2 MORALE 1 1 [3 2 4 2] (6)", "", true},
        {"a partition of another size", true, false, 5, false, "OptimizeMoraleIndex1", "",
         "C 2 MORALE 1 1 [5 1 4 1] (6)", EqualSize, false},
        {"a cluster 0", true, false, 6, true, "OptimizeMoraleIndex1", "",
         "C 2 MORALE 1 1 [5 1 4 1] (6)", "Value 0 in Partition not allowed.", false},
        {"no repetitions", true, false, 6, false, "OptimizeMoraleIndex1", "0\t1\t4\t1|<cancel>",
         "C 2 MORALE 1 1 [0 1 4 1] (6)", "Input number of repetitions.", false},
        {"minimum beyond the network", true, false, 6, false, "OptimizeMoraleIndex1",
         "5\t7\t7\t1|<cancel>", "C 2 MORALE 1 1 [5 7 7 1] (6)",
         "Input minimum number of vertices in clusters [1..6].", false},
        {"maximum below the minimum", true, false, 6, false, "OptimizeMoraleIndex1",
         "5\t3\t2\t1|<cancel>", "C 2 MORALE 1 1 [5 3 2 1] (6)",
         "Input maximum number of vertices in clusters [3..6].", false},
        {"kind 3", true, false, 6, false, "OptimizeMoraleIndex1", "5\t1\t4\t3|<cancel>",
         "C 2 MORALE 1 1 [5 1 4 3] (6)", KindRefusal, false},
    };
    ExpectAgreement(Cases);
}

// The dialog proposes what the last successful run accepted; Cancel keeps
// the values.
TEST(PartitionInfoDrift, ZelenyApproachKeepsTheAcceptedValues) {
    World w(true, false, 6);
    // Cancelled in a fresh world, so 1000 is the starting number of repetitions and must survive
    // the cancel.
    EXPECT_TRUE(w.Menu("OptimizeMoraleIndex1", "<cancel>").messages.empty());
    EXPECT_EQ(w.f.Remembered.MoraleRepetitions, 1000);
    w.Menu("OptimizeMoraleIndex1", "7\t1\t5\t2");
    EXPECT_EQ(w.f.Remembered.MoraleRepetitions, 7);
    EXPECT_EQ(w.f.Remembered.MoraleMinimum, 1);
    EXPECT_EQ(w.f.Remembered.MoraleMaximum, 5);
    EXPECT_EQ(w.f.Remembered.MoraleKind, 2);
    // After the run the partition field of the main window must show the label of the partition
    // that is now current.
    EXPECT_EQ(w.f.Clustering.Text, w.s.CurrentPartition->vsebina);
}

// Vector dissimilarities on the two triangles: vectors 1 and 2 of `sizes`
// (none for 0) and a cluster listing `listed`.
struct VectorWorld : World {
    // The base world gets no partition. Both vectors hold the squares 1, 4, 9, ..., so
    // neighbouring vertices differ by unequal amounts: 3 between vertices 1 and 2, 11 between 5
    // and 6. The loop fills the vector through `CurrentVector`, which relies on `NewVector` making
    // the new one current.
    VectorWorld(std::vector<vint> sizes, std::vector<vint> listed) : World(true, false, 0) {
        for (vint n : sizes) {
            NewVector(s, s.VectorList, s.CurrentVector, n);
            for (vint v = 1; v <= n; ++v)
                s.CurrentVector->p[static_cast<std::size_t>(v)] = static_cast<double>(v * v);
        }
        if (!listed.empty())
            Cluster(listed);
    }
};

TEST(PartitionInfoDrift, VectorDissimilaritiesMenuAndMacroAgree) {
    struct VectorCase {
        const char* what;
        std::vector<vint> sizes, listed;
        const char* item;
        const char* answer;
        const char* line;
        const char* message;
    };
    constexpr const char* Needed = "Network, Vector(s), and Cluster with Vector numbers needed.";
    // The bracket holds the measure, 7 to 10 here, and then 1 for a new network or 0 for changing
    // the present one. That flag pairs with "yes" or "no" on the menu path and with N 2 or N 1 at
    // the start of the line. The cluster's members are vector numbers, so {2} picks the second
    // vector alone.
    const VectorCase Cases[] = {
        {"Euclidean, new", {6, 6}, {1, 2}, "euclid", "yes", "N 2 DISSVEC 1 1 [7,1] (6)", ""},
        {"Manhattan, in place", {6, 6}, {2}, "Manhattan", "no", "N 1 DISSVEC 1 1 [8,0] (6)", ""},
        {"Canberra",
         {6},
         {1},
         "CanberrausingVectorsinCluster1",
         "yes",
         "N 2 DISSVEC 1 1 [9,1] (6)",
         ""},
        {"(1-Cosine)/2",
         {6, 6},
         {1, 2},
         "N1cos2usingVectorsinCluster1",
         "no",
         "N 1 DISSVEC 1 1 [10,0] (6)",
         ""},
        {"no vector", {}, {1}, "euclid", "", "N 2 DISSVEC 1 1 [7,1] (6)", Needed},
        {"vectors of another size",
         {6, 5},
         {1, 2},
         "euclid",
         "",
         "N 2 DISSVEC 1 1 [7,1] (6)",
         "All Vectors must be of the same dimension as Network."},
    };
    for (const VectorCase& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.what);
        VectorWorld menuWorld(c.sizes, c.listed), macroWorld(c.sizes, c.listed);
        // Both worlds start from a mode other than All; otherwise the checks below could not tell
        // a mode that was set from one left alone.
        macroWorld.s.DirectionMode = menuWorld.s.DirectionMode = InputMode;
        const Outcome menu = menuWorld.Menu(c.item, c.answer);
        const Outcome macro = macroWorld.Macro(c.line);
        const std::vector<std::string> want =
            *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
        EXPECT_EQ(menu.messages, want);
        EXPECT_EQ(menu, macro);
        // The items set the direction mode to All first; the line leaves it.
        EXPECT_EQ(menuWorld.s.DirectionMode, AllMode);
        // Checked for refused cases too: the item has changed the mode even when it ends in a
        // message.
        EXPECT_EQ(macroWorld.s.DirectionMode, InputMode);
        // A refused command makes no network, so the label shown in the network field is compared
        // only after a run.
        if (!*c.message) {
            EXPECT_EQ(menuWorld.f.Relations.Text, menuWorld.s.CurrentNetwork->vsebina);
        }
    }
    // A measure the vectors do not have: the line refuses it before the objects.
    EXPECT_EQ(VectorWorld({6}, {1}).Macro("N 2 DISSVEC 1 1 [6,1] (6)").messages,
              std::vector<std::string>{"Dissimilarity measure 6 not known."});
}

} // namespace
} // namespace vanzo
