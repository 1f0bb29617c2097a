/*
 * Builds networks with AddLine and checks the rings, marks, labels and values left by searching,
 * deleting, sorting and copying. Each vertex v has a ring of its lines, entered at net.vl[v],
 * which is the last line in ring order; a walk from the entry therefore gives the last line first
 * and then the others from the first on. A separate ring, entered at net.l, holds the lines of the
 * whole network in order of adding. Small hand-written cases come first, then random adds and
 * deletes are compared with a model made of plain vectors.
 */
#include "core/model/network.h"
#include "core/model/relation_labels.h"

#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "support/network_test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace vanzo {
namespace {

using testing::AllLines;
using testing::Ends;
using testing::FromEntry;
using testing::InOrder;
using testing::Pairs;

// The session holds the network, and Make returns a reference to the current one. Tests that need
// a fresh network for each case make a local Session instead.
struct NetworkTest : ::testing::Test {
    Session s;
    net1& Make(vint n) {
        NewCurrentNetwork(s, n, 0);
        return *s.CurrentNetwork;
    }
};

TEST_F(NetworkTest, RingOrderAfterAdds) {
    net1& net = Make(4);
    AddLine(net, 1, 2, 1, 1, 1, false);
    AddLine(net, 1, 3, 1, 1, 1, false);
    AddLine(net, 1, 4, 1, 1, 1, false);
    EXPECT_EQ(Ends(net, net.vl[1]), (std::pair<vint, vint>{1, 4}));
    // The entry is the newest line, 1->4; the step after it wraps round to the oldest, which gives
    // 4, 2, 3 here against 2, 3, 4 in ring order.
    EXPECT_EQ(FromEntry(net, 1), (Pairs{{1, 4}, {1, 2}, {1, 3}}));
    EXPECT_EQ(InOrder(net, 1), (Pairs{{1, 2}, {1, 3}, {1, 4}}));
    // The ring of all lines runs oldest first from l->nextl.
    auto all = AllLines(net);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(Ends(net, all[0]), (std::pair<vint, vint>{1, 2}));
    EXPECT_EQ(all.back(), net.l);
}

TEST_F(NetworkTest, StoredEndsAndFindByDirection) {
    net1& net = Make(5);
    linesp arc = AddLine(net, 5, 2, 1, 1, 1, false);
    // The smaller vertex number is stored in i whatever the direction, so i and j alone do not
    // tell where an arc starts; RunsFromI does.
    EXPECT_EQ(arc->i, 2);
    EXPECT_EQ(arc->j, 5);
    EXPECT_FALSE(RunsFromI(net, arc));
    linesp edge = AddLine(net, 4, 3, 1, 1, 1, true);
    EXPECT_TRUE(RunsFromI(net, edge));

    struct Row {
        vint v, w;
        bool direction, isEdge;
        linesp expected;
    };
    // With direction true the line must run from v to w, with false from w to v. An edge counts as
    // running from its smaller end, so the edge 3-4 is found as 3 to 4 but not as 4 to 3.
    const Row rows[] = {
        {5, 2, true, false, arc},      {2, 5, false, false, arc}, {2, 5, true, false, nullptr},
        {5, 2, false, false, nullptr}, {3, 4, true, true, edge},  {4, 3, false, true, edge},
        {4, 3, true, false, nullptr},
    };
    for (const Row& r : rows)
        EXPECT_EQ(FindLine(net, r.v, r.w, r.direction, r.isEdge), r.expected)
            << r.v << "," << r.w << "," << r.direction << "," << r.isEdge;
}

TEST_F(NetworkTest, FindVariantsAndLoops) {
    net1& net = Make(3);
    linesp loop = AddLine(net, 2, 2, 1, 1, 1, false);
    EXPECT_EQ(FirstIncidentLine(net.vl[2], 2, RingFilter(net, 1)), loop);
    EXPECT_EQ(FirstIncidentLine(net.vl[2], 2, RingFilter(net, 0)), loop);
    EXPECT_EQ(FindLine(net, 2, 2, false, false), loop);
    // A loop has both ends at vertex 2 but stands in the ring once, so a walk must not give it
    // twice.
    EXPECT_EQ(FromEntry(net, 2).size(), 1u);

    linesp a = AddLine(s, net, 1, 3, 1, 1, 1, false, "open");
    linesp b = AddLine(s, net, 1, 3, 4, 2, 1, false, "closed]");
    linesp c = AddLine(net, 1, 3, 1, 2, 1, false);
    EXPECT_EQ(FindLine(net, 1, 3, true, false), c); // newest first from the entry
    // The walk from the entry meets c, a, b in that order. Mark 4 passes over the first two, so
    // the mark and not the position decides.
    EXPECT_EQ(FindLineWithMark(net, 1, 3, 4, true, false), b);
    EXPECT_EQ(FindLineInRelation(net, 1, 3, 1, true, false), a);
    // Both b and c are in relation 2, but the label of b has a bracket. Once c moves to relation 3
    // below, b is the only one left there and the search must return null.
    EXPECT_EQ(FindLineInRelationUnbracketed(net, 1, 3, 2, true, false), c);
    c->nnum = 3;
    EXPECT_EQ(FindLineInRelationUnbracketed(net, 1, 3, 2, true, false), nullptr);
    EXPECT_EQ(CountArcsBetween(net, 1, 3), 3);
    EXPECT_EQ(CountArcsBetween(net, 3, 1), 0);
}

TEST_F(NetworkTest, WalksByDirection) {
    net1& net = Make(4);
    AddLine(net, 1, 2, 1, 1, 1, false); // leaves 1
    AddLine(net, 3, 1, 1, 1, 1, false); // enters 1
    AddLine(net, 1, 4, 1, 1, 1, true);  // edge
    AddLine(net, 1, 1, 1, 1, 1, false); // loop arc: both ways
    struct Row {
        int filter;
        Pairs fromEntry, inOrder;
    };
    // Filter 1 takes lines leaving the vertex, 0 those entering it and 2 both. The edge and the
    // loop pass each of the three; the loop, added last, is the entry and so comes first from the
    // entry and last in ring order.
    const Row rows[] = {
        {1, {{1, 1}, {1, 2}, {1, 4}}, {{1, 2}, {1, 4}, {1, 1}}},
        {0, {{1, 1}, {3, 1}, {1, 4}}, {{3, 1}, {1, 4}, {1, 1}}},
        {2, {{1, 1}, {1, 2}, {3, 1}, {1, 4}}, {{1, 2}, {3, 1}, {1, 4}, {1, 1}}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FromEntry(net, 1, r.filter), r.fromEntry) << r.filter;
        EXPECT_EQ(InOrder(net, 1, r.filter), r.inOrder) << r.filter;
    }
    // Every ring walked side by side gives each vertex's lines in ring order.
    std::vector<Pairs> seen(5);
    // Vertices are numbered from 1, so seen has five slots for four vertices and slot 0 stays
    // empty.
    WalkAllRings(net, 2, [&](vint v, const lines* l) { seen[v].push_back(Ends(net, l)); });
    for (vint v = 1; v <= 4; ++v)
        EXPECT_EQ(seen[v], FromEntry(net, v)) << v;
}

TEST_F(NetworkTest, MarkedWalksAndDeleteMarkedLines) {
    net1& net = Make(4);
    linesp l12 = AddLine(net, 1, 2, 1, 1, 1, false);
    linesp l13 = AddLine(net, 1, 3, 2, 1, 1, false);
    linesp l14 = AddLine(net, 1, 4, 1, 1, 1, false);
    AddLine(net, 2, 3, 1, 1, 1, false);
    // This is the newest line of vertex 1 and so its ring entry; deleting it also tests that the
    // entry moves to a line that stays.
    l14->k = 0;
    l12->k = 0;
    EXPECT_EQ(CountMarkedLinesAt(net, 1, AllMode), 1);
    EXPECT_EQ(FirstMarkedLineAt(net, 1, AllMode), l13);
    EXPECT_EQ(NextMarkedLineAt(net.vl[1], l13, 1, AnyDirection), nullptr);

    // With bound 1 the lines marked 0 go, while 1->3 with mark 2 and 2->3 with mark 1 stay.
    DeleteMarkedLines(net, 1);
    EXPECT_EQ(FromEntry(net, 1), (Pairs{{1, 3}}));
    EXPECT_EQ(net.vl[4], nullptr); // lost its only line
    EXPECT_EQ(FromEntry(net, 2), (Pairs{{2, 3}}));
    EXPECT_EQ(FromEntry(net, 3), (Pairs{{2, 3}, {1, 3}}));
    auto all = AllLines(net);
    ASSERT_EQ(all.size(), 2u);
    for (const lines* l : all)
        EXPECT_EQ(l->k, 1); // survivors, the newest included, are reset
    // Deleted records must go back to the arena as well as leave the rings: four were added and
    // two remain.
    EXPECT_EQ(net.arena.LiveCount(), 2u);

    // Dropping everything empties all rings.
    ResetLineMarks(net);
    // A bound far above the marks in use removes the remaining lines, whatever their order.
    DeleteMarkedLines(net, 32766);
    EXPECT_EQ(net.l, nullptr);
    for (vint v = 1; v <= 4; ++v)
        EXPECT_EQ(net.vl[v], nullptr);
}

TEST_F(NetworkTest, DeleteMarkedLinesKeepsOrderWhenTheEntryGoes) {
    net1& net = Make(5);
    for (vint w = 2; w <= 5; ++w)
        AddLine(net, 1, w, 1, 1, 1, false);
    net.vl[1]->k = 0; // 1->5, the entry
    FindLine(net, 1, 3, true, false)->k = 0;
    DeleteMarkedLines(net, 1);
    // The entry 1->5 is gone, so the entry must step back to 1->4, the last survivor. Stepping
    // forward to 1->2 would turn the order into 4, 2.
    EXPECT_EQ(Ends(net, net.vl[1]), (std::pair<vint, vint>{1, 4}));
    EXPECT_EQ(InOrder(net, 1), (Pairs{{1, 2}, {1, 4}}));
}

TEST_F(NetworkTest, DeleteLine) {
    net1& net = Make(3);
    linesp older = AddLine(net, 1, 2, 1, 1, 1.0, false);
    linesp newer = AddLine(net, 1, 2, 1, 1, 1.0, false);
    AddLine(net, 2, 3, 1, 1, 1.0, false);
    // The two arcs from 1 to 2 are equal in ends, relation, value and kind, so the match is
    // ambiguous; the older one goes and exactly one is removed.
    DeleteLine(net, 1, 2, 1, false, 1.000004); // agrees to 5 decimals
    EXPECT_EQ(FromEntry(net, 1).size(), 1u);
    EXPECT_EQ(net.vl[1], newer);
    EXPECT_EQ(AllLines(net).front(), newer);
    (void)older;
    // No match (other direction, relation, value or kind): nothing changes.
    DeleteLine(net, 2, 1, 1, false, 1.0);
    DeleteLine(net, 1, 2, 2, false, 1.0);
    // The difference of 0.00002 shows in the fifth decimal, unlike the 0.000004 above, so this is
    // no match.
    DeleteLine(net, 1, 2, 1, false, 1.00002);
    DeleteLine(net, 1, 2, 1, true, 1.0);
    EXPECT_EQ(AllLines(net).size(), 2u);
    // Removing the network's newest line and a loop.
    linesp loop = AddLine(net, 3, 3, 1, 1, 2.0, false);
    // The loop is net.l at this point, so deleting it has to move the entry of the ring of all
    // lines as well as that of vertex 3.
    DeleteLine(net, 3, 3, 1, false, 2.0);
    EXPECT_NE(net.l, loop);
    EXPECT_EQ(FromEntry(net, 3), (Pairs{{2, 3}}));
    DeleteLine(net, 2, 3, 1, false, 1.0);
    DeleteLine(net, 1, 2, 1, false, 1.0);
    // Removing the last line must leave null entries rather than pointers to freed records.
    EXPECT_EQ(net.l, nullptr);
    EXPECT_EQ(net.vl[1], nullptr);
    EXPECT_EQ(net.vl[2], nullptr);
}

TEST_F(NetworkTest, SetValueRelationTransposeEdgesToArcs) {
    net1& net = Make(3);
    AddLine(net, 1, 2, 1, 1, 1.0, true);
    AddLine(net, 3, 3, 1, 1, 1.0, true);
    linesp arc = AddLine(net, 2, 3, 1, 1, 1.0, false);
    EXPECT_TRUE(SetLineValue(net, 2, 1, true, 1, 1.0, 5.0)); // an edge either way
    // The arc runs from 2 to 3. Direction counts for arcs, so asking for 3 to 2 returns false,
    // whereas the edge above was found from its larger end.
    EXPECT_FALSE(SetLineValue(net, 3, 2, false, 1, 1.0, 5.0));
    EXPECT_TRUE(SetLineRelation(net, 2, 3, false, 1, 4, 1.0));
    EXPECT_EQ(arc->nnum, 4);
    TransposeArcs(net);
    EXPECT_EQ(Ends(net, arc), (std::pair<vint, vint>{3, 2}));

    // The edge 1-2 becomes two arcs, the loop becomes one and the existing arc stays: 2 + 1 + 1 =
    // 4 lines. The new arc from 2 to 1 must carry the value 5 that was set on the edge.
    EdgesToArcs(net, false);
    EXPECT_EQ(AllLines(net).size(), 4u); // the loop got no second arc
    EXPECT_NE(FindLine(net, 1, 2, true, false), nullptr);
    linesp back = FindLine(net, 2, 1, true, false);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->val, 5.0);
    // No edges are left, so it is the loop at 3 that makes the check refuse.
    EXPECT_EQ(CheckLoopsAndMixed(s), UniformLines::Refused);
}

TEST_F(NetworkTest, LabelsSharedByMark) {
    net1& net = Make(2);
    // The mark given to AddLine decides on sharing: a positive one reuses a label node with the
    // same text, a negative one makes a new node even for equal text. The stored mark is 1 in the
    // negative case too, as checked on c below.
    linesp a = AddLine(s, net, 1, 2, 1, 1, 1, false, "same");
    linesp b = AddLine(s, net, 1, 2, 1, 1, 1, false, "same");
    linesp c = AddLine(s, net, 1, 2, -1, 1, 1, false, "same");
    linesp d = AddLine(s, net, 1, 2, -1, 1, 1, false, "same");
    EXPECT_EQ(LineLabel(a), LineLabel(b));
    EXPECT_NE(LineLabel(c), LineLabel(d));
    EXPECT_NE(LineLabel(a), LineLabel(c));
    EXPECT_EQ(c->k, 1);
    EXPECT_EQ(s.LineLabelList, LineLabel(d)); // the newest node heads the list
    // A positive mark finds the newest node of the text.
    linesp e = AddLine(s, net, 1, 2, 1, 1, 1, false, "same");
    EXPECT_EQ(LineLabel(e), LineLabel(d));
    // Passing a node directly skips the search by text, so f gets the older node of a although d
    // is the newest with that text.
    linesp f = AddLine(s, net, 1, 2, 1, 1, 1, false, {}, LineLabel(a));
    EXPECT_EQ(LineLabel(f), LineLabel(a));
}

TEST_F(NetworkTest, VertexByLabelAndTwoModes) {
    net1& net = Make(4);
    net.vd[3]->id = "x";
    EXPECT_EQ(VertexByLabel(net, "x"), 3);
    // The two lookups differ for an unknown label: VertexByLabel gives 4, here also the last
    // vertex, while VertexIndexByLabel gives 0. Only the second result can be told apart from a
    // real vertex.
    EXPECT_EQ(VertexByLabel(net, "nobody"), 4);
    EXPECT_EQ(VertexIndexByLabel(net, "nobody"), 0);
    net.dimen2 = 2;
    EXPECT_TRUE(IsTwoModeConsistent(net));
    AddLine(net, 1, 3, 1, 1, 1, false);
    AddLine(net, 4, 2, 1, 1, 1, true);
    EXPECT_TRUE(IsTwoModeConsistent(net));
    AddLine(net, 3, 4, 1, 1, 1, false);
    EXPECT_FALSE(IsTwoModeConsistent(net));
}

TEST_F(NetworkTest, CheckLoopsAndMixed) {
    std::vector<std::string> warnings;
    s.Hooks.ShowWarning = [&](const std::string& t) { warnings.push_back(t); };
    EXPECT_EQ(CheckLoopsAndMixed(s), UniformLines::Refused); // no network
    net1& net = Make(3);
    EXPECT_EQ(CheckLoopsAndMixed(s), UniformLines::Refused);
    // A missing network and one without lines are refused silently; only mixed lines and loops
    // give a warning.
    EXPECT_TRUE(warnings.empty());
    AddLine(net, 1, 2, 1, 1, 1, true);
    EXPECT_EQ(CheckLoopsAndMixed(s), UniformLines::AllEdges);
    AddLine(net, 2, 3, 1, 1, 1, false);
    EXPECT_EQ(CheckLoopsAndMixed(s), UniformLines::Refused);
    AddLine(net, 3, 3, 1, 1, 1, false);
    // The network is now both mixed and looped, yet only the loop warning is added, so loops are
    // reported before mixing.
    EXPECT_EQ(CheckLoopsAndMixed(s), UniformLines::Refused);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"Network must be undirected or directed, not mixed.",
                                        "There are loops in the network. Remove them first."}));
}

TEST_F(NetworkTest, ParallelLineRank) {
    net1& net = Make(3);
    struct Case {
        int arcs;
        bool oneBack;
        std::vector<vint> ranks; // in the order of the walk from the entry
    };
    // Without a line back, the first half of the arcs, rounded down, counts up from 1 and the rest
    // counts down from -1. For three arcs 3 / 2 = 1, so the walk gives 1, -1, -2; for four it
    // gives 1, 2, -1, -2.
    const Case cases[] = {
        {2, false, {1, -1}},
        {3, false, {1, -1, -2}},
        {4, false, {1, 2, -1, -2}},
        {2, true, {1, 2}}, // a line from w to v: ranks stay as counted
    };
    for (const Case& c : cases) {
        Session local;
        NewCurrentNetwork(local, 3, 0);
        net1& n = *local.CurrentNetwork;
        std::vector<linesp> made;
        for (int k = 0; k < c.arcs; ++k)
            made.push_back(AddLine(n, 1, 2, 1, 1, 1, false));
        if (c.oneBack)
            AddLine(n, 2, 1, 1, 1, 1, false);
        // Ranks of the arcs from 1 to 2 in the order of the walk from the entry.
        std::vector<vint> ranks;
        for (linesp l = FirstIncidentLine(n.vl[1], 1, AnyDirection); l != nullptr;
             l = NextIncidentLine(n.vl[1], l, 1, AnyDirection)) {
            // The walk also meets the arc from 2 to 1, whose rank is not under test; it still
            // counts in the total that ParallelLineRank returns.
            if (std::find(made.begin(), made.end(), l) == made.end())
                continue;
            vint rank = 0;
            EXPECT_EQ(ParallelLineRank(n, 1, 2, l, rank), c.arcs + (c.oneBack ? 1 : 0));
            ranks.push_back(rank);
        }
        EXPECT_EQ(ranks, c.ranks) << c.arcs << c.oneBack;
    }
    (void)net;
}

TEST_F(NetworkTest, RelationLabel) {
    struct Row {
        int r;
        std::string text, expected;
    };
    // The key stands between asterisks and its text follows. A bare word comes back with quotes
    // added, a quoted text keeps the quotes it has, including the space inside, and a missing key
    // gives an empty string.
    const Row rows[] = {
        {2, "*1* Son *2* Daughter", "\"Daughter\""},
        {1, "*1* Son *2* Daughter", "\"Son\""},
        {3, "*1* Son *2* Daughter", ""},
        {12, "*12* \"two words\" *1* \"x\" ", "\"two words\""},
        {-1, "*-1* \"minus\" ", "\"minus\""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(RelationLabel(r.r, r.text), r.expected) << r.r << " " << r.text;
}

// The one-pass index finds what the search for each key finds, also where keys
// share asterisks, hide inside labels, carry leading zeros or do not fit.
TEST_F(NetworkTest, RelationLabelsAgreeWithTheSearchForEachKey) {
    const std::string texts[] = {
        "*1* Son *2* Daughter",
        "*12* \"two words\" *1* \"x\" ",
        "*-1* \"minus\" *0* zero *-0* no",
        "*1*2* \"shared\" *2* later",
        "*3* \"holds *4* inside\" *4* \"own\"",
        "*03* lead *3* plain *2147483647* big *2147483648* over",
        "**5** *5",
        "",
    };
    for (const std::string& text : texts) {
        const RelationLabels labels(text);
        // The last key is the largest std::int32_t. The 2147483648 in one of the texts is one
        // more, so it cannot be asked for and must not turn up under another key.
        for (std::int32_t r : {-1, 0, 1, 2, 3, 4, 5, 12, 2147483647})
            EXPECT_EQ(labels.Of(r), RelationLabel(r, text)) << r << " in " << text;
    }
}

// The rings as the insertion of each line before the first node whose value
// is >= (order 1) or <= (order 2) its own would leave them.
Pairs InsertionReference(const net1& net, const std::vector<const lines*>& all, vint v, int order,
                         std::vector<std::pair<double, const lines*>>* withValues = nullptr) {
    std::vector<const lines*> list;
    for (const lines* l : all) {
        if (l->i != v && l->j != v)
            continue;
        // The comparison includes equality, so a line goes in front of earlier ones of equal
        // value. In order 1, adding values 1.0, 1.0, 0.5 leaves the third line first, then the
        // second, then the first.
        auto it = list.begin();
        while (it != list.end() && !(order == 1 ? (*it)->val >= l->val : (*it)->val <= l->val))
            ++it;
        list.insert(it, l);
    }
    Pairs out;
    for (const lines* l : list) {
        out.push_back(Ends(net, l));
        if (withValues)
            withValues->push_back({l->val, l});
    }
    return out;
}

TEST_F(NetworkTest, SortIncidentLinesMatchesInsertion) {
    std::mt19937 gen(7);
    for (int order = 1; order <= 2; ++order) {
        Session local;
        NewCurrentNetwork(local, 6, 0);
        net1& net = *local.CurrentNetwork;
        // Only four different values for 60 lines, so rings hold many ties and the order among
        // equal values is tested too.
        std::uniform_int_distribution<int> vertex(1, 6), value(0, 3);
        for (int k = 0; k < 60; ++k)
            AddLine(net, vertex(gen), vertex(gen), 1, 1, value(gen), k % 3 == 0);
        // Taken before sorting, in order of adding, because the reference inserts the lines in
        // that order. Using the stored lines also makes the order in which AddLine's arguments
        // draw random numbers irrelevant.
        const auto all = AllLines(net);
        std::vector<std::string> progress;
        local.Hooks.ReportLine = [&](const std::string& t) { progress.push_back(t); };
        SortIncidentLines(local, net, 0, order);
        for (vint v = 1; v <= 6; ++v) {
            std::vector<std::pair<double, const lines*>> expected, got;
            InsertionReference(net, all, v, order, &expected);
            for (linesp l = FirstIncidentLineInOrder(net.vl[v], v, AnyDirection); l != nullptr;
                 l = NextIncidentLineInOrder(net.vl[v], l, v, AnyDirection))
                got.push_back({l->val, l});
            // Pairs of value and pointer are compared: values alone would hide a wrong order among
            // equal lines.
            EXPECT_EQ(got, expected) << "order " << order << " vertex " << v;
        }
        EXPECT_EQ(AllLines(net), all); // the ring of all lines is kept
        ASSERT_EQ(progress.size(), 1u);
        // Only the beginning is compared, since the elapsed time follows it.
        EXPECT_EQ(progress[0].substr(0, 30), "100.00% lines sorted. Time spe");
    }
}

TEST_F(NetworkTest, SortIncidentLinesTiesPutLaterLinesFirst) {
    net1& net = Make(4);
    linesp a = AddLine(net, 1, 2, 1, 1, 1.0, false);
    linesp b = AddLine(net, 1, 3, 1, 1, 1.0, false);
    linesp c = AddLine(net, 1, 4, 1, 1, 0.5, false);
    SortIncidentLines(s, net, 0, 1);
    EXPECT_EQ(FirstIncidentLineInOrder(net.vl[1], 1, AnyDirection), c);
    EXPECT_EQ(NextIncidentLineInOrder(net.vl[1], c, 1, AnyDirection), b);
    // The sorted ring is c, b, a. The entry must be its last line, a, because the walk in order
    // begins just after the entry.
    EXPECT_EQ(net.vl[1], a);
}

TEST_F(NetworkTest, CopyAndEnlargeShareRecords) {
    net1& net = Make(3);
    net.vd[1]->koord = {0.1, 0.2};
    AddLine(s, net, 3, 1, 2, 5, 1.5, false, "lab");
    AddLine(net, 1, 2, 1, 1, 1.0, true);
    net.mulnet = "*5* \"r\" ";
    net1* copy = &net;
    // The pointer is both input and result: it names the source on the way in and the new network
    // afterwards, which has 3 + 2 = 5 vertices.
    EnlargeNetwork(s, copy, 2, true);
    ASSERT_NE(copy, &net);
    EXPECT_EQ(copy->oznaka_tabele, 2);
    EXPECT_EQ(net.nasl, copy);
    EXPECT_EQ(copy->dimen, 5);
    EXPECT_EQ(copy->mulnet, net.mulnet);
    // Old vertices use the same records in both networks, so a change made through one shows in
    // the other. The added vertices get records of their own, each with a separate description.
    EXPECT_EQ(copy->vd[1], net.vd[1]); // shared, not copied
    EXPECT_EQ(copy->vd[4]->id, "v4");
    EXPECT_EQ(*copy->vd[4]->opis, " ");
    EXPECT_NE(copy->vd[4]->opis, copy->vd[5]->opis);
    EXPECT_EQ(copy->vd[5]->koord, (std::vector<double>{0, 0}));
    auto a = AllLines(net), b = AllLines(*copy);
    ASSERT_EQ(a.size(), b.size());
    // Both lists run in order of adding, so equal positions must describe the same line; the label
    // is compared as a pointer because the node is shared.
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(Ends(net, a[k]), Ends(*copy, b[k]));
        EXPECT_EQ(a[k]->k, b[k]->k);
        EXPECT_EQ(a[k]->nnum, b[k]->nnum);
        EXPECT_EQ(a[k]->val, b[k]->val);
        EXPECT_EQ(a[k]->edge, b[k]->edge);
        EXPECT_EQ(LineLabel(a[k]), LineLabel(b[k]));
    }
    EXPECT_EQ(FromEntry(*copy, 1), FromEntry(net, 1));

    net1* same = &net;
    // With false the result has no lines, though it still shares the vertex records.
    EnlargeNetwork(s, same, 0, false);
    EXPECT_EQ(same->l, nullptr);
    EXPECT_EQ(same->vd[2], net.vd[2]);
}

TEST_F(NetworkTest, FindSecondNetwork) {
    net1& net = Make(1);
    net.vsebina = "1. A (1)";
    EXPECT_EQ(FindSecondNetwork(s, true, "1. A (1)"), &net);
    EXPECT_EQ(FindSecondNetwork(s, false, "1. A (1)"), nullptr);
    // The whole title must match; a leading part of it is not enough.
    EXPECT_EQ(FindSecondNetwork(s, true, "1. A"), nullptr);
}

TEST(LineWeight, ValuedAndPresent) {
    lines l{};
    l.val = 2e-7;
    // With true the value itself is the weight. With false the result is 1 or 0 by a small cutoff:
    // 2e-7 counts as present, 1e-7 as absent.
    EXPECT_EQ(LineWeight(true, &l), 2e-7);
    EXPECT_EQ(LineWeight(false, &l), 1.0);
    l.val = 1e-7;
    EXPECT_EQ(LineWeight(false, &l), 0.0);
}

} // namespace
} // namespace vanzo

namespace vanzo {
namespace {

// A model of the rings: per vertex its lines oldest first; the entry is the last.
struct RingModel {
    // Indexed by vertex number from 1, hence n + 1 slots with slot 0 unused.
    std::vector<std::vector<const lines*>> at;
    std::vector<const lines*> all;
    explicit RingModel(vint n) : at(n + 1) {}
    void Add(const lines* l) {
        at[l->i].push_back(l);
        // A loop goes in once, as in the real ring.
        if (l->j != l->i)
            at[l->j].push_back(l);
        all.push_back(l);
    }
    // The same test is applied to the vertex rings and to the list of all lines, so they stay in
    // step; survivors keep their order.
    template <class Gone> void Remove(Gone gone) {
        for (auto& ring : at)
            std::erase_if(ring, gone);
        std::erase_if(all, gone);
    }
};

void ExpectMatches(const net1& net, const RingModel& model) {
    for (vint v = 1; v <= net.dimen; ++v) {
        std::vector<const lines*> got;
        for (linesp l = FirstIncidentLineInOrder(net.vl[v], v, AnyDirection); l != nullptr;
             l = NextIncidentLineInOrder(net.vl[v], l, v, AnyDirection))
            got.push_back(l);
        EXPECT_EQ(got, model.at[v]) << "vertex " << v;
        // Checked apart from the walk, since the entry must be the newest line, or null for a
        // vertex without lines.
        EXPECT_EQ(net.vl[v], model.at[v].empty() ? nullptr : model.at[v].back());
    }
    EXPECT_EQ(AllLines(net), model.all);
}

TEST(NetworkRings, AddsAndDeletesAgainstModel) {
    std::mt19937 gen(5);
    Session s;
    NewCurrentNetwork(s, 40, 0);
    net1& net = *s.CurrentNetwork;
    RingModel model(40);
    std::uniform_int_distribution<int> vertex(1, 40), coin(0, 3);
    for (int round = 0; round < 5; ++round) {
        // The model stores the returned record, so it follows what was really added. With 300
        // lines a round on 40 vertices, loops and parallel lines are likely.
        for (int k = 0; k < 300; ++k)
            model.Add(
                AddLine(net, vertex(gen), vertex(gen), 1, coin(gen) % 2, 1.0, coin(gen) == 0));
        ExpectMatches(net, model);
        // Drop about a quarter by marks.
        for (const lines* l : model.all)
            const_cast<lines*>(l)->k = coin(gen) == 0 ? 0 : 2;
        DeleteMarkedLines(net, 1);
        model.Remove([](const lines* l) { return l->k == 0; });
        // Marks of 2 were set before the deletion, so finding 1 shows that survivors are reset.
        for (const lines* l : model.all)
            EXPECT_EQ(l->k, 1);
        ExpectMatches(net, model);
        // Delete single lines: the oldest match at the tail's ring goes.
        for (int k = 0; k < 40 && !model.all.empty(); ++k) {
            const lines* pick = model.all[gen() % model.all.size()];
            vint from, to;
            LineEnds(net, pick, from, to);
            // Predicts which line DeleteLine takes: the first, so the oldest, in the ring of from
            // with the same kind, relation and ends. It may be older than pick. Values need no
            // comparison because each line here has 1.0.
            const lines* expected = nullptr;
            for (const lines* l : model.at[from])
                if (l->edge == pick->edge && l->nnum == pick->nnum &&
                    (l->edge ? (l->i == std::min(from, to) && l->j == std::max(from, to))
                             : Ends(net, l) == std::make_pair(from, to))) {
                    expected = l;
                    break;
                }
            DeleteLine(net, from, to, pick->nnum, pick->edge, pick->val);
            model.Remove([&](const lines* l) { return l == expected; });
        }
        ExpectMatches(net, model);
        // Walking all rings side by side sees every vertex's ring in order.
        std::vector<std::vector<const lines*>> seen(41);
        WalkAllRings(net, 2, [&](vint v, const lines* l) { seen[v].push_back(l); });
        for (vint v = 1; v <= 40; ++v) {
            std::vector<const lines*> fromEntry;
            for (linesp l = FirstIncidentLine(net.vl[v], v, AnyDirection); l != nullptr;
                 l = NextIncidentLine(net.vl[v], l, v, AnyDirection))
                fromEntry.push_back(l);
            EXPECT_EQ(seen[v], fromEntry) << v;
        }
    }
    // After five rounds the arena holds as many live records as the model, so deletions neither
    // leak records nor free one twice.
    EXPECT_EQ(net.arena.LiveCount(), model.all.size());
}

TEST(NetworkRings, SortProgressLines) {
    Session s;
    NewCurrentNetwork(s, 2, 0);
    // Each line stands in the rings of both its ends, which makes 4,000,000 places; the 2,000,000
    // of one vertex are the half reported as 50.00.
    for (int k = 0; k < 2000000; ++k)
        AddLine(*s.CurrentNetwork, 1, 2, 1, 1, k % 3, false);
    std::vector<std::string> lines;
    s.Hooks.ReportLine = [&](const std::string& t) { lines.push_back(t); };
    // Longer than the 50 characters a progress line has room for, so the expected tail shows the
    // text cut. The percentage is padded to six characters, hence the space before 50.00.
    s.Hooks.ElapsedTimeText = [] { return std::string(60, 't'); };
    SortIncidentLines(s, *s.CurrentNetwork, 4000000, 1);
    const std::string tail = "% lines sorted. Time spent: " + std::string(50, 't');
    EXPECT_EQ(lines, (std::vector<std::string>{" 50.00" + tail, "100.00" + tail}));
}

} // namespace
} // namespace vanzo
