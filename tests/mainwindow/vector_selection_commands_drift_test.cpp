// The menu items and the macro lines of the commands on the network with
// two vectors or a cluster, of R-Enumeration, of the canonical partition and
// of the commands on a partition with a selection of its clusters, side by
// side on the same states: the same messages and the same objects.
#include "core/report/report_window.h"
#include "mainwindow/command_drift_world.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// What the drift world's outcome leaves out: the vectors, the current
// permutation, the direction and the Report.
struct VectorSelectionObjects {
    std::vector<std::string> vectors;
    std::string permutation;
    int networks = 0;
    int direction = 0;
    std::vector<std::string> report;
    bool operator==(const VectorSelectionObjects&) const = default;
};

// Network 1 of 6 vertices: arcs 1 -> 2 -> 3 -> 4, 2 -> 5, 5 -> 6.
struct VectorSelectionWorld : drift::World {
    VectorSelectionWorld() {
        s.Report = &report;
        answered.push_back("Use weighted average?");
        answered.push_back("0 legal cluster number?");
        for (const auto& [u, v, value] :
             {std::tuple{1, 2, 1.0}, {2, 3, 2.0}, {3, 4, 1.0}, {2, 5, 3.0}, {5, 6, 1.0}})
            Arc(u, v, value);
    }
    vec& Vector(std::vector<double> values) {
        NewVector(s, s.VectorList, s.CurrentVector, static_cast<vint>(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentVector->p[i + 1] = values[i];
        s.CurrentVector->vsebina = std::to_string(s.CurrentVector->oznaka_tabele) + ". x";
        return *s.CurrentVector;
    }
    // The second vector selector shows this vector.
    void Second(const vec& v) {
        f.Drugivekt.Visible = true;
        f.Drugivekt.Text = v.vsebina;
    }
    void Permutation(std::vector<vint> values) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation,
                            static_cast<vint>(values.size()), false);
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPermutation->p[i + 1] = values[i];
    }
    void PartitionOf(std::vector<vint> values) {
        Partition(static_cast<vint>(values.size()), 0);
        for (std::size_t i = 0; i < values.size(); ++i)
            s.CurrentPartition->p[i + 1] = values[i];
    }
    VectorSelectionObjects Made() const {
        VectorSelectionObjects o;
        for (const vec* v = s.VectorList; v != nullptr; v = v->nasl)
            o.vectors.push_back(v->vsebina);
        if (const clu1* p = s.CurrentPermutation) {
            o.permutation = p->vsebina + ":";
            for (vint v = 1; v <= p->dimen; ++v)
                o.permutation += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
        }
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            ++o.networks;
        o.direction = s.DirectionMode;
        o.report = report.Lines();
        return o;
    }
    TForm4 report{s};
};

enum class VectorSelectionGiven {
    Vectors,        // vectors 1 and 2 of 6 values, the second selected
    SecondShort,    // vector 2 of 5 values, selected
    FirstShort,     // vector 1 of 5 values, vector 2 of 6 selected
    Cluster,        // a vector of 6 values and the cluster {2, 5}
    EmptyCluster,   // a vector of 6 values and an empty cluster
    ClusterBeyond,  // a vector of 6 values and the cluster {2, 9}
    ShortVector,    // a vector of 5 values and the cluster {2, 5}
    Permutation,    // the permutation 6 .. 1
    BadPermutation, // 1 1 3 4 5 6
    ShortPermutation,
    Partition,      // the partition 1 2 1 2 0 3 and VertexIDs 11 .. 16
    ShortVertexIds, // the same partition and VertexIDs 11 .. 15
    NoPartition,
};

void Prepare(VectorSelectionWorld& w, VectorSelectionGiven given) {
    switch (given) {
    case VectorSelectionGiven::Vectors:
    case VectorSelectionGiven::SecondShort:
    case VectorSelectionGiven::FirstShort: {
        w.Vector(given == VectorSelectionGiven::FirstShort ? std::vector<double>{1, 2, 3, 4, 5}
                                                           : std::vector<double>{1, 2, 3, 4, 5, 6});
        const vec& second = w.Vector(given == VectorSelectionGiven::SecondShort
                                         ? std::vector<double>{2, 1, 2, 1, 2}
                                         : std::vector<double>{2, 1, 2, 1, 2, 1});
        w.s.CurrentVector = w.s.VectorList;
        w.Second(second);
        break;
    }
    case VectorSelectionGiven::Cluster:
    case VectorSelectionGiven::EmptyCluster:
    case VectorSelectionGiven::ClusterBeyond:
    case VectorSelectionGiven::ShortVector:
        w.Vector(given == VectorSelectionGiven::ShortVector
                     ? std::vector<double>{1, 0, 2, 0, 1}
                     : std::vector<double>{1, 0, 2, 0, 1, 3});
        w.Cluster(given == VectorSelectionGiven::EmptyCluster    ? std::vector<vint>{}
                  : given == VectorSelectionGiven::ClusterBeyond ? std::vector<vint>{2, 9}
                                                                 : std::vector<vint>{2, 5});
        break;
    case VectorSelectionGiven::Permutation:
        w.Permutation({6, 5, 4, 3, 2, 1});
        break;
    case VectorSelectionGiven::BadPermutation:
        w.Permutation({1, 1, 3, 4, 5, 6});
        break;
    case VectorSelectionGiven::ShortPermutation:
        w.Permutation({5, 4, 3, 2, 1});
        break;
    case VectorSelectionGiven::Partition:
    case VectorSelectionGiven::ShortVertexIds:
        w.Permutation(given == VectorSelectionGiven::Partition
                          ? std::vector<vint>{11, 12, 13, 14, 15, 16}
                          : std::vector<vint>{11, 12, 13, 14, 15});
        w.PartitionOf({1, 2, 1, 2, 0, 3});
        break;
    case VectorSelectionGiven::NoPartition:
        break;
    }
}

struct VectorSelectionCase {
    const char* item;
    std::vector<std::string> answers; // the menu's dialogs in turn
    const char* line;                 // "": the menu item only
    VectorSelectionGiven given;
    const char* menuMessage; // "" when the item runs or ends without a word
    const char* lineMessage; // "" when the line runs
};

TEST(VectorSelectionCommandsDrift, MenuAndMacroAgree) {
    const char* const noCluster = "Network, Vector (of equal size) and nonempty Cluster needed.";
    const char* const twoVectors = "Network and (two) Vector(s) of equal size needed.";
    const char* const noPermutation = "Network and Permutation of equal size needed.";
    const char* const invalid = "This is not a valid Permutation.";
    const VectorSelectionCase cases[] = {
        {"DiffusionPartition1", {}, "C 1 DIFFUS 1 1 1 (6)", VectorSelectionGiven::Cluster, "", ""},
        {"DiffusionPartition1",
         {},
         "C 1 DIFFUS 1 1 1 (6)",
         VectorSelectionGiven::EmptyCluster,
         noCluster,
         noCluster},
        {"DiffusionPartition1",
         {},
         "C 1 DIFFUS 1 1 1 (6)",
         VectorSelectionGiven::ShortVector,
         noCluster,
         noCluster},
        {"DiffusionPartition1",
         {},
         "C 1 DIFFUS 1 1 1 (6)",
         VectorSelectionGiven::ClusterBeyond,
         "Value in Cluster: 9 larger than dimension of Network.",
         "Value in Cluster: 9 larger than dimension of Network."},
        {"Assortativity2", {}, "V 1 ASSORTVEC 1 1 2 (6)", VectorSelectionGiven::Vectors, "", ""},
        {"Assortativity2",
         {},
         "V 1 ASSORTVEC 1 1 1 (6)",
         VectorSelectionGiven::FirstShort,
         twoVectors,
         twoVectors},
        {"Add4", {}, "N 2 NETVECT 1 1 2 1 1 (6)", VectorSelectionGiven::Vectors, "", ""},
        {"Divide1", {}, "N 2 NETVECT 1 1 2 4 1 (6)", VectorSelectionGiven::Vectors, "", ""},
        {"Initial1", {}, "N 2 NETVECT 1 1 2 7 1 (6)", VectorSelectionGiven::Vectors, "", ""},
        {"erminal1",
         {},
         "N 2 NETVECT 1 1 2 8 1 (6)",
         VectorSelectionGiven::SecondShort,
         "",
         twoVectors},
        {"Max12",
         {},
         "N 2 NETVECT 1 1 2 6 1 (6)",
         VectorSelectionGiven::FirstShort,
         twoVectors,
         twoVectors},
        {"Negopy1",
         {"7", "yes"},
         "P 2 RENUMW 1 1 7 (6)",
         VectorSelectionGiven::Permutation,
         "",
         ""},
        {"Negopy1",
         {"<ok>", "no"},
         "P 2 RENUM 1 1 50 (6)",
         VectorSelectionGiven::Permutation,
         "",
         ""},
        {"Negopy1",
         {},
         "P 2 RENUM 1 1 50 (6)",
         VectorSelectionGiven::BadPermutation,
         invalid,
         invalid},
        {"Negopy1",
         {},
         "P 2 RENUMW 1 1 50 (6)",
         VectorSelectionGiven::ShortPermutation,
         noPermutation,
         noPermutation},
        {"Binarize1", {"2-3"}, "C 2 BIN 1 [2-3] (6)", VectorSelectionGiven::Partition, "", ""},
        {"Binarize1", {"<ok>"}, "C 2 BIN 1 [1-*] (6)", VectorSelectionGiven::Partition, "", ""},
        {"Binarize1", {}, "", VectorSelectionGiven::NoPartition, "", ""},
        {"asd1", {"yes"}, "C 2 CAN 1 [0] (6)", VectorSelectionGiven::Partition, "", ""},
        {"asd1", {"no"}, "C 2 CAN 1 [1] (6)", VectorSelectionGiven::Partition, "", ""},
        {"asd1", {}, "", VectorSelectionGiven::NoPartition, "", ""},
        {"ExtractSubclusteraccordingtoPartition1",
         {"2"},
         "P 2 PERADJMOX 1 1 [2] (2)",
         VectorSelectionGiven::Partition,
         "",
         ""},
        // Only the item tests the sizes; the line takes the vertices both have.
        {"ExtractSubclusteraccordingtoPartition1",
         {},
         "P 2 PERADJMOX 1 1 [2] (2)",
         VectorSelectionGiven::ShortVertexIds,
         "Partition and VertexID of equal size needed.",
         ""},
        {"ExtractSubclusteraccordingtoPartition1",
         {},
         "",
         VectorSelectionGiven::NoPartition,
         "Partition and VertexID of equal size needed.",
         ""},
    };
    for (const VectorSelectionCase& k : cases) {
        SCOPED_TRACE(std::string(k.item) + ": " + k.line);
        VectorSelectionWorld menuWorld, macroWorld;
        Prepare(menuWorld, k.given);
        Prepare(macroWorld, k.given);
        const VectorSelectionObjects before = menuWorld.Made();
        const drift::Outcome menu = menuWorld.Menu(k.item, [&k] {
            std::string joined;
            for (const std::string& a : k.answers)
                joined += (joined.empty() ? "" : "|") + a;
            return joined;
        }());
        EXPECT_EQ(menu.messages, (*k.menuMessage ? std::vector<std::string>{k.menuMessage}
                                                 : std::vector<std::string>{}));
        if (*k.line == '\0') {
            EXPECT_EQ(menuWorld.Made(), before);
            continue;
        }
        const drift::Outcome macro = macroWorld.Macro(k.line);
        EXPECT_EQ(macro.messages, (*k.lineMessage ? std::vector<std::string>{k.lineMessage}
                                                  : std::vector<std::string>{}));
        if (*k.menuMessage || *k.lineMessage) {
            // A refusal makes nothing; where only one path refuses, the
            // other runs.
            EXPECT_EQ(*k.menuMessage ? menuWorld.Made() : macroWorld.Made(), before);
            continue;
        }
        // A line leaves the vector it named last current.
        EXPECT_EQ(menu.network, macro.network);
        EXPECT_EQ(menu.lines, macro.lines);
        EXPECT_EQ(menu.partition, macro.partition);
        EXPECT_EQ(menuWorld.Made(), macroWorld.Made());
        EXPECT_NE(macroWorld.Made(), before);
    }
}

// The member beyond the network is named in a plain message box on both
// paths; the other refusals are warnings.
TEST(VectorSelectionCommandsDrift, ClusterBeyondTheNetworkIsAPlainMessage) {
    VectorSelectionWorld menuWorld, macroWorld;
    Prepare(menuWorld, VectorSelectionGiven::ClusterBeyond);
    Prepare(macroWorld, VectorSelectionGiven::ClusterBeyond);
    menuWorld.Menu("DiffusionPartition1");
    macroWorld.Macro("C 1 DIFFUS 1 1 1 (6)");
    for (const VectorSelectionWorld* w : {&menuWorld, &macroWorld}) {
        ASSERT_EQ(w->d.Records().size(), 1u);
        EXPECT_EQ(w->d.Records()[0].icon, MessageKind::Plain);
        EXPECT_EQ(w->s.PartitionList, nullptr);
    }
}

// The item takes the first vector for both ends when the second selector's
// vector has another dimension; a line naming such a pair fails without a
// word, and one naming the same vector twice runs.
TEST(VectorSelectionCommandsDrift, SecondVectorOfAnotherDimension) {
    VectorSelectionWorld menuWorld, macroWorld, sameWorld;
    for (VectorSelectionWorld* w : {&menuWorld, &macroWorld, &sameWorld})
        Prepare(*w, VectorSelectionGiven::SecondShort);
    const drift::Outcome menu = menuWorld.Menu("Assortativity2");
    EXPECT_TRUE(menu.messages.empty());
    const drift::Outcome same = sameWorld.Macro("V 1 ASSORTVEC 1 1 1 (6)");
    EXPECT_TRUE(same.messages.empty());
    EXPECT_EQ(menuWorld.report.Lines(), sameWorld.report.Lines());
    EXPECT_FALSE(menuWorld.report.Lines().empty());
    const std::vector<std::string> empty = macroWorld.report.Lines();
    EXPECT_FALSE(
        DispatchMacroLine(macroWorld.ctx, CommandRowsOfKind('V'), "V 1 ASSORTVEC 1 1 2 (6)", {}));
    EXPECT_TRUE(macroWorld.d.Records().empty());
    EXPECT_EQ(macroWorld.report.Lines(), empty);
}

// R-Enumeration: Cancel of the steps ends before the direction changes and
// asks nothing more; a run reads all lines (direction 2) on both paths.
TEST(VectorSelectionCommandsDrift, REnumerationCancelledAndDirection) {
    VectorSelectionWorld w;
    Prepare(w, VectorSelectionGiven::Permutation);
    w.s.DirectionMode = 1;
    w.Menu("Negopy1", "<cancel>");
    EXPECT_EQ(w.s.DirectionMode, 1);
    EXPECT_EQ(w.d.Records().size(), 1u);
    EXPECT_EQ(w.d.Records()[0].caption, "R-Enumeration");
    EXPECT_EQ(w.d.Records()[0].text, "Maximum number of steps");
    EXPECT_EQ(w.s.PermutationList->nasl, nullptr);
    VectorSelectionWorld m;
    Prepare(m, VectorSelectionGiven::Permutation);
    m.s.DirectionMode = 1;
    m.Macro("P 2 RENUM 1 1 50 (6)");
    EXPECT_EQ(m.s.DirectionMode, 2);
}

// While a macro is played a selection holding "?" is asked again, proposing
// the line's text; the answer makes what the menu item makes with it, and
// Cancel makes nothing. A selection without "?" asks nothing.
TEST(VectorSelectionCommandsDrift, PlayedSelectionAskedAgain) {
    struct Played {
        const char* line;
        const char* item; // "": the line's command has no item
        const char* sameLine;
    };
    const Played cases[] = {
        {"C 2 BIN 1 [?] (6)", "Binarize1", "C 2 BIN 1 [1,3] (6)"},
        {"P 2 PERADJMOX 1 1 [?] (2)", "ExtractSubclusteraccordingtoPartition1",
         "P 2 PERADJMOX 1 1 [1,3] (2)"},
        {"P 2 MKPERMOX 1 [?] (2)", "", "P 2 MKPERMOX 1 [1,3] (2)"},
    };
    for (const Played& k : cases) {
        SCOPED_TRACE(k.line);
        VectorSelectionWorld played, cancelled, plain, menuWorld, fresh;
        for (VectorSelectionWorld* w : {&played, &cancelled, &plain, &menuWorld, &fresh})
            Prepare(*w, VectorSelectionGiven::Partition);
        played.s.MacroMode = cancelled.s.MacroMode = plain.s.MacroMode = true;
        played.d.AddAnswer("1 3");
        const drift::Outcome asked = played.Macro(k.line);
        ASSERT_EQ(played.d.Records().size(), 1u);
        EXPECT_EQ(played.d.Records()[0].caption, "Select clusters");
        EXPECT_EQ(played.d.Records()[0].answer, "1 3");
        const drift::Outcome same = plain.Macro(k.sameLine);
        EXPECT_TRUE(plain.d.Records().empty());
        EXPECT_EQ(asked, same);
        EXPECT_EQ(played.Made(), plain.Made());
        EXPECT_TRUE(asked != fresh.Result() || played.Made() != fresh.Made());
        if (*k.item) {
            const drift::Outcome menu = menuWorld.Menu(k.item, "1 3");
            EXPECT_EQ(menu, asked);
            EXPECT_EQ(menuWorld.Made(), played.Made());
        }
        cancelled.d.AddAnswer("<cancel>");
        const drift::Outcome none = cancelled.Macro(k.line);
        EXPECT_TRUE(none.messages.empty());
        EXPECT_EQ(none, fresh.Result());
        EXPECT_EQ(cancelled.Made(), fresh.Made());
    }
}

} // namespace
} // namespace vanzo
