// Extraction of induced subnetworks: by selected clusters (as a new network
// or in place), each selected cluster separately, and by the current
// cluster; the partitions made beside them, and in the large editions the
// VertexID objects and the "P n SELECT" lines.
#include "transform/subnetworks.h"

#include "core/base/edition.h"
#include "core/model/partition_arrays.h"
#include "platform/random.h"
#include "support/network_test_util.h"
#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

// (tail, head, edge)
using SubnetworksLine = std::tuple<vint, vint, bool>;

// A partition or cluster picks vertices of a source network; extraction numbers them from 1 and
// keeps the lines whose two ends were both picked. The tests check the resulting lines, the
// partition and VertexID objects made beside the network, and the log line. New objects become
// current, so a test holds references to its source objects and reads results through the session.
// Several expected numbers depend on how many networks, partitions or permutations the test has
// made before.
class SubnetworksTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<SubnetworksLine>& lines, vint firstMode = 0) {
        net1& net = Network(n, firstMode);
        // Default records are filled in just for the editions that keep full vertex data; the
        // tests that look at records check the same constant.
        if (FullVertexData)
            SetDefaultVertexData(net, "d");
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1.0, edge);
        return net;
    }
    static std::vector<SubnetworksLine> Lines(const net1& net) {
        std::vector<SubnetworksLine> out;
        for (const lines* l : testing::AllLines(net)) {
            const auto [from, to] = testing::Ends(net, l);
            out.emplace_back(from, to, l->edge);
        }
        return out;
    }
    int Networks() const {
        int k = 0;
        for (const net1* n = s.NetworkList; n != nullptr; n = n->nasl)
            ++k;
        return k;
    }
};

// Puts an unused 0 in front, since vertex arrays are indexed from 1: {2, 2} becomes {0, 2, 2}.
IntArray SubnetworksInts(std::initializer_list<vint> v) {
    IntArray a{0};
    a.insert(a.end(), v);
    return a;
}

TEST_F(SubnetworksTest, SelectedClustersAsNewNetwork) {
    // Cluster 2 holds vertices 2 and 4, which become 1 and 2. Arc 1->2 is lost with vertex 1, and
    // edge 4-2 is listed as 1-2.
    net1& src = Make(4, {{2, 4, false}, {1, 2, false}, {4, 2, true}});
    clu1& p = Partition({1, 2, 1, 2});
    ExtractSubnetworkByPartition(s, p, "[2]", true);
    const net1& made = *s.CurrentNetwork;
    ASSERT_NE(&made, &src);
    EXPECT_EQ(made.dimen, 2);
    EXPECT_EQ(Lines(made), (std::vector<SubnetworksLine>{{1, 2, false}, {1, 2, true}}));
    EXPECT_EQ(made.vsebina, "2. Extracting N1 according to C1 [2] (2)");
    if (FullVertexData) {
        // Making a new network this way shares the vertex records with the source, so the pointers
        // themselves are equal.
        EXPECT_EQ(made.vd[1], src.vd[2]); // shared records
        EXPECT_EQ(made.vd[2], src.vd[4]);
    }
    // The partition of the kept vertices' clusters.
    EXPECT_EQ(s.CurrentPartition->p, SubnetworksInts({2, 2}));
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "2. Extracting from C1 vertices determined by C1 [2] (2)");
    // After EXT come the numbers of the source network and the partition, the selection, and 1 for
    // a new network; the in-place test expects 0 there.
    EXPECT_EQ(LastLog(), "N 2 EXT 1 1 [2] 1 (2)");
}

TEST_F(SubnetworksTest, RingsAreThoseOfAddingTheLinesOneByOne) {
    // (vertices, lines): a small network, and one whose kept lines are
    // enough (and many per vertex) to be linked in parts side by side.
    for (const auto& [n, count] : {std::pair<vint, int>{20, 120}, {1000, 300000}}) {
        // The fixed seed makes a failure repeatable.
        Random random(5);
        net1& src = Network(n);
        // Below(n) + 1 gives vertices 1..n, so loops and parallel lines can occur. Using k as the
        // value gives each line its own mark, and about a third of the lines are edges.
        for (int k = 0; k < count; ++k)
            AddLine(s, src, static_cast<vint>(random.Below(static_cast<std::uint64_t>(n))) + 1,
                    static_cast<vint>(random.Below(static_cast<std::uint64_t>(n))) + 1, 1, 1, k,
                    random.Below(3) == 0);
        // Dropping vertices 2, 7, 12 and so on leaves 16 of 20 and 800 of 1000. About 0.64 of the
        // lines keep both ends, roughly 192000 in the large case.
        const VertexMap map = MapVerticesWhere(src, [](vint v) { return v % 5 != 2; });
        net1* made = nullptr;
        ExtractByVertexMap(s, src, made, map, true);
        // The kept source lines added one by one, in the order they were made.
        net1* expected = nullptr;
        NewNetwork(s, expected, made->dimen, 0);
        ClearAdjacency(*expected);
        // The source's own line order has to be followed here, because the rings being compared
        // depend on the order in which lines are added.
        for (const lines* l : testing::AllLines(src)) {
            const auto [from, to] = testing::Ends(src, l);
            const vint a = map.map[static_cast<std::size_t>(from)];
            const vint b = map.map[static_cast<std::size_t>(to)];
            if (a != 0 && b != 0)
                AddLine(*expected, a, b, 1, 1, l->val, l->edge);
        }
        ASSERT_EQ(made->arena.LiveCount(), expected->arena.LiveCount()) << n;
        for (vint v = 1; v <= made->dimen; ++v) {
            // These comparisons see the ends of the lines, which are equal for parallel lines; the
            // walk over the values below tells those apart.
            ASSERT_EQ(testing::FromEntry(*made, v), testing::FromEntry(*expected, v)) << v;
            ASSERT_EQ(testing::InOrder(*made, v, 1), testing::InOrder(*expected, v, 1)) << v;
            // The values tell the lines apart along the whole ring.
            const lines* x = made->vl[static_cast<std::size_t>(v)];
            const lines* y = expected->vl[static_cast<std::size_t>(v)];
            // Stops the test if just one ring is empty, since the walk tests x alone and would
            // otherwise follow a null y.
            ASSERT_EQ(x == nullptr, y == nullptr) << v;
            // The walk ends on returning to the entry line. The bound on k keeps a wrongly linked
            // ring that never gets back there from looping forever.
            for (int k = 0; x != nullptr && k < count; ++k) {
                ASSERT_EQ(x->val, y->val) << v;
                // A line lies in the rings of both its ends, so the step needs v to know which
                // ring to follow.
                x = NextAt(x, v);
                y = NextAt(y, v);
                if (x == made->vl[static_cast<std::size_t>(v)])
                    break;
            }
        }
        EXPECT_EQ(Lines(*made), Lines(*expected)) << n;
    }
}

TEST_F(SubnetworksTest, InPlaceKeepsTheNumber) {
    Make(4, {{2, 4, false}, {1, 2, false}, {3, 4, false}});
    clu1& p = Partition({1, 2, 1, 2});
    ExtractSubnetworkByPartition(s, p, "[2]", false);
    EXPECT_EQ(Networks(), 1);
    const net1& net = *s.CurrentNetwork;
    EXPECT_EQ(net.dimen, 2);
    EXPECT_EQ(Lines(net), (std::vector<SubnetworksLine>{{1, 2, false}}));
    // The ring of new vertex 2 must hold the surviving arc alone: old arc 1->2 met the same vertex
    // and has to be unlinked from it as well.
    EXPECT_EQ(testing::FromEntry(net, 2), (std::vector<std::pair<vint, vint>>{{1, 2}}));
    EXPECT_EQ(LastLog(), "N 1 EXT 1 1 [2] 0 (2)");
}

TEST_F(SubnetworksTest, TwoModeResultOnlyWithBothModes) {
    struct Case {
        IntArray keep;
        vint dimen2;
    };
    // Vertices 1-3 are the first mode. The first case keeps 2, 3 and 5, so two of the three
    // results are first-mode vertices; the second keeps 1-3, and with no second mode left dimen2
    // is 0.
    const Case cases[] = {{SubnetworksInts({0, 1, 1, 0, 1, 0, 0}), 2},
                          {SubnetworksInts({1, 1, 1, 0, 0, 0, 0}), 0}};
    for (const Case& c : cases) {
        Session fresh;
        NewCurrentNetwork(fresh, 7, 3);
        net1* made = nullptr;
        ExtractBySelectedClusters(fresh, *fresh.CurrentNetwork, made, c.keep, "[1]", true);
        EXPECT_EQ(made->dimen, 3);
        EXPECT_EQ(made->dimen2, c.dimen2);
    }
}

TEST_F(SubnetworksTest, CopiedRecordsDescribeTheirOldVertex) {
    if (!FullVertexData)
        GTEST_SKIP();
    net1& src = Make(3, {});
    src.vd[3]->koord = {1.5, 2};
    net1* made = nullptr;
    // The last argument false asks for copied records instead of shared ones. Old vertices 2 and 3
    // become 1 and 2, so the record at 2 must still name vertex 3.
    ExtractBySelectedClusters(s, src, made, SubnetworksInts({0, 1, 1}), "[1]", false);
    ASSERT_NE(made->vd[2], src.vd[3]);
    EXPECT_EQ(made->vd[2]->id, "v3");
    EXPECT_EQ(*made->vd[2]->opis, "  3");
    EXPECT_EQ(made->vd[2]->koord, (std::vector<double>{1.5, 2}));
}

TEST_F(SubnetworksTest, EachClusterSeparately) {
    Make(4, {{1, 3, false}, {2, 4, false}});
    clu1& p = Partition({3, 1, 3, 1});
    ExtractEachSelectedCluster(s, p, "[1-3]");
    // Clusters 1 and 3 give a network each, beside the source. Cluster 2 is inside the selection
    // but has no vertices, so nothing is made for it.
    EXPECT_EQ(Networks(), 3);
    EXPECT_EQ(s.NetworkList->nasl->vsebina, "2. Subnetwork of N1 induced by C1 [1] (2)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Subnetwork of N1 induced by C1 [3] (2)");
    // Cluster 3 holds vertices 1 and 3, so arc 1->3 becomes 1->2.
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<SubnetworksLine>{{1, 2, false}}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "3. Cluster=3 (2)");
    EXPECT_EQ(s.CurrentPartition->p, SubnetworksInts({3, 3}));
    EXPECT_EQ(LastLog(), "N 3 EXTNETALL 1 1 [1-3] (2)");
}

// Of a two-mode network (vertices 1-3 the first mode), a cluster of
// first-mode vertices only, or of second-mode ones only, gives a one-mode
// network; a cluster of both modes a two-mode one.
TEST_F(SubnetworksTest, EachClusterOfATwoModeNetwork) {
    Make(7, {{3, 4, true}, {1, 6, true}}, 3);
    // The clusters are {1, 2}, {3, 4, 5} and {6, 7}. Just the middle one spans both modes, with
    // vertex 3 alone from the first, hence the size (3, 1). Edge 1-6 joins two different clusters
    // and appears in no result.
    clu1& p = Partition({1, 1, 2, 2, 2, 3, 3});
    ExtractEachSelectedCluster(s, p, "[1-3]");
    ASSERT_EQ(Networks(), 4);
    const net1* first = s.NetworkList->nasl;
    const std::vector<std::pair<vint, vint>> sizes{{2, 0}, {3, 1}, {2, 0}};
    std::vector<std::pair<vint, vint>> made;
    for (const net1* n = first; n != nullptr; n = n->nasl)
        made.emplace_back(n->dimen, n->dimen2);
    EXPECT_EQ(made, sizes);
    EXPECT_EQ(Lines(*first->nasl), (std::vector<SubnetworksLine>{{1, 2, true}}));
    EXPECT_TRUE(Lines(*first).empty());
}

TEST_F(SubnetworksTest, EachClusterWalksOnlyTheClustersPresent) {
    // The missing value and a huge selection: two networks, no walk over the range.
    Make(2, {});
    clu1& p = Partition({1, MissingValue});
    ExtractEachSelectedCluster(s, p, "[1-*]");
    EXPECT_EQ(Networks(), 3);
    // The open-ended selection takes in the missing value too, and its network is made last, so
    // its partition is the current one.
    EXPECT_EQ(s.CurrentPartition->p, SubnetworksInts({MissingValue}));
}

TEST_F(SubnetworksTest, NothingSelected) {
    Make(2, {});
    clu1& p = Partition({1, 1});
    // With nothing selected no network is made, yet the command is still logged, with the number
    // and size of the source.
    ExtractEachSelectedCluster(s, p, "[5]");
    EXPECT_EQ(Networks(), 1);
    EXPECT_EQ(LastLog(), "N 1 EXTNETALL 1 1 [5] (2)");
    // In contrast, extracting the selection as one network does make a result, with no vertices.
    ExtractSubnetworkByPartition(s, p, "[5]", true);
    EXPECT_EQ(s.CurrentNetwork->dimen, 0);
}

TEST_F(SubnetworksTest, ByCluster) {
    Make(3, {{1, 3, true}, {1, 2, false}});
    // The repeated member 3 counts once, so two vertices are kept; arc 1->2 goes because 2 is not
    // a member.
    Cluster({3, 1, 3});
    ASSERT_TRUE(ExtractSubnetworkByCluster(s, true));
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(Lines(*s.CurrentNetwork), (std::vector<SubnetworksLine>{{1, 2, true}}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Extracting N1 according to Cluster1 (2)");
    EXPECT_EQ(LastLog(), "N 2 EXTS 1 1 1 (2)");
}

TEST_F(SubnetworksTest, ClusterMemberOutOfRangeChangesNothing) {
    // The values just below and just above the valid range 1..3.
    for (vint bad : {vint{0}, vint{4}}) {
        Session fresh;
        NewCurrentNetwork(fresh, 3, 0);
        NewCluster(fresh, fresh.ClusterList, fresh.CurrentCluster);
        AppendToRing(fresh.CurrentCluster->k, 1);
        // The bad member follows a good one, and the extraction is in place, so a refusal that
        // came after work had begun could leave the source changed.
        AppendToRing(fresh.CurrentCluster->k, bad);
        EXPECT_FALSE(ExtractSubnetworkByCluster(fresh, false));
        EXPECT_EQ(fresh.CurrentNetwork->dimen, 3);
    }
}

TEST_F(SubnetworksTest, EmptyClusterGivesNoVertices) {
    Make(3, {{1, 2, false}});
    // An empty cluster is accepted, unlike a member out of range: the call succeeds and gives a
    // network without vertices or lines.
    Cluster({});
    ASSERT_TRUE(ExtractSubnetworkByCluster(s, true));
    EXPECT_EQ(s.CurrentNetwork->dimen, 0);
    EXPECT_EQ(s.CurrentNetwork->l, nullptr);
}

TEST_F(SubnetworksTest, LargeEditionsMakeVertexIds) {
    if (!LargeEdition)
        GTEST_SKIP();
    Make(4, {});
    clu1& ids = Permutation({10, 20, 30, 40});
    clu1& p = Partition({1, 2, 1, 2});
    ExtractSubnetworkByPartition(s, p, "[2]", true);
    ASSERT_NE(s.CurrentPermutation, &ids);
    // The permutation has one entry per source vertex, so the kept vertices 2 and 4 carry their
    // entries 20 and 40 along.
    EXPECT_EQ(s.CurrentPermutation->p, SubnetworksInts({20, 40}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "2. VertexID of N2 (2)");
    const std::vector<std::string> log = LogLines();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "P 1 SELECT");
    EXPECT_EQ(log.back(), "N 2 EXT 1 1 [2] 1 (2)");
    // A VertexID object of another size: the old vertex numbers.
    Permutation({7});
    Cluster({1, 3});
    // The current network is now the extracted one with two vertices, where member 3 would be
    // refused; the four-vertex source has to be made current again.
    s.CurrentNetwork = s.NetworkList;
    ASSERT_TRUE(ExtractSubnetworkByCluster(s, true));
    EXPECT_EQ(s.CurrentPermutation->p, SubnetworksInts({1, 3}));
    // The permutation of size 1 is the third one made, after the first IDs and those of the
    // extraction. It is logged as selected although its size does not fit and its value 7 is not
    // used.
    EXPECT_EQ(LogLines()[LogLines().size() - 2], "P 3 SELECT");
}

} // namespace
} // namespace vanzo
