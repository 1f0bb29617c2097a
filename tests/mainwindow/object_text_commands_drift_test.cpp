// The vector commands that ask a dimension or a cell, the edits of one value
// and the renames beside their macro lines: the same words, the same objects
// and the same log line from the same objects. Where the Parts give each
// path its own behaviour, the row says what each shows.
#include "command_drift_world.h"
#include "temp_folder.h"

#include "core/frame/command_frame.h"
#include "core/model/hierarchy_nodes.h"
#include "objects/cluster_window.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/hierarchy_window.h"
#include "objects/partition_window.h"
#include "objects/permutation_window.h"
#include "objects/vector_object.h"
#include "objects/vector_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

enum class ObjectTextGiven { Nothing, Objects, EmptyObjects };

struct TextOutcome {
    drift::Outcome shared;
    std::string permutation;
    std::string cluster;
    std::string hierarchy;
    std::vector<std::string> log;
    bool operator==(const TextOutcome&) const = default;
};

class ObjectTextCommandsDrift : public TempFolderTest {
public:
    // Partition 1 {1, 2, 2}, permutation 1 {2, 3, 1} and vector 1 {1, 4, 2},
    // or the three of dimension 0; the program's frame logs and warns.
    static void Give(drift::World& w, ObjectTextGiven given) {
        Session& s = w.s;
        InstallFrameHooks(s);
        if (given == ObjectTextGiven::Nothing)
            return;
        const bool empty = given == ObjectTextGiven::EmptyObjects;
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, empty ? 0 : 3, true);
        s.CurrentPartition->vsebina = "1. Given (" + std::string(empty ? "0" : "3") + ")";
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, empty ? 0 : 3, false);
        s.CurrentPermutation->vsebina = "1. Order (" + std::string(empty ? "0" : "3") + ")";
        NewVector(s, s.VectorList, s.CurrentVector, empty ? 0 : 3);
        s.CurrentVector->vsebina = "1. Values (" + std::string(empty ? "0" : "3") + ")";
        w.Cluster(empty ? std::vector<vint>{} : std::vector<vint>{3, 1});
        s.CurrentCluster->vsebina = "1. Members (" + std::string(empty ? "0" : "2") + ")";
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        s.CurrentHierarchy->vsebina = "1. Tree (0)";
        if (!empty) {
            // A node "c" of vertices 2 and 3 below the root.
            hier& h = *s.CurrentHierarchy;
            h.dimen = 3;
            AppendToRing(h.k->cluster, 1);
            vozel* node = AddChildNode(h.k, "c", "", 2, 1, NodeClose, 0);
            AppendToRing(node->cluster, 2);
            AppendToRing(node->cluster, 3);
        }
        if (!empty) {
            s.CurrentPartition->p = {0, 1, 2, 2};
            s.CurrentPermutation->p = {0, 2, 3, 1};
            s.CurrentVector->p = {0, 1, 4, 2};
        }
    }

    TextOutcome Result(drift::World& w) {
        TextOutcome o;
        o.shared = w.Result();
        if (const clu1* p = w.s.CurrentPermutation) {
            o.permutation = p->vsebina + ":";
            for (vint v = 1; v <= p->dimen; ++v)
                o.permutation += " " + std::to_string(p->p[static_cast<std::size_t>(v)]);
        }
        if (const skupina* c = w.s.CurrentCluster)
            o.cluster = c->vsebina;
        if (const hier* h = w.s.CurrentHierarchy)
            o.hierarchy = h->vsebina;
        o.log = drift::LoggedLines(Read(w.s.LogFileName));
        return o;
    }

    // Two worlds given alike, with their own logs.
    void Worlds(drift::World& menu, drift::World& macro, ObjectTextGiven given) {
        menu.s.LogFileName = Root() + "/menu" + std::to_string(run_) + ".log";
        macro.s.LogFileName = Root() + "/macro" + std::to_string(run_++) + ".log";
        Give(menu, given);
        Give(macro, given);
    }

    int run_ = 0;
};

struct ObjectTextCase {
    const char* item;
    const char* answers; // to the item's dialogs, "|" between two
    const char* line;
    const char* lineAnswers; // to a played line's questions ("" : not played)
    ObjectTextGiven given;
    const char* message;     // shown by both paths, "" for none
    const char* lineMessage; // nullptr: the same as the menu's
    const char* logged;      // by both paths, "" for nothing
};

void ObjectTextRunCases(ObjectTextCommandsDrift& t, std::span<const ObjectTextCase> cases,
                        void (ObjectTextCommandsDrift::*worlds)(drift::World&, drift::World&,
                                                                ObjectTextGiven),
                        TextOutcome (ObjectTextCommandsDrift::*result)(drift::World&)) {
    for (const ObjectTextCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " [" + c.answers + "]: " + c.line);
        drift::World menuWorld(0), macroWorld(0);
        // Make Hierarchy's questions, answered by the cases.
        for (const char* q : {"Make nodes in hierarchy also for single vertices?",
                              "Make nested clusters?", "Higher clusters nested in lower?"})
            menuWorld.answered.push_back(q);
        (t.*worlds)(menuWorld, macroWorld, c.given);
        menuWorld.Menu(c.item, c.answers);
        if (*c.lineAnswers) {
            macroWorld.s.MacroMode = true;
            for (const char* a = c.lineAnswers; *a;) {
                const char* end = a;
                while (*end && *end != '|')
                    ++end;
                macroWorld.d.AddAnswer(std::string(a, end));
                a = *end ? end + 1 : end;
            }
        }
        macroWorld.Macro(c.line);
        TextOutcome menu = (t.*result)(menuWorld);
        TextOutcome macro = (t.*result)(macroWorld);
        EXPECT_EQ(menuWorld.d.PendingAnswers(), 0u);
        EXPECT_EQ(macroWorld.d.PendingAnswers(), 0u);
        const auto words = [](const char* m) {
            return *m ? std::vector<std::string>{m} : std::vector<std::string>{};
        };
        EXPECT_EQ(menu.shared.messages, words(c.message));
        EXPECT_EQ(macro.shared.messages, words(c.lineMessage ? c.lineMessage : c.message));
        if (c.lineMessage != nullptr) {
            menu.shared.messages.clear();
            macro.shared.messages.clear();
        }
        EXPECT_EQ(menu, macro);
        EXPECT_EQ(menu.log.empty() ? "" : menu.log.back(), std::string(c.logged));
    }
}

TEST_F(ObjectTextCommandsDrift, VectorsOfADimensionOrACell) {
    const ObjectTextCase Cases[] = {
        // The i-th cell: asked in 1..dimension, again without a word; the
        // line refuses a cell outside the vector.
        {"Selectithvalue1", "2", "V 2 ITHSCALAR 1 2 (1)", "", ObjectTextGiven::Objects, "", nullptr,
         "V 2 ITHSCALAR 1 2 (1)"},
        {"Selectithvalue1", "4|0|3", "V 2 ITHSCALAR 1 3 (1)", "", ObjectTextGiven::Objects, "",
         nullptr, "V 2 ITHSCALAR 1 3 (1)"},
        {"Selectithvalue1", "4|<cancel>", "V 2 ITHSCALAR 1 4 (1)", "", ObjectTextGiven::Objects, "",
         "Cell Number [1..3] needed!", ""},
        {"Selectithvalue1", "0|<cancel>", "V 2 ITHSCALAR 1 0 (1)", "", ObjectTextGiven::Objects, "",
         "Cell Number [1..3] needed!", ""},
        {"Selectithvalue1", "<cancel>", "V 2 ITHSCALAR 1 1 (1)", "", ObjectTextGiven::EmptyObjects,
         "", "Cell Number [1..0] needed!", ""},
        {"Selectithvalue1", "", "V 2 ITHSCALAR 1 1 (1)", "", ObjectTextGiven::Nothing, "", nullptr,
         ""},
        // A constant vector: the dialog refuses a dimension outside
        // 1..Infinity-2 and a constant that is no number; the line makes
        // what its dimension says.
        {"CreateNullVector1", "3\t2.5", "V 2 CONSTANTVEC 2.5000 (3)", "", ObjectTextGiven::Objects,
         "", nullptr, "V 2 CONSTANTVEC 2.5000 (3)"},
        {"CreateNullVector1", "3\t2.5", "V 1 CONSTANTVEC 2.5000 (3)", "", ObjectTextGiven::Nothing,
         "", nullptr, "V 1 CONSTANTVEC 2.5000 (3)"},
        {"CreateNullVector1", "2\tabc|2\t-1", "V 2 CONSTANTVEC -1.0000 (2)", "",
         ObjectTextGiven::Objects, "Input Constant.", "", "V 2 CONSTANTVEC -1.0000 (2)"},
        {"CreateNullVector1", "0\t1|2\t1", "V 2 CONSTANTVEC 1.0000 (2)", "",
         ObjectTextGiven::Objects, "Input Dimension of Partition [1..999999997].", "",
         "V 2 CONSTANTVEC 1.0000 (2)"},
        // Cancelled: the menu's dialog, the played line's question.
        {"CreateNullVector1", "<cancel>", "V 2 CONSTANTVEC 2.5000 (3)", "<cancel>",
         ObjectTextGiven::Objects, "", nullptr, ""},
        {"CreateNullVector1", "4\t2.5", "V 2 CONSTANTVEC 2.5000 (3)", "4", ObjectTextGiven::Objects,
         "", nullptr, "V 2 CONSTANTVEC 2.5000 (4)"},
    };
    ObjectTextRunCases(*this, Cases, &ObjectTextCommandsDrift::Worlds,
                       &ObjectTextCommandsDrift::Result);
}

TEST_F(ObjectTextCommandsDrift, ClustersOfADimensionASelectionOrANode) {
    const ObjectTextCase Cases[] = {
        {"SelectClusters1", "2", "S 2 MCLS 1 [2] (2)", "", ObjectTextGiven::Objects, "", nullptr,
         "S 2 MCLS 1 [2] (2)"},
        {"SelectClusters1", "<cancel>", "S 2 MCLS 1 [?] (2)", "<cancel>", ObjectTextGiven::Objects,
         "", nullptr, ""},
        {"SelectClusters1", "1-*", "S 2 MCLS 1 [1-*] (0)", "", ObjectTextGiven::EmptyObjects, "",
         nullptr, "S 2 MCLS 1 [1-*] (0)"},
        {"SelectClusters1", "", "S 1 MCLS 1 [2] (2)", "", ObjectTextGiven::Nothing, "", nullptr,
         ""},
        // The box asks again without a word until the dimension is in range.
        {"CreateCompleteCluster1", "4", "S 2 COMCLS (4)", "", ObjectTextGiven::Objects, "", nullptr,
         "S 2 COMCLS (4)"},
        {"CreateCompleteCluster1", "0|-3|2", "S 2 COMCLS (2)", "", ObjectTextGiven::Objects, "",
         nullptr, "S 2 COMCLS (2)"},
        {"CreateCompleteCluster1", "<cancel>", "S 2 COMCLS (4)", "<cancel>",
         ObjectTextGiven::Objects, "", nullptr, ""},
        {"CreateCompleteCluster1", "3", "S 2 COMCLS (5)", "3", ObjectTextGiven::Objects, "",
         nullptr, "S 2 COMCLS (3)"},
        {"CreateCompleteCluster1", "3", "S 1 COMCLS (3)", "", ObjectTextGiven::Nothing, "", nullptr,
         "S 1 COMCLS (3)"},
        {"ExtractCluster1", "c", "S 2 HIECLS 1 [c] (2)", "", ObjectTextGiven::Objects, "", nullptr,
         "S 2 HIECLS 1 [c] (0)"},
        {"ExtractCluster1", "zz", "S 2 HIECLS 1 [zz] (0)", "", ObjectTextGiven::Objects,
         "Cluster zz not found!", nullptr, ""},
        {"ExtractCluster1", "<cancel>", "S 2 HIECLS 1 [c] (2)", "<cancel>",
         ObjectTextGiven::Objects, "", nullptr, ""},
        {"ExtractCluster1", "c", "S 2 HIECLS 1 [c] (2)", "c", ObjectTextGiven::Objects, "", nullptr,
         "S 2 HIECLS 1 [c] (0)"},
        {"ExtractCluster1", "", "S 1 HIECLS 1 [c] (2)", "", ObjectTextGiven::Nothing, "", nullptr,
         ""},
        // Make Hierarchy: single vertices, then the questions pick the code.
        {"MakeHierarchy1", "no|yes|no", "H 2 MHIEDN 1 2 (3)", "", ObjectTextGiven::Objects, "",
         nullptr, "H 2 MHIEDN 1 2 (3)"},
        {"MakeHierarchy1", "no|yes|yes", "H 2 MHIEUP 1 2 (3)", "", ObjectTextGiven::Objects, "",
         nullptr, "H 2 MHIEUP 1 2 (3)"},
        {"MakeHierarchy1", "yes|no", "H 2 MHIE 1 1 (3)", "", ObjectTextGiven::Objects, "", nullptr,
         "H 2 MHIE 1 1 (3)"},
        {"MakeHierarchy1", "yes|no", "H 2 MHIE 1 1 (0)", "", ObjectTextGiven::EmptyObjects, "",
         nullptr, "H 2 MHIE 1 1 (0)"},
        {"MakeHierarchy1", "", "H 1 MHIE 1 1 (3)", "", ObjectTextGiven::Nothing, "", nullptr, ""},
        // Hierarchy > Info: a node named by no number is refused on both paths.
        {"Hierarchy4", "", "H 1 INFOHIE1 1 1", "", ObjectTextGiven::Objects,
         "Node labels in hierarchy must be integer numbers to get Info!", nullptr, ""},
        {"Hierarchy4", "", "H 1 INFOHIE 1 1", "", ObjectTextGiven::Nothing, "", nullptr, ""},
    };
    ObjectTextRunCases(*this, Cases, &ObjectTextCommandsDrift::Worlds,
                       &ObjectTextCommandsDrift::Result);
    // The selection accepted is proposed next time.
    drift::World w(0);
    Give(w, ObjectTextGiven::Objects);
    w.Menu("SelectClusters1", "1");
    EXPECT_EQ(w.f.Remembered.ClusterSelection, "1");
    // A dimension of 0 on the line makes an empty cluster; the box never
    // accepts it.
    w.Macro("S 3 COMCLS (0)");
    EXPECT_EQ(w.s.CurrentCluster->vsebina, "3. Complete Cluster (0)");
}

// The dialogs propose what they accepted last; Create Constant Vector
// proposes the network's size when there is a network.
TEST_F(ObjectTextCommandsDrift, DialogsProposeTheirLastValues) {
    drift::World w(0);
    Give(w, ObjectTextGiven::Objects);
    EXPECT_EQ(w.f.Remembered.IthCell, 1);
    w.Menu("Selectithvalue1", "3");
    EXPECT_EQ(w.f.Remembered.IthCell, 3);
    EXPECT_EQ(w.s.CurrentVector->p[1], 2);
    EXPECT_EQ(w.f.Vector.Text, w.s.CurrentVector->vsebina);
    w.Menu("CreateNullVector1", "<ok>");
    EXPECT_EQ(w.s.CurrentVector->dimen, 100);
    EXPECT_EQ(w.s.CurrentVector->p[100], 1);
    w.Menu("CreateNullVector1", "7\t0.0000001");
    EXPECT_EQ(w.f.Remembered.ConstantVectorDimension, 7);
    EXPECT_EQ(w.f.Remembered.ConstantVectorValue, "0.000000");
    EXPECT_DOUBLE_EQ(w.s.CurrentVector->p[7], 0.0000001);
    drift::World withNetwork(5);
    withNetwork.Menu("CreateNullVector1", "<ok>");
    EXPECT_EQ(withNetwork.s.CurrentVector->dimen, 5);
}

// Texts typed one after the other into a value cell of the partition or the
// vector editor.
void PartitionCells(drift::World& w, int row, std::initializer_list<const char*> texts) {
    TForm3 editor{w.s};
    editor.ShowPartitionEditor(true);
    for (const char* text : texts)
        editor.StringGrid1SetEditText(1, row, text);
}

void VectorCells(drift::World& w, int row, std::initializer_list<const char*> texts) {
    TForm12 editor{w.s};
    editor.ShowVectorEditor(true);
    for (const char* text : texts)
        editor.StringGrid1SetEditText(1, row, text);
}

// A double click on an entry of the permutation editor, its dialog
// answered: two entries interchanged.
void PermutationClick(drift::World& w, int index, const char* answer) {
    TForm5 editor{w.s};
    editor.ShowPermutationEditor();
    editor.ListBox1.ItemIndex = index;
    w.d.AddAnswer(answer);
    editor.ListBox1DblClick();
}

// An edit in the partition, permutation or vector editor runs the PUT
// line's definition and logs its line; the lines replayed on the same
// objects make the same objects and the same log. A position outside the
// object changes nothing, the line is logged as read.
TEST_F(ObjectTextCommandsDrift, EditsReplayAsTheyWereLogged) {
    struct Edit {
        const char* what;
        void (*edit)(drift::World&);
        std::size_t logged;
    };
    const Edit edits[] = {
        {"a partition value", [](drift::World& w) { PartitionCells(w, 2, {"7"}); }, 1},
        {"a partition value typed key by key",
         [](drift::World& w) {
             PartitionCells(w, 3, {"4", "45", "45x", "", "-"});
         },
         3},
        {"the value a partition has", [](drift::World& w) { PartitionCells(w, 1, {"1"}); }, 0},
        {"a vector value", [](drift::World& w) { VectorCells(w, 3, {"-2.5"}); }, 1},
        {"vector values typed key by key",
         [](drift::World& w) {
             VectorCells(w, 1, {"1", "1.", "1.5", "abc"});
             VectorCells(w, 2, {"1e3"});
         },
         3},
        {"two permutation entries interchanged",
         [](drift::World& w) { PermutationClick(w, 0, "3"); }, 2},
        {"a permutation entry beyond the permutation",
         [](drift::World& w) { PermutationClick(w, 1, "4"); }, 0},
        {"a permutation entry's dialog cancelled",
         [](drift::World& w) { PermutationClick(w, 1, "<cancel>"); }, 0},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        drift::World edited(0), replayed(0);
        Worlds(edited, replayed, ObjectTextGiven::Objects);
        e.edit(edited);
        for (const std::string& line : Result(edited).log)
            replayed.Macro(line);
        EXPECT_EQ(Result(edited), Result(replayed));
        EXPECT_EQ(Result(replayed).log.size(), e.logged);
        EXPECT_TRUE(replayed.d.MessageTexts().empty());
    }

    struct Line {
        const char* line;
        ObjectTextGiven given;
    };
    for (const Line& l : {Line{"C 1 PUT 4 9", ObjectTextGiven::Objects},
                          Line{"C 1 PUT 0 9", ObjectTextGiven::Objects},
                          Line{"P 1  PUT 9  1", ObjectTextGiven::Objects},
                          Line{"V 1 PUT 1 5", ObjectTextGiven::EmptyObjects},
                          Line{"C 1 PUT 1 5", ObjectTextGiven::EmptyObjects}}) {
        SCOPED_TRACE(l.line);
        drift::World before(0), after(0);
        Worlds(before, after, l.given);
        after.Macro(l.line);
        TextOutcome unchanged = Result(before);
        unchanged.log.push_back(l.line);
        EXPECT_EQ(Result(after), unchanged);
    }
    // Without the object the line fails without a word.
    drift::World none(0);
    Give(none, ObjectTextGiven::Nothing);
    none.Macro("C 1 PUT 1 5");
    none.Macro("S 1 ADDCLS 5");
    EXPECT_TRUE(Result(none).log.empty());
    EXPECT_TRUE(none.d.MessageTexts().empty());
}

// The cluster window's edits beside the lines they log, replayed on the same
// objects: the same members, the same title and the same log lines.
TEST_F(ObjectTextCommandsDrift, ClusterEditsReplayAsTheyWereLogged) {
    struct Click {
        int index;
        const char* answer;
    };
    for (const auto& clicks : {std::vector<Click>{{2, "5"}}, std::vector<Click>{{0, "yes"}},
                               std::vector<Click>{{2, "2"}, {0, "yes"}, {0, "yes"}}}) {
        drift::World edited(0), replayed(0);
        Worlds(edited, replayed, ObjectTextGiven::Objects);
        TForm6 editor{edited.s};
        editor.ShowClusterEditor();
        for (const Click& c : clicks) {
            editor.ListBox1.ItemIndex = c.index;
            edited.d.AddAnswer(c.answer);
            editor.ListBox1DblClick();
        }
        for (const std::string& line : Result(edited).log)
            replayed.Macro(line);
        // The window's own questions aside, the same outcome.
        EXPECT_EQ(Result(edited).cluster, Result(replayed).cluster);
        EXPECT_EQ(Result(edited).log, Result(replayed).log);
        EXPECT_EQ(Result(replayed).log.size(), clicks.size());
        EXPECT_TRUE(replayed.d.MessageTexts().empty());
        std::vector<vint> edits, replays;
        ForEachRingMember(edited.s.CurrentCluster->k, [&](vint v) { edits.push_back(v); });
        ForEachRingMember(replayed.s.CurrentCluster->k, [&](vint v) { replays.push_back(v); });
        EXPECT_EQ(edits, replays);
    }
}

// The main window's V and P keys (the current vector's or partition's number
// added to the current cluster) beside the lines they log, replayed on the
// same objects: the same members, title and log. A number the cluster holds
// changes nothing and logs nothing.
TEST_F(ObjectTextCommandsDrift, SelectorKeysReplayAsTheyWereLogged) {
    struct Keys {
        const char* keys; // v: the vector selector's, p: the partition selector's
        ObjectTextGiven given;
        const char* title;
        std::vector<std::string> logged;
    };
    const Keys Cases[] = {
        {"v", ObjectTextGiven::EmptyObjects, "1. Members (1)", {"S 1 ADDCLS 1"}},
        {"p", ObjectTextGiven::EmptyObjects, "1. Members (1)", {"S 1 ADDCLSP 1"}},
        {"VpV", ObjectTextGiven::EmptyObjects, "1. Members (1)", {"S 1 ADDCLS 1"}},
        {"vp", ObjectTextGiven::Objects, "1. Members (2)", {}},
    };
    for (const Keys& c : Cases) {
        SCOPED_TRACE(c.keys);
        drift::World pressed(0), replayed(0);
        Worlds(pressed, replayed, c.given);
        for (const char* k = c.keys; *k != '\0'; ++k) {
            char key = *k;
            if (key == 'v' || key == 'V')
                pressed.f.VectorKeyPress(key);
            else
                pressed.f.ClusteringKeyPress(key);
        }
        EXPECT_EQ(Result(pressed).cluster, c.title);
        EXPECT_EQ(Result(pressed).log, c.logged);
        for (const std::string& line : Result(pressed).log)
            replayed.Macro(line);
        EXPECT_EQ(Result(pressed), Result(replayed));
        EXPECT_TRUE(replayed.d.MessageTexts().empty());
    }
}

// The current hierarchy's nodes in preorder, each as its name and type.
std::vector<std::string> HierarchyNodes(const Session& s) {
    std::vector<std::string> nodes;
    const auto walk = [&nodes](const auto& self, const vozel* n) -> void {
        for (; n != nullptr; n = n->desno) {
            nodes.push_back(n->ime + ":" + std::to_string(n->tip));
            self(self, n->naprej);
        }
    };
    walk(walk, s.CurrentHierarchy->k);
    return nodes;
}

// The hierarchy window's type and name changes beside the CHTYPE and CHNAME
// lines they log, replayed on the same hierarchy: the same nodes and the
// same log. The window changes the selected node and keeps a name as typed;
// a line changes the first node of its name from the root, the name
// decoded. So with two nodes of one name, the second's change replayed
// changes the first: the window does not run the lines' definitions.
TEST_F(ObjectTextCommandsDrift, HierarchyEditsReplayAsTheyWereLogged) {
    struct Edit {
        const char* what;
        std::vector<int> selected;       // the item, as its path of child indices
        std::vector<const char*> clicks; // "type", or a name typed
        bool twoOfOneName;
        std::size_t logged;
    };
    for (const Edit& e :
         {Edit{"a type", {0, 0}, {"type"}, false, 1},
          Edit{"types in turn", {0, 0}, {"type", "type", "type"}, false, 3},
          Edit{"a name with references", {0, 0}, {"O'Brien & co", "type"}, false, 2},
          Edit{"a name cancelled", {0, 0}, {"<cancel>"}, false, 0},
          Edit{"the second node of one name", {0, 1}, {"type", "d"}, true, 2}}) {
        SCOPED_TRACE(e.what);
        drift::World edited(0), replayed(0);
        Worlds(edited, replayed, ObjectTextGiven::Objects);
        if (e.twoOfOneName)
            for (drift::World* w : {&edited, &replayed})
                AddChildNode(w->s.CurrentHierarchy->k, "c", "", 4, 1, NodeCut, 0);
        TForm7 window{edited.s};
        window.ShowHierarchyTree();
        window.TreeView1.Selected = e.selected;
        for (const std::string click : e.clicks) {
            if (click == "type") {
                window.ChangeType1Click();
            } else {
                edited.d.AddAnswer(click);
                window.ChangeName1Click();
            }
        }
        for (const std::string& line : Result(edited).log)
            replayed.Macro(line);
        EXPECT_EQ(Result(edited).log, Result(replayed).log);
        EXPECT_EQ(Result(replayed).log.size(), e.logged);
        EXPECT_TRUE(replayed.d.MessageTexts().empty());
        if (e.twoOfOneName) {
            EXPECT_EQ(HierarchyNodes(edited.s), (std::vector<std::string>{"Root:0", "c:1", "d:3"}));
            EXPECT_EQ(HierarchyNodes(replayed.s),
                      (std::vector<std::string>{"Root:0", "d:3", "c:2"}));
        } else {
            EXPECT_EQ(HierarchyNodes(edited.s), HierarchyNodes(replayed.s));
        }
    }
}

// A member added or removed on a line: the cluster's title gets its size, a
// member it has (or lacks) changes nothing, and the line is logged as read.
// ADDCLSP lines (the number of a partition added) are read alike.
TEST_F(ObjectTextCommandsDrift, MembersOfTheClusterAsTheLinesGiveThem) {
    struct Edit {
        const char* line;
        ObjectTextGiven given;
        const char* title;
    };
    for (const Edit& e : {Edit{"S 1 ADDCLS 2", ObjectTextGiven::Objects, "1. Members (3)"},
                          Edit{"S 1 ADDCLSP 2", ObjectTextGiven::Objects, "1. Members (3)"},
                          Edit{"S 1 ADDCLS 3", ObjectTextGiven::Objects, "1. Members (2)"},
                          Edit{"S 1 DELCLS 3", ObjectTextGiven::Objects, "1. Members (1)"},
                          Edit{"S 1 DELCLS 9", ObjectTextGiven::Objects, "1. Members (2)"},
                          Edit{"S 1 DELCLS 1", ObjectTextGiven::EmptyObjects, "1. Members (0)"},
                          Edit{"S 1 ADDCLS 0", ObjectTextGiven::EmptyObjects, "1. Members (1)"}}) {
        SCOPED_TRACE(e.line);
        drift::World w(0);
        w.s.LogFileName = Root() + "/member" + std::to_string(run_++) + ".log";
        Give(w, e.given);
        w.Macro(e.line);
        EXPECT_EQ(Result(w).cluster, e.title);
        EXPECT_EQ(Result(w).log, std::vector<std::string>{e.line});
        EXPECT_TRUE(w.d.MessageTexts().empty());
    }
}

// Change Label of each kind beside the line it logs, replayed on the same
// objects: the same title and log line. Cancel renames with the description
// the dialog proposed. The line reads at most 300 characters of the name,
// counted as characters, while the dialog takes the name whole.
TEST_F(ObjectTextCommandsDrift, RenamesReplayAsTheyWereLogged) {
    struct Rename {
        const char* item;
        const char* answer;
        ObjectTextGiven given;
        const char* title; // the renamed object's, "" when nothing is renamed
    };
    const std::string accented = "Caf\xc3\xa9 \xe2\x82\xac & co";
    const Rename Cases[] = {
        {"ChangeName2", "Mothers & daughters", ObjectTextGiven::Objects,
         "1. Mothers & daughters (3)"},
        {"ChangeName2", accented.c_str(), ObjectTextGiven::Objects, ""},
        {"ChangeName2", "<cancel>", ObjectTextGiven::Objects, "1. Given (3)"},
        {"ChangeName2", "Empty", ObjectTextGiven::EmptyObjects, "1. Empty (0)"},
        {"ChangeName2", "x", ObjectTextGiven::Nothing, ""},
        {"ChangeName3", "Order'd", ObjectTextGiven::Objects, "1. Order'd (3)"},
        {"ChangeName3", "x", ObjectTextGiven::Nothing, ""},
        {"ChangeName4", "Chosen", ObjectTextGiven::Objects, "1. Chosen (2)"},
        {"ChangeName4", "None", ObjectTextGiven::EmptyObjects, "1. None (0)"},
        {"ChangeName5", "Family tree", ObjectTextGiven::Objects, "1. Family tree (3)"},
        {"ChangeName6", "Ten & more", ObjectTextGiven::Objects, "1. Ten & more (3)"},
        {"ChangeName6", "x", ObjectTextGiven::Nothing, ""},
    };
    for (const Rename& c : Cases) {
        SCOPED_TRACE(std::string(c.item) + ": " + c.answer);
        drift::World menu(0), macro(0);
        Worlds(menu, macro, c.given);
        menu.Menu(c.item, c.answer);
        const TextOutcome renamed = Result(menu);
        EXPECT_EQ(menu.d.PendingAnswers(), c.given == ObjectTextGiven::Nothing ? 1u : 0u);
        if (c.given == ObjectTextGiven::Nothing) {
            EXPECT_TRUE(renamed.log.empty());
            const char kind = std::string(c.item) == "ChangeName6"   ? 'V'
                              : std::string(c.item) == "ChangeName3" ? 'P'
                                                                     : 'C';
            macro.Macro(std::string(1, kind) + " 1 " +
                        (kind == 'V'   ? "VECNAME"
                         : kind == 'P' ? "PERNAME"
                                       : "CLUNAME") +
                        " x");
            EXPECT_EQ(Result(macro), Result(menu));
            continue;
        }
        ASSERT_EQ(renamed.log.size(), 1u);
        if (*c.title) {
            const std::string t(c.title);
            EXPECT_TRUE(renamed.shared.partition.starts_with(t + ":") ||
                        renamed.permutation.starts_with(t + ":") ||
                        renamed.shared.vector.starts_with(t + ":") || renamed.cluster == t ||
                        renamed.hierarchy == t)
                << renamed.shared.partition << " / " << renamed.permutation << " / "
                << renamed.shared.vector << " / " << renamed.cluster << " / " << renamed.hierarchy;
        }
        macro.Macro(renamed.log.back());
        EXPECT_EQ(Result(macro), renamed);
    }
    // The menu shows the new title in its selector.
    drift::World w(0);
    Give(w, ObjectTextGiven::Objects);
    w.f.Clustering.Items = {w.s.CurrentPartition->vsebina};
    w.Menu("ChangeName2", "Parts");
    EXPECT_EQ(w.f.Clustering.Text, "1. Parts (3)");
    EXPECT_EQ(w.s.CurrentPartition->vsebina, "1. Parts (3)");
}

// The dialog takes a long name whole; its line keeps the first 300
// characters, a character of several bytes counting once (a name the menu
// logs has its characters above 127 as references). A scalar's value shows
// as the report writes it after the menu and plainly after the line.
TEST_F(ObjectTextCommandsDrift, EachPathKeepsItsOwnNameLengthAndScalarForm) {
    const std::string longName(400, 'a');
    drift::World menu(0), macro(0);
    Worlds(menu, macro, ObjectTextGiven::Objects);
    menu.Menu("ChangeName2", longName);
    EXPECT_EQ(menu.s.CurrentPartition->vsebina, "1. " + longName + " (3)");
    EXPECT_EQ(Result(menu).log.back(), "C 1 CLUNAME " + longName);
    macro.Macro(Result(menu).log.back());
    EXPECT_EQ(macro.s.CurrentPartition->vsebina, "1. " + longName.substr(0, 300) + " (3)");
    EXPECT_EQ(Result(macro).log.back(), "C 1 CLUNAME " + longName.substr(0, 300));

    // A typed reference stays in the menu's title; the line decodes it.
    drift::World typed(0), read(0);
    Worlds(typed, read, ObjectTextGiven::Objects);
    typed.Menu("ChangeName4", "Chosen &#38; kept");
    EXPECT_EQ(typed.s.CurrentCluster->vsebina, "1. Chosen &#38; kept (2)");
    read.Macro(Result(typed).log.back());
    EXPECT_EQ(read.s.CurrentCluster->vsebina, "1. Chosen & kept (2)");
    EXPECT_EQ(Result(typed).log, Result(read).log);

    std::string accents;
    for (int i = 0; i < 310; ++i)
        accents += "\xc3\xa9";
    drift::World raw(0);
    Give(raw, ObjectTextGiven::Objects);
    raw.s.LogFileName = Root() + "/raw.log";
    raw.Macro("C 1 CLUNAME   " + accents);
    EXPECT_EQ(raw.s.CurrentPartition->vsebina, "1. " + accents.substr(0, 600) + " (3)");
    // The log file holds each of them in one byte.
    EXPECT_EQ(Result(raw).log.back().size(), std::string("C 1 CLUNAME ").size() + 300);

    drift::World scalarMenu(0), scalarMacro(0);
    Worlds(scalarMenu, scalarMacro, ObjectTextGiven::Objects);
    for (drift::World* w : {&scalarMenu, &scalarMacro}) {
        NewVector(w->s, w->s.VectorList, w->s.CurrentVector, 1);
        w->s.CurrentVector->p[1] = 2;
        w->s.CurrentVector->vsebina = "2. s (Scalar, 2)";
    }
    scalarMenu.Menu("ChangeName6", "Two");
    EXPECT_EQ(scalarMenu.s.CurrentVector->vsebina, "2. Two (Scalar, 2.000000)");
    scalarMacro.Macro("V 2 VECNAME Two");
    EXPECT_EQ(scalarMacro.s.CurrentVector->vsebina, "2. Two (Scalar, 2)");
    EXPECT_EQ(Result(scalarMenu).log, Result(scalarMacro).log);
}

} // namespace
} // namespace vanzo
