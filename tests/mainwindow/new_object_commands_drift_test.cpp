// The new partitions and permutations of an asked dimension and the
// comparison of two partitions, from their menu items and from their macro
// lines on the same states: the same messages and the same objects.
#include "core/base/edition.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "mainwindow/command_drift_world.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

using drift::Outcome;
using drift::World;

std::vector<std::string> NewObjectOnly(const std::string& message) {
    return message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message};
}

std::string NewObjectTop() {
    return IntToString(Infinity - 2);
}

// The current permutation's values, which the worlds' outcome leaves out.
std::vector<vint> PermutationOf(const World& w) {
    std::vector<vint> values;
    if (const clu1* p = w.s.CurrentPermutation)
        for (vint v = 1; v <= p->dimen; ++v)
            values.push_back(p->p[static_cast<std::size_t>(v)]);
    return values;
}

// A dialog's refusal comes back with the typed values; the cases then
// cancel it. Both worlds draw from generators seeded alike.
TEST(NewObjectCommandsDrift, MenuAndMacroAgree) {
    struct Case {
        const char* item;
        std::string answers; // the menu's, "|" between two dialogs
        std::string line;
        vint network;        // its vertices; 0: no network
        std::string message; // both paths'
    };
    const std::string dimension = "Input Dimension of Partition [1.." + NewObjectTop() + "].";
    const std::string beyond = IntToString(Infinity - 1);
    const Case Cases[] = {
        // No network: the typed size; a network: its own, "N" on the line.
        {"CreateIdentityPartition1", "5", "C 1 IDPART (5)", 0, ""},
        {"CreateIdentityPartition1", "<ok>", "C 1 IDPART N", 7, ""},
        {"CreateNullPartition1", "4\t3", "C 1 CONSTANTC 3 (4)", 0, ""},
        {"CreateNullPartition1", "<ok>", "C 1 CONSTANTC 0 N", 6, ""},
        // Out of range: below 1, beyond the dimension, beyond the edition.
        {"CreateNullPartition1", "0\t3|<cancel>", "C 1 CONSTANTC 3 (0)", 0, dimension},
        {"CreateNullPartition1", "3\t" + beyond + "|<cancel>", "C 1 CONSTANTC " + beyond + " (3)",
         0, "Input Constant [0.." + NewObjectTop() + "]."},
        {"N1Mode3", "5\t2", "C 1 RANDOMC 2 (5)", 0, ""},
        {"N1Mode3", "5\t6|<cancel>", "C 1 RANDOMC 6 (5)", 0, "Input Number of clusters [1..5]."},
        {"N1Mode3", "5\t0|<cancel>", "C 1 RANDOMC 0 (5)", 0, "Input Number of clusters [1..5]."},
        {"N1Mode3", "0\t1|<cancel>", "C 1 RANDOMC 1 (0)", 0, dimension},
        {"N2Mode7", "3\t2\t4\t3", "C 1 RANDOMC2M 3 4 2 3", 0, ""},
        {"N2Mode7", "3\t4\t4\t3|<cancel>", "C 1 RANDOMC2M 3 4 4 3", 0,
         "Input Number of Row Clusters [1..3]."},
        {"N2Mode7", "3\t2\t4\t5|<cancel>", "C 1 RANDOMC2M 3 4 2 5", 0,
         "Input Number of Col Clusters [1..4]."},
        {"N2Mode7", "3\t2\t0\t1|<cancel>", "C 1 RANDOMC2M 3 0 2 1", 0,
         "Input Number of Vertices in the Second Mode [1.." + NewObjectTop() + "]."},
        // A cancelled dialog makes nothing.
        {"N1Mode3", "<cancel>", "", 0, ""},
        {"N1Mode4", "6", "P 1 RNDP (6)", 0, ""},
        {"N1Mode4", "<ok>", "P 1 RNDP N", 5, ""},
        // The first mode of a 2-mode permutation: 1 to the dimension less 1.
        {"Random2Mode1", "6\t2", "P 1 RNDP2M [2] (6)", 0, ""},
        {"Random2Mode1", "6\t6|<cancel>", "P 1 RNDP2M [6] (6)", 0,
         "Input Number of Vertices in the First Mode [1..5]."},
        {"Random2Mode1", "0\t1|<cancel>", "P 1 RNDP2M [1] (0)", 0,
         "Input Dimension of Permutation [1.." + NewObjectTop() + "]."},
        // The identity permutation: its own box asks the dimension only, the
        // VertexIDs' form the first value too, up to where the last value
        // is still an ordinary one.
        {"Identity1", "5", "P 1 IDPERM 1 (5)", 0, ""},
        {"Identity1", "<ok>", "P 1 IDPERM 1 N", 6, ""},
        {"Identity1", "<cancel>", "", 0, ""},
        {"DefaultVertexID1", "4\t3", "P 1 IDPERM 3 (4)", 0, ""},
        {"DefaultVertexID1", "0\t1|<cancel>", "P 1 IDPERM 1 (0)", 0, dimension},
        {"DefaultVertexID1", "4\t0|<cancel>", "P 1 IDPERM 0 (4)", 0,
         "Input first VertexID [1.." + NewObjectTop() + "]."},
        {"DefaultVertexID1", "4\t" + NewObjectTop() + "|<cancel>",
         "P 1 IDPERM " + NewObjectTop() + " (4)", 0,
         "Input first VertexID [1.." + IntToString(Infinity - 2 - 3) + "]."},
        {"DefaultVertexID1", "<cancel>", "", 0, ""},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + " / " + c.line);
        World menuWorld(c.network), macroWorld(c.network);
        for (World* w : {&menuWorld, &macroWorld})
            w->f.Rng.FixClockSeeds(3);
        const Outcome menu = menuWorld.Menu(c.item, c.answers);
        EXPECT_EQ(menu.messages, NewObjectOnly(c.message));
        if (c.line.empty()) {
            EXPECT_TRUE(menu.partition.empty());
            continue;
        }
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(PermutationOf(menuWorld), PermutationOf(macroWorld));
        const bool made = !menu.partition.empty() || menuWorld.s.CurrentPermutation != nullptr;
        EXPECT_EQ(made, c.message.empty());
    }
}

// A played macro cancelled in its question makes nothing, as the menu's
// cancelled dialog; a dimension named by its letter is not asked.
TEST(NewObjectCommandsDrift, PlayedLinesAskAsTheMenuDoes) {
    World menuWorld(0), macroWorld(0);
    macroWorld.s.MacroMode = true;
    macroWorld.d.AddAnswer("<cancel>");
    EXPECT_EQ(menuWorld.Menu("CreateIdentityPartition1", "<cancel>"),
              macroWorld.Macro("C 1 IDPART (5)"));
    EXPECT_EQ(macroWorld.s.PartitionList, nullptr);
    World played(4);
    played.s.MacroMode = true;
    const Outcome byLetter = played.Macro("C 1 IDPART N");
    EXPECT_TRUE(played.d.Records().empty());
    EXPECT_EQ(byLetter, World(4).Menu("CreateIdentityPartition1", "<ok>"));
}

// Cramer's V and Spearman: two different partitions of one dimension. The
// menu and the line word the refusal each in its own way.
TEST(NewObjectCommandsDrift, ComparisonsNeedTwoPartitionsOfOneSize) {
    struct Case {
        const char* item;
        const char* line;
        vint secondSize; // 0: no second partition
        const char* menuMessage;
        const char* lineMessage;
    };
    const Case Cases[] = {
        {"CramersV1", "C 1 INFO2CLU1 1 2", 4, "", ""},
        {"SpearmanRank1", "C 1 INFO2CLU2 1 2", 4, "", ""},
        {"CramersV1", "C 1 INFO2CLU1 1 2", 5,
         "Select two different partitions of same dimensions first!",
         "Partitions must be of same dimensions!"},
        {"SpearmanRank1", "C 1 INFO2CLU2 1 1", 0,
         "Select two different partitions of same dimensions first!",
         "Partitions must be of same dimensions!"},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld(0), macroWorld(0);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->Partition(4, 2);
            if (c.secondSize > 0) {
                w->Partition(c.secondSize, 1);
                w->s.CurrentPartition->vsebina = "2. Second";
                w->f.Drugipart.Visible = true;
                w->f.Drugipart.Text = "2. Second";
                w->s.CurrentPartition = w->s.PartitionList;
            }
        }
        const Outcome menu = menuWorld.Menu(c.item);
        const Outcome macro = macroWorld.Macro(c.line);
        EXPECT_EQ(menu.messages, NewObjectOnly(c.menuMessage));
        EXPECT_EQ(macro.messages, NewObjectOnly(c.lineMessage));
    }
}

// Fuse Clusters: the form's list (blanks made commas) is the line's
// selection; a blank list and a number out of range are refused in the
// form, the number on the line as well.
TEST(NewObjectCommandsDrift, FuseClustersAgrees) {
    struct Case {
        std::string answers;
        std::string line;
        std::string message;
    };
    const std::string beyond = IntToString(Infinity - 1);
    const Case Cases[] = {
        {"1 2\t5", "C 2 FUSECL 1 5 [1,2] (4)", ""},
        {"2\t0", "C 2 FUSECL 1 0 [2] (4)", ""},
        {"1\t" + beyond + "|<cancel>", "C 2 FUSECL 1 " + beyond + " [1] (4)",
         "Input New Cluster Number [0.." + NewObjectTop() + "]."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld(0), macroWorld(0);
        for (World* w : {&menuWorld, &macroWorld})
            w->Partition(4, 2);
        const Outcome menu = menuWorld.Menu("FuseClusters1", c.answers);
        EXPECT_EQ(menu.messages, NewObjectOnly(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
    }
    World blank(0);
    blank.Partition(4, 2);
    EXPECT_EQ(blank.Menu("FuseClusters1", " \t3|<cancel>").messages,
              NewObjectOnly("Select Clusters to Fuse."));
    EXPECT_EQ(blank.s.PartitionList->nasl, nullptr);
}

// Expand VertexIDs to Partition and the cluster's Make Partition: the same
// partition of the asked dimension.
TEST(NewObjectCommandsDrift, PartitionsFromVertexIdsAndClustersAgree) {
    World menuWorld(0), macroWorld(0);
    for (World* w : {&menuWorld, &macroWorld})
        w->Cluster({2, 3});
    EXPECT_EQ(menuWorld.Menu("MakePartition1", "4"), macroWorld.Macro("C 1 MPAR 1 4"));
    EXPECT_NE(menuWorld.s.CurrentPartition, nullptr);
    // The line refuses a dimension out of range; the menu's box asks again.
    World refused(0);
    refused.Cluster({1});
    EXPECT_EQ(refused.Macro("C 1 MPAR 1 0").messages,
              NewObjectOnly("Input Dimension of Partition [1.." + NewObjectTop() + "]."));
    EXPECT_EQ(refused.s.PartitionList, nullptr);
}

// Into Given Number of Clusters: the permutation cut into 1 to its
// dimension of clusters; the line refuses a number beyond it, the menu's box
// asks again.
TEST(NewObjectCommandsDrift, PartitionFromPermutationAgrees) {
    World menuWorld(0), macroWorld(0), refused(0);
    for (World* w : {&menuWorld, &macroWorld, &refused})
        w->Macro("P 1 IDPERM 1 (4)");
    EXPECT_EQ(menuWorld.Menu("IntoGivenNumberofClusters1", "2"),
              macroWorld.Macro("C 1 MAKEPERMPAR 1 2"));
    EXPECT_NE(menuWorld.s.CurrentPartition, nullptr);
    EXPECT_EQ(refused.Macro("C 1 MAKEPERMPAR 1 5").messages,
              NewObjectOnly("Input Number of Clusters [1..4]."));
    EXPECT_EQ(refused.s.PartitionList, nullptr);
}

// Network * Vector: a vector of the network's size (of its second mode's
// for a 2-mode network); the menu asks the repetitions of a 1-mode network.
TEST(NewObjectCommandsDrift, NetworkTimesVectorAgrees) {
    struct Case {
        vint vectorSize;
        bool twoMode;
        const char* answers;
        const char* line;
        const char* message;
    };
    const Case Cases[] = {
        {4, false, "2", "V 2 NETVEC 1 1 2", ""},
        {2, true, "", "V 2 NETVEC 1 1 1", ""},
        {3, false, "", "V 2 NETVEC 1 1 2", "Network and compatible Vector needed."},
        {4, true, "", "V 2 NETVEC 1 1 1", "Network and compatible Vector needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld(4), macroWorld(4);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->Arc(1, 3, 2);
            w->Arc(2, 4);
            if (c.twoMode)
                w->s.CurrentNetwork->dimen2 = 2;
            NewVector(w->s, w->s.VectorList, w->s.CurrentVector, c.vectorSize);
            for (vint v = 1; v <= c.vectorSize; ++v)
                w->s.CurrentVector->p[static_cast<std::size_t>(v)] = static_cast<double>(v);
        }
        const Outcome menu = menuWorld.Menu("NetworkVector1", c.answers);
        EXPECT_EQ(menu.messages, NewObjectOnly(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.VectorList->nasl != nullptr, *c.message == 0);
    }
    // Without a network the menu refuses in the same words.
    World none(0);
    EXPECT_EQ(none.Menu("NetworkVector1").messages,
              NewObjectOnly("Network and compatible Vector needed."));
}

// Put Loops as Arcs and as Edges: a vector of the network's size gives the
// loops, into a new network (small) or the current one.
TEST(NewObjectCommandsDrift, PutLoopsAgrees) {
    struct Case {
        const char* item;
        vint vectorSize;
        const char* line;
        const char* message;
    };
    const Case Cases[] = {
        {"asArcs1", 4, "N 2 PUTLOOPSA 1 1 1 (4)", ""},
        {"asEdges1", 4, "N 2 PUTLOOPSE 1 1 1 (4)", ""},
        {"asEdges1", 3, "N 2 PUTLOOPSE 1 1 1 (4)", "Network and Vector of equal size needed."},
    };
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.line);
        World menuWorld(4), macroWorld(4);
        for (World* w : {&menuWorld, &macroWorld}) {
            w->Arc(1, 2);
            NewVector(w->s, w->s.VectorList, w->s.CurrentVector, c.vectorSize);
            for (vint v = 1; v <= c.vectorSize; ++v)
                w->s.CurrentVector->p[static_cast<std::size_t>(v)] = v == 2 ? 0 : v;
        }
        const Outcome menu = menuWorld.Menu(c.item);
        EXPECT_EQ(menu.messages, NewObjectOnly(c.message));
        EXPECT_EQ(menu, macroWorld.Macro(c.line));
        EXPECT_EQ(menuWorld.s.NetworkList->nasl != nullptr, *c.message == 0);
    }
    World none(0);
    EXPECT_EQ(none.Menu("asArcs1").messages,
              NewObjectOnly("Network and Vector of equal size needed."));
}

} // namespace
} // namespace vanzo
