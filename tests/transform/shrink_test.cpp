// Shrinking by a partition and by a hierarchy: merged lines, numbering of
// the new vertices, the kept cluster, vertex records, the connection types,
// titles and log lines.
#include "line_list.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"
#include "transform/shrink.h"
#include "transform/shrink_coordinates.h"
#include "transform/shrink_rules.h"

#include "core/model/hierarchy_nodes.h"
#include "platform/random.h"

namespace vanzo {
namespace {

class ShrinkTest : public SessionTest {
protected:
    net1* Shrink(int rule, vint kept = 0, bool makePartition = true, double density = 0.5) {
        net1* net = s.CurrentNetwork;
        if (!ShrinkByPartition(s, net, rule, density, kept, makePartition, true, true))
            return nullptr;
        return net;
    }
};

TEST_F(ShrinkTest, MinimumMergesByEndsKindAndRelation) {
    net1& net = Network(5);
    for (vint v : {1, 2, 1})
        AddLine(net, v, v == 2 ? 4 : 3, 1, 1, 1.5, false); // three arcs A->B
    AddLine(net, 3, 1, 1, 1, 1, false);                    // B->A apart
    AddLine(net, 1, 3, 1, 1, 1, true);                     // an edge apart
    AddLine(net, 2, 3, 1, 2, 1, false);                    // relation 2 apart
    AddLine(net, 1, 2, 1, 1, 7, false);                    // inside A: a loop
    AddLine(net, 5, 5, 1, 3, 4, true);                     // single vertex: copied
    Partition({1, 1, 2, 2, 0});
    net1* result = Shrink(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dimen, 3);
    EXPECT_EQ(LineTexts(*result),
              (Texts{"1->2 v=4.5000 r=1", "2->1 v=1.0000 r=1", "1-2 v=1.0000 r=1",
                     "1->2 v=1.0000 r=2", "1->1 v=7.0000 r=1", "3-3 v=4.0000 r=3"}));
    EXPECT_EQ(result->vsebina, "2. Shrinking N1 according to C1 [1,0] (3)");
    EXPECT_EQ(LastLog(), "N 2 SHR 1 1 [1 ,0,1] (3)");
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Shrinking C1 [0] (3)");
    EXPECT_EQ(s.CurrentPartition->p[3], 0);
    // Minimum 3 keeps only the triple and the copied line; 4 only the copy.
    s.CurrentNetwork = &net;
    s.CurrentPartition = s.PartitionList;
    EXPECT_EQ(LineTexts(*Shrink(3, 0, false)), (Texts{"1->2 v=4.5000 r=1", "3-3 v=4.0000 r=3"}));
    s.CurrentNetwork = &net;
    EXPECT_EQ(LineTexts(*Shrink(4, 0, false)), (Texts{"3-3 v=4.0000 r=3"}));
    EXPECT_EQ(LastLog(), "N 4 SHR 1 1 [4 ,0,2] (3)");
}

// The merging by stamps against the walk it replaces: rings searched from
// the vertex that has received fewer lines, on random multigraphs.
TEST_F(ShrinkTest, MinimumEqualsRingSearchOnRandomNetworks) {
    Random random(7);
    for (int round = 0; round < 20; ++round) {
        const vint n = 2 + static_cast<vint>(random.Below(30));
        net1& net = Network(n);
        const int m = static_cast<int>(random.Below(200));
        for (int k = 0; k < m; ++k)
            AddLine(net, 1 + static_cast<vint>(random.Below(n)),
                    1 + static_cast<vint>(random.Below(n)), 1,
                    1 + static_cast<std::int32_t>(random.Below(2)),
                    static_cast<double>(random.Below(5)), random.Below(3) == 0);
        std::vector<vint> values(static_cast<std::size_t>(n));
        for (vint& v : values)
            v = static_cast<vint>(random.Below(5));
        clu1& part = Partition(values);
        const int minimum = 1 + static_cast<int>(random.Below(3));

        // The reference.
        const ShrinkNumbering nb = NumberShrunkVertices(part.p, n);
        net1* ref = nullptr;
        NewNetwork(s, ref, nb.size, 0);
        ClearAdjacency(*ref);
        std::vector<int> counter(static_cast<std::size_t>(nb.size) + 1, 0);
        ForEachLine(net, [&](lines& line) {
            const vint tail = ArcTail(net, &line), head = ArcHead(net, &line);
            if (part.p[line.i] == 0 && part.p[line.j] == 0) {
                AddLine(*ref, nb.newNumber[tail], nb.newNumber[head], minimum, line.nnum, line.val,
                        line.edge);
                return;
            }
            const vint a = nb.newNumber[line.i], b = nb.newNumber[line.j];
            lines* found =
                counter[a] < counter[b]
                    ? FindLineInRelation(*ref, a, b, line.nnum, RunsFromI(net, &line), line.edge)
                    : FindLineInRelation(*ref, b, a, line.nnum,
                                         line.edge ? RunsFromI(net, &line) : !RunsFromI(net, &line),
                                         line.edge);
            if (found != nullptr) {
                found->val += line.val;
                if (found->k < 32765)
                    ++found->k;
            } else {
                AddLine(*ref, nb.newNumber[tail], nb.newNumber[head], 1, line.nnum, line.val,
                        line.edge);
                ++counter[a];
                ++counter[b];
            }
        });
        DeleteMarkedLines(*ref, minimum);

        s.CurrentNetwork = &net;
        net1* result = Shrink(minimum, 0, false);
        ASSERT_NE(result, nullptr);
        ASSERT_EQ(LineTexts(*result), LineTexts(*ref)) << "round " << round;
        for (vint v = 1; v <= nb.size; ++v) {
            const lines* e1 = result->vl[v];
            const lines* e2 = ref->vl[v];
            ASSERT_EQ(e1 == nullptr, e2 == nullptr);
            if (e1 != nullptr) {
                ASSERT_EQ(LineText(*result, *e1), LineText(*ref, *e2)) << "ring entry of " << v;
            }
        }
    }
}

TEST_F(ShrinkTest, NumbersByFirstAppearanceAndKeepsACluster) {
    Network(4);
    Partition({5, 2, 5, 0});
    net1* result = Shrink(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dimen, 3);
    EXPECT_EQ(s.CurrentPartition->p[1], 5);
    EXPECT_EQ(s.CurrentPartition->p[2], 2);
    EXPECT_EQ(s.CurrentPartition->p[3], 0);
    // Keeping cluster 5: vertices 1 and 3 single, cluster 0 (vertex 4) merged.
    net1& net = *s.NetworkList;
    AddLine(net, 1, 3, 1, 1, 2, false);
    s.CurrentNetwork = &net;
    s.CurrentPartition = s.PartitionList;
    result = Shrink(1, 5);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dimen, 4);
    EXPECT_EQ(LineTexts(*result), (Texts{"3->4 v=2.0000 r=1"}));
    EXPECT_EQ(s.PartitionList->p[1], 5); // restored
    EXPECT_EQ(s.PartitionList->p[4], 0);
    EXPECT_EQ(s.CurrentPartition->p[3], 5);
    EXPECT_EQ(LastLog(), "N 3 SHR 1 1 [1 ,5,1] (4)");
}

TEST_F(ShrinkTest, VertexRecords) {
    net1& net = Network(6);
    for (vint v = 1; v <= 6; ++v) {
        net.vd[static_cast<std::size_t>(v)] = std::make_shared<datav>();
        net.vd[static_cast<std::size_t>(v)]->id = "v" + IntToString(v);
        net.vd[static_cast<std::size_t>(v)]->x = v * 0.1;
        net.vd[static_cast<std::size_t>(v)]->opis = std::make_shared<std::string>(" d");
    }
    Partition({3, 3, 9, 0, 60000000, 60000000});
    net1* result = Shrink(1);
    ASSERT_NE(result, nullptr);
    const datav& pair = *result->vd[1];
    EXPECT_EQ(pair.id, "#v1");
    EXPECT_NEAR(pair.x, 0.15, 1e-12);
    EXPECT_EQ(*pair.opis, "");
    EXPECT_EQ(result->vd[2]->id, "v3"); // one member: label and description kept
    EXPECT_EQ(result->vd[2]->opis, net.vd[3]->opis);
    EXPECT_EQ(result->vd[3]->id, ""); // the empty look
    EXPECT_EQ(*result->vd[3]->opis, " empty x_fact 0.01 y_fact 0.01");
    EXPECT_EQ(result->vd[4], net.vd[4]); // a single vertex shares its record
}

TEST_F(ShrinkTest, RefusesMissingValuesAndCountsFirstModeMembers) {
    Network(3);
    Partition({1, MissingValue, 2});
    EXPECT_EQ(Shrink(1), nullptr);
    EXPECT_EQ(Messages().back(), "Cluster numbers must be smaller than 999999998.");
    EXPECT_EQ(s.NetworkList->nasl, nullptr); // nothing made

    // Rows 1-3, columns 4-5: row clusters first, then a column cluster.
    Network(5, 3);
    Partition({1, 1, 2, 3, 3});
    net1* result = Shrink(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->dimen, 3);
    EXPECT_EQ(result->dimen2, 2);
}

// Connection types: (type, expected lines) on a fixed network of two
// clusters {1,2}, {3,4} and a single vertex 5.
TEST_F(ShrinkTest, ConnectionTypes) {
    struct Case {
        int type;
        Texts lines;
    };
    // Lines: 1->3, 2->3, 2->4, 3->1, 5->1, 5->2, 3->5; and the single loop 5->5 (value 9).
    const Case cases[] = {
        // No line from A to A, B to B, 5 to B, A to 5.
        {1,
         {"3->3 v=1.0000 r=1", "3->2 v=1.0000 r=1", "1->3 v=1.0000 r=1", "1->1 v=1.0000 r=1",
          "2->2 v=1.0000 r=1"}},
        // 5 reaches all of A; no block is complete.
        {2, {"3->3 v=1.0000 r=1", "3->1 v=1.0000 r=1"}},
        // Vertex 2 reaches all of B; vertex 3 reaches 5.
        {3, {"3->3 v=1.0000 r=1", "3->1 v=1.0000 r=1", "2->3 v=1.0000 r=1", "1->2 v=1.0000 r=1"}},
        // Every member of A reaches B; vertex 4 reaches nothing.
        {5, {"3->3 v=1.0000 r=1", "3->1 v=1.0000 r=1", "1->2 v=1.0000 r=1"}},
        {7, {"3->3 v=1.0000 r=1", "3->1 v=1.0000 r=1", "1->2 v=1.0000 r=1"}},
        // Density 0: every pair, both ways.
        {10,
         {"3->3 v=1.0000 r=1", "3->1 v=1.0000 r=1", "3->2 v=1.0000 r=1", "1->3 v=1.0000 r=1",
          "2->3 v=1.0000 r=1", "1->1 v=1.0000 r=1", "1->2 v=1.0000 r=1", "2->1 v=1.0000 r=1",
          "2->2 v=1.0000 r=1"}},
    };
    net1& net = Network(5);
    for (auto [a, b] : {std::pair{1, 3}, {2, 3}, {2, 4}, {3, 1}, {5, 1}, {5, 2}, {3, 5}})
        AddLine(net, a, b, 1, 1, 1, false);
    AddLine(net, 5, 5, 1, 1, 9, false);
    Partition({1, 1, 2, 2, 0});
    for (const Case& c : cases) {
        s.CurrentNetwork = &net;
        s.CurrentPartition = s.PartitionList;
        net1* result = Shrink(-c.type, 0, false, 0.0);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(LineTexts(*result), c.lines) << "type " << c.type;
    }
    EXPECT_EQ(LastLog(), "N 7 SHR 1 1 [-10  0.000,0,2] (3)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "7. Shrinking N1 according to C1 [-10 0.000,0] (3)");
}

TEST_F(ShrinkTest, ByHierarchy) {
    net1& net = Network(4);
    AddLine(net, 1, 2, 1, 1, 1, false);
    AddLine(net, 2, 3, 1, 1, 1, false);
    AddLine(net, 3, 4, 1, 1, 1, false);
    hier& h = Hierarchy();
    h.dimen = 4;
    vozel* close = AddChildNode(h.k, "Pair", "", 7, 1.0, NodeClose, 1);
    AppendToRing(close->cluster, 1);
    AppendToRing(close->cluster, 2);
    net1* result = s.CurrentNetwork;
    ASSERT_TRUE(ShrinkByHierarchy(s, result, 1, 0.5));
    EXPECT_EQ(result->dimen, 3);
    EXPECT_EQ(result->vd[1]->id, "Pair");
    EXPECT_EQ(LineTexts(*result),
              (Texts{"1->1 v=1.0000 r=1", "1->2 v=1.0000 r=1", "2->3 v=1.0000 r=1"}));
    EXPECT_EQ(LastLog(), "N 2 SHRH 1 1 [1] (3)");
}

// Border vertices stay single with the empty look and lose the lines
// between them; a Cut node's vertex has the empty look too; under a minimum
// of 2 a line between single vertices is kept only by its own mark.
TEST_F(ShrinkTest, ByHierarchyBorderAndCut) {
    net1& net = Network(6);
    AddLine(net, 1, 2, 1, 1, 1, false); // two border vertices: dropped
    AddLine(net, 2, 3, 1, 1, 1, false); // border and plain: its mark 1 < 2
    AddLine(net, 3, 4, 2, 1, 1, false); // plain and plain, mark 2: kept
    AddLine(net, 5, 6, 1, 1, 1, false); // inside the Cut node: a loop of 1 line
    AddLine(net, 5, 6, 1, 1, 1, false);
    hier& h = Hierarchy();
    h.dimen = 6;
    vozel* border = AddChildNode(h.k, "B", "", 2, 1.0, NodeBorder, 1);
    AppendToRing(border->cluster, 1);
    AppendToRing(border->cluster, 2);
    vozel* cut = AddChildNode(h.k, "X", "", 3, 1.0, NodeCut, 1);
    AppendToRing(cut->cluster, 5);
    AppendToRing(cut->cluster, 6);
    net1* result = s.CurrentNetwork;
    ASSERT_TRUE(ShrinkByHierarchy(s, result, 2, 0.5));
    EXPECT_EQ(result->dimen, 5);
    EXPECT_EQ(LineTexts(*result), (Texts{"4->5 v=1.0000 r=1", "1->1 v=2.0000 r=1"}));
    EXPECT_EQ(result->vd[1]->id, "");
    EXPECT_EQ(*result->vd[1]->opis, " empty x_fact 0.01 y_fact 0.01");
    EXPECT_EQ(result->vd[2]->id, "");
    EXPECT_EQ(*result->vd[2]->opis, " empty x_fact 0.01 y_fact 0.01");
}

TEST_F(ShrinkTest, CoordinatesGoBackToTheShrunkNetwork) {
    net1& source = Network(4);
    clu1& part = Partition({1, 1, 0, 2});
    net1* shrunk = Shrink(1, 0, false);
    ASSERT_NE(shrunk, nullptr);
    shrunk->vd[1]->x = 0.25;
    shrunk->vd[3]->y = 0.75;
    s.CurrentPartition = &part;
    Random random(5);
    ASSERT_TRUE(ShrinkCoordinates(s, *shrunk, source, false, 0, random));
    net1& copy = *s.CurrentNetwork;
    EXPECT_NEAR(copy.vd[2]->x, 0.25, 0.01);
    EXPECT_NEAR(copy.vd[3]->y, shrunk->vd[3]->y, 0.01);
    EXPECT_NE(copy.vd[2], source.vd[2]); // a deep copy
    EXPECT_EQ(copy.vsebina,
              "3. Replace coordinates in N1 using shrinking N2 according to C1 [0] (4)");
    EXPECT_EQ(LastLog(), "N 3 SHRCOORC 2 1 1 0 (4)");
    // Keeping cluster 1 gives another count of vertices.
    EXPECT_FALSE(ShrinkCoordinates(s, *shrunk, source, false, 1, random));
    EXPECT_EQ(Messages().back(), "Partition/Hierarchy does not match!");
    EXPECT_FALSE(ShrinkCoordinates(s, source, *shrunk, false, 0, random));
    EXPECT_EQ(Messages().back(), "First network must be of lower dimension!");
}

} // namespace
} // namespace vanzo
