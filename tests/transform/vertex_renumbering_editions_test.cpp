// Reordering a network by a permutation, arcs between a vertex and a
// cluster, removing selected vertices and the two-mode network between
// clusters of a partition.
#include "transform/vertex_renumbering.h"

#include "core/base/edition.h"
#include "core/model/partition_arrays.h"
#include "support/network_test_util.h"
#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge)
using VertexRenumberingLine = std::tuple<vint, vint, bool>;

// Runs the renumbering commands on small networks from Make and reads what they leave current in
// the session: a network and, after removal or extraction, a partition as well. Lines reduces a
// network to its ends and edge flags, and VertexRenumberingInts builds the expected arrays. A
// second command in a test works on whatever is current by then, so the order of calls shows in
// the expected lines and log numbers.
class VertexRenumberingTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<VertexRenumberingLine>& lines, vint firstMode = 0) {
        net1& net = Network(n, firstMode);
        if (FullVertexData)
            SetDefaultVertexData(net, "d");
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1.0, edge);
        return net;
    }
    // Leaves out value and relation but keeps the order of AllLines, on which the vector
    // comparisons and back() rely.
    static std::vector<VertexRenumberingLine> Lines(const net1& net) {
        std::vector<VertexRenumberingLine> out;
        for (const lines* l : testing::AllLines(net)) {
            const auto [from, to] = testing::Ends(net, l);
            out.emplace_back(from, to, l->edge);
        }
        return out;
    }
};

IntArray VertexRenumberingInts(std::initializer_list<vint> v) {
    // Vertices count from 1, so slot 0 is filler; whole arrays are compared, so it must be 0 in
    // the result too.
    IntArray a{0};
    a.insert(a.end(), v);
    return a;
}

TEST_F(VertexRenumberingTest, Reorder) {
    // Old 1 becomes new 3, old 2 new 1.
    net1& src = Make(3, {{1, 2, false}});
    // The position is the new number and the entry the old one: p[3] = 1 sends old 1 to 3, p[1] =
    // 2 sends old 2 to 1, and the arc 1->2 becomes 3->1.
    Permutation({2, 3, 1});
    ReorderNetwork(s);
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(Lines(made), (std::vector<VertexRenumberingLine>{{3, 1, false}}));
    EXPECT_EQ(made.vsebina, "2. Reordering of N1 according to P1 (3)");
    EXPECT_EQ(LastLog(), "N 2 REOR 1 1 (3)");
    if (FullVertexData) {
        EXPECT_EQ(made.vd[1], src.vd[2]);
    }
}

TEST_F(VertexRenumberingTest, ArcsBetweenVertexAndCluster) {
    Make(3, {});
    // Member 9 lies beyond the 3 vertices and must give no arc; member 2 gives vertex 2 a loop.
    Cluster({2, 3, 9});
    AddArcsVertexCluster(s, 2, true);
    EXPECT_EQ(Lines(*s.CurrentNetwork),
              (std::vector<VertexRenumberingLine>{{2, 2, false}, {2, 3, false}}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Arcs from Vertex 2 to Cluster S1 added in N1 (3)");
    EXPECT_EQ(LastLog(), "N 2 VERTCLUST 1 1 [2] (3)");
    // Starts from network 2, which already holds two arcs, so the check looks at the last line;
    // false turns the arcs towards the vertex.
    AddArcsVertexCluster(s, 1, false);
    EXPECT_EQ(Lines(*s.CurrentNetwork).back(), (VertexRenumberingLine{3, 1, false}));
    EXPECT_EQ(LastLog(), "N 3 CLUSTVERT 2 1 [1] (3)");
}

TEST_F(VertexRenumberingTest, RemoveVertices) {
    Make(4, {{1, 2, false}, {3, 4, true}, {1, 4, false}});
    // Vertices 1 and 4 remain and become 1 and 2, so 1->4 turns into 1->2; the other two lines
    // each lose an end and go.
    RemoveVertices(s, "[2-3]", true);
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 2);
    EXPECT_EQ(Lines(made), (std::vector<VertexRenumberingLine>{{1, 2, false}}));
    EXPECT_EQ(made.vsebina, "2. Removing vertices [2-3] from N1 (2)");
    // Covers the 4 old vertices, with 1 for kept and 0 for removed.
    EXPECT_EQ(s.CurrentPartition->p, VertexRenumberingInts({1, 0, 0, 1}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. Removing vertices [2-3] from N1 (4)");
    EXPECT_EQ(LastLog(), "N 2 REMVERT 1 [2-3] 1 (2)");
}

TEST_F(VertexRenumberingTest, RemovingEveryVertexOrTheSecondMode) {
    Make(3, {{1, 2, false}});
    RemoveVertices(s, "[1-3]", false);
    EXPECT_EQ(s.CurrentNetwork->dimen, 0);
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
    EXPECT_EQ(s.CurrentPartition->p, VertexRenumberingInts({0, 0, 0}));
    // With false the result is logged under the source's number 1, where true gave a new number.
    EXPECT_EQ(LastLog(), "N 1 REMVERT 1 [1-3] 0 (0)");

    Make(5, {{1, 4, false}}, 2);
    // The first mode is vertices 1 and 2, so this removes the whole second mode and dimen2 must
    // fall to 0.
    RemoveVertices(s, "[3-5]", true);
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(s.CurrentNetwork->dimen2, 0);
}

TEST_F(VertexRenumberingTest, RemovalMakesVertexIdsInLargeEditions) {
    if (!LargeEdition)
        GTEST_SKIP();
    Make(3, {});
    Permutation({5, 6, 7});
    RemoveVertices(s, "[2]", true);
    // Ids move with their vertices: old vertex 3 becomes 2 and keeps 7.
    EXPECT_EQ(s.CurrentPermutation->p, VertexRenumberingInts({5, 7}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "2. VertexID of N2 (2)");
    const std::vector<std::string> log = LogLines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "P 1 SELECT");
}

TEST_F(VertexRenumberingTest, TwoModeExtraction) {
    // Cluster 1 is in both selections: its vertices are rows and columns.
    net1& src = Make(4, {{1, 2, false}, {3, 1, false}, {2, 4, true}});
    Partition({1, 1, 2, 3});
    // Rows 1 and 2 are the old vertices 1 and 2; columns 3, 4 and 5 are the old 1, 2 and 3. Vertex
    // 4 is in neither selection, so the edge 2-4 goes.
    ExtractTwoMode(s, "[1]", "[1-2]");
    const net1& made = *s.CurrentNetwork;
    EXPECT_EQ(made.dimen, 5);
    EXPECT_EQ(made.dimen2, 2);
    // 1->2 once, row image to column image; 3->1 from column 3 to row 1.
    EXPECT_EQ(Lines(made), (std::vector<VertexRenumberingLine>{{1, 4, false}, {5, 1, false}}));
    EXPECT_EQ(s.CurrentPartition->p, VertexRenumberingInts({1, 1, 1, 1, 2}));
    EXPECT_EQ(made.vsebina, "2. 2-Mode Network obtained from N1 according to C1 [1] [1-2] (5)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Extracting from C1 vertices determined by C1 [1] [1-2] (5)");
    EXPECT_EQ(LastLog(), "N 2 EXT2M 1 1 [1] [1-2] (5)");
    if (FullVertexData) {
        EXPECT_EQ(made.vd[1], src.vd[1]);
        EXPECT_NE(made.vd[3], src.vd[1]); // the column image has its own record
        EXPECT_EQ(made.vd[3]->id, src.vd[1]->id);
        // Old vertex 3 appears as a column alone, so its single image can share the source's
        // record.
        EXPECT_EQ(made.vd[5], src.vd[3]);
    }
}

} // namespace
} // namespace vanzo
