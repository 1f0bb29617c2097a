// The critical path method and the main-path searches on small
// examples, and what they leave in the input network: relation numbers only
// when marking and only once the search cannot fail, and the ring of lines
// as it was.
#include "analysis/critical_path.h"
#include "analysis/main_paths.h"

#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <functional>
#include <tuple>

namespace vanzo {
namespace {

// (tail, head, value)
using Arc = std::tuple<vint, vint, double>;

class MainPathsTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Arc>& arcs, std::int32_t relation = 5) {
        net1& net = Network(n);
        for (const auto& [u, w, value] : arcs)
            AddLine(s, net, u, w, 1, relation, value, false);
        return net;
    }
    // The arcs of a network as (tail, head, value), in ring order.
    static std::vector<Arc> ArcsOf(const net1& net) {
        std::vector<Arc> r;
        ForEachLine(net, [&](const lines& l) {
            vint u = 0;
            vint w = 0;
            LineEnds(net, &l, u, w);
            r.emplace_back(u, w, l.val);
        });
        return r;
    }
    static std::vector<std::int32_t> Relations(const net1& net) {
        std::vector<std::int32_t> r;
        ForEachLine(net, [&](const lines& l) { r.push_back(l.nnum); });
        return r;
    }
    // Everything a line holds that a search could change, in ring order.
    static std::vector<std::tuple<vint, vint, bool, double, std::int32_t, std::int16_t>>
    LinesOf(const net1& net) {
        std::vector<std::tuple<vint, vint, bool, double, std::int32_t, std::int16_t>> r;
        ForEachLine(net, [&](const lines& l) {
            r.emplace_back(l.i, l.j, RunsFromI(net, &l), l.val, l.nnum, l.k);
        });
        return r;
    }
    std::vector<vint> PathPartition() const {
        return {s.CurrentPartition->p.begin() + 1, s.CurrentPartition->p.end()};
    }
};

TEST_F(MainPathsTest, CriticalPathWithDelays) {
    net1& net = Make(4, {{1, 2, 3}, {2, 4, 3}, {1, 3, 1}, {3, 4, 1}});
    ASSERT_TRUE(CriticalPathCommand(s, true, false, true, false));
    // A (total delays), B (free delays), the path, its partition, two vectors.
    const net1& a = *net.nasl;
    const net1& b = *a.nasl;
    EXPECT_EQ(ArcsOf(a), (std::vector<Arc>{{1, 2, 0}, {2, 4, 0}, {1, 3, 4}, {3, 4, 4}}));
    EXPECT_EQ(ArcsOf(b), (std::vector<Arc>{{1, 2, 0}, {2, 4, 0}, {1, 3, 0}, {3, 4, 4}}));
    EXPECT_EQ(ArcsOf(*s.CurrentNetwork), (std::vector<Arc>{{1, 2, 3}, {2, 3, 3}}));
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 1, 0, 1}));
    EXPECT_EQ(Constant(1), 6);
    EXPECT_EQ(LastLog(), "N 4 CPM 1 L D (3)");
    EXPECT_EQ(s.CurrentNetwork->vsebina, "4. Critical Path (lengths) in N1 (3)");
    EXPECT_EQ(a.mulnet, " *2* \"Critical Path\"");
    // The input network keeps its values and relations.
    EXPECT_EQ(ArcsOf(net), (std::vector<Arc>{{1, 2, 3}, {2, 4, 3}, {1, 3, 1}, {3, 4, 1}}));
    EXPECT_EQ(Relations(net), (std::vector<std::int32_t>{5, 5, 5, 5}));
}

TEST_F(MainPathsTest, CriticalPathWorkReadsOnly) {
    // The network of the command above: the work alone gives what the
    // command writes into its copies, and changes nothing.
    const net1& net = Make(4, {{1, 2, 3}, {2, 4, 3}, {1, 3, 1}, {3, 4, 1}});
    const CriticalPath cp = ComputeCriticalPath(net, true);
    ASSERT_TRUE(cp.acyclic);
    EXPECT_EQ(cp.critical, (std::vector<char>{1, 1, 0, 0}));
    EXPECT_EQ(cp.totalDelay, (std::vector<double>{0, 0, 4, 4}));
    EXPECT_EQ(cp.freeDelay, (std::vector<double>{0, 0, 0, 4}));
    EXPECT_EQ(cp.pathNumber, (std::vector<vint>{0, 1, 2, 0, 3}));
    EXPECT_EQ(cp.pathVertex, (std::vector<vint>{0, 1, 2, 4}));
    EXPECT_EQ(cp.length, 6);
    EXPECT_EQ(ArcsOf(net), (std::vector<Arc>{{1, 2, 3}, {2, 4, 3}, {1, 3, 1}, {3, 4, 1}}));
    // Without values every arc weighs 1: both paths are critical.
    EXPECT_EQ(ComputeCriticalPath(net, false).critical, (std::vector<char>{1, 1, 1, 1}));
    EXPECT_FALSE(ComputeCriticalPath(Make(2, {{1, 2, 1}, {2, 1, 1}}), true).acyclic);
}

TEST_F(MainPathsTest, StandardGlobalMainPathKeepsParallelLongestPaths) {
    net1& net = Make(4, {{1, 2, 2}, {2, 4, 2}, {1, 3, 2}, {3, 4, 2}, {1, 4, 1}});
    ASSERT_TRUE(RunStandardGlobalMainPath(s, true));
    EXPECT_EQ(ArcsOf(*s.CurrentNetwork).size(), 4u);
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 1, 1, 1}));
    EXPECT_EQ(Relations(net), (std::vector<std::int32_t>{2, 2, 2, 2, 1}));
    EXPECT_EQ(net.mulnet, "*1* Others *2* \"Standard Global Main Path\"");
    EXPECT_EQ(LastLog(), "N 2 GLOBALMAINPATH 1 1 (4)");
}

TEST_F(MainPathsTest, SearchesThatFailLeaveRelationsAndLabels) {
    // A cycle 1-2-3-1 and a cluster member in it.
    const std::vector<Arc> cycle{{1, 2, 1}, {2, 3, 1}, {3, 1, 1}};
    net1& net = Make(3, cycle);
    net.mulnet = "*5* \"Cites\"";
    Cluster({2});
    EXPECT_FALSE(RunStandardGlobalMainPath(s, true));
    EXPECT_EQ(FindKeyRouteGlobalMainPath(s, "[1]", true), KeyRouteResult::NotAcyclic);
    EXPECT_FALSE(FindGlobalMainPathThroughCluster(s, true));
    EXPECT_EQ(FindKeyRouteLocalMainPath(s, "[1]", 0, true), KeyRouteResult::NotAcyclic);
    EXPECT_FALSE(FindLocalMainPath(s, true, 0, true));
    EXPECT_EQ(Relations(net), (std::vector<std::int32_t>{5, 5, 5}));
    EXPECT_EQ(net.mulnet, "*5* \"Cites\"");
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(s.CurrentNetwork, &net);
    // Rank errors on an acyclic network change nothing either.
    net1& dag = Make(3, {{1, 2, 1}, {2, 3, 1}});
    for (const char* ranks : {"[1-*]", "[3]"})
        EXPECT_EQ(FindKeyRouteLocalMainPath(s, ranks, 0, true), KeyRouteResult::TooLarge) << ranks;
    for (const char* ranks : {"[0]", "[0-2]", "[x]"})
        EXPECT_EQ(FindKeyRouteGlobalMainPath(s, ranks, true), KeyRouteResult::Invalid) << ranks;
    EXPECT_EQ(Relations(dag), (std::vector<std::int32_t>{5, 5}));
    // Without marking a successful search leaves the relations too.
    ASSERT_TRUE(FindLocalMainPath(s, true, 0, false));
    EXPECT_EQ(Relations(dag), (std::vector<std::int32_t>{5, 5}));
}

TEST_F(MainPathsTest, ForwardLocalSearchFollowsTheLargestWithinTolerance) {
    // Two sources compete: 1 leaves with 5, 2 with 4; at 3 two arcs of 2 tie.
    const std::vector<Arc> arcs{{1, 3, 5}, {2, 3, 4}, {3, 4, 2}, {3, 5, 2}, {3, 6, 1}};
    net1& net = Make(6, arcs);
    ASSERT_TRUE(FindLocalMainPath(s, true, 0, true));
    EXPECT_EQ(ArcsOf(*s.CurrentNetwork), (std::vector<Arc>{{1, 2, 5}, {2, 3, 2}, {2, 4, 2}}));
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(Relations(net), (std::vector<std::int32_t>{2, 1, 2, 2, 1}));
    EXPECT_EQ(LastLog(), "N 2 LOCALMAINPATHF 1 0.00000 1 (4)");
    EXPECT_EQ(s.CurrentPartition->vsebina,
              "1. Vertices on Forward Local Main Path [0.000] of N1 (6)");
    // A tolerance of 0.2 takes the second source too (4 >= 0.8 * 5).
    s.CurrentNetwork = &net;
    ASSERT_TRUE(FindLocalMainPath(s, true, 0.2, false));
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 1, 1, 1, 1, 0}));
}

TEST_F(MainPathsTest, BackwardLocalSearchRestoresDirections) {
    net1& net = Make(4, {{1, 3, 1}, {2, 3, 3}, {3, 4, 1}});
    ASSERT_TRUE(FindLocalMainPath(s, false, 0, false));
    EXPECT_EQ(ArcsOf(*s.CurrentNetwork), (std::vector<Arc>{{1, 2, 3}, {2, 3, 1}}));
    EXPECT_EQ(ArcsOf(net), (std::vector<Arc>{{1, 3, 1}, {2, 3, 3}, {3, 4, 1}}));
}

TEST_F(MainPathsTest, KeyRouteSearchesKeepTheRingOfLines) {
    const std::vector<Arc> arcs{{1, 2, 1}, {2, 3, 1}, {3, 5, 1}, {1, 4, 3}, {4, 5, 1}, {5, 6, 2}};
    net1& net = Make(6, arcs);
    ASSERT_EQ(FindKeyRouteLocalMainPath(s, "[1]", 0, true), KeyRouteResult::Done);
    EXPECT_TRUE(Reported(" Sorting arcs of input network in descending order of arc values."));
    EXPECT_EQ(ArcsOf(net), arcs);
    // Rank 1 is 1->4: forwards 4->5->6, backwards nothing before 1.
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(LastLog(), "N 2 LOCALKEYROUTE 1 [1] 0.00000 1 (4)");
    s.CurrentNetwork = &net;
    // Rank 2 is 5->6 (value 2): every longest path through it.
    ASSERT_EQ(FindKeyRouteGlobalMainPath(s, "[2]", false), KeyRouteResult::Done);
    EXPECT_EQ(ArcsOf(net), arcs);
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 0, 0, 1, 1, 1}));
    EXPECT_EQ(LastLog(), "N 3 GLOBALKEYROUTE 1 [2] 0 (4)");
}

// From the key arc 1->2, forwards 2->4 and backwards 6->1 have 85 % of the
// largest value at their vertex: followed within a tolerance of 0.2, not 0.1.
TEST_F(MainPathsTest, KeyRouteLocalSearchWithinTolerance) {
    const std::vector<Arc> arcs{{1, 2, 10}, {2, 3, 4}, {2, 4, 3.4}, {5, 1, 2}, {6, 1, 1.7}};
    const std::pair<double, std::vector<vint>> cases[] = {
        {0, {1, 1, 1, 0, 1, 0}}, {0.1, {1, 1, 1, 0, 1, 0}}, {0.2, {1, 1, 1, 1, 1, 1}}};
    for (const auto& [t, on] : cases) {
        Make(6, arcs);
        ASSERT_EQ(FindKeyRouteLocalMainPath(s, "[1]", t, false), KeyRouteResult::Done) << t;
        EXPECT_EQ(PathPartition(), on) << t;
    }
}

TEST_F(MainPathsTest, SortedLinesNeedNoSorting) {
    Make(3, {{1, 2, 3}, {2, 3, 1}});
    ASSERT_EQ(FindKeyRouteLocalMainPath(s, "[1-2]", 0, false), KeyRouteResult::Done);
    EXPECT_FALSE(Reported(" Sorting arcs of input network in descending order of arc values."));
}

TEST_F(MainPathsTest, GlobalPathThroughCluster) {
    // The only longest path 1->2->3->4; 5 isolated; 6->3 lighter.
    net1& net = Make(6, {{1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {6, 3, 1}});
    Cluster({2, 5});
    ASSERT_TRUE(FindGlobalMainPathThroughCluster(s, true));
    EXPECT_EQ(ArcsOf(*s.CurrentNetwork), (std::vector<Arc>{{1, 2, 2}, {2, 3, 2}, {3, 4, 2}}));
    EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 1, 1, 1, 1, 0}));
    EXPECT_TRUE(Reported(" Vertex: 5 is isolated.") || Reported(" Vertex: 5 / v5 is isolated."));
    EXPECT_EQ(Relations(net), (std::vector<std::int32_t>{2, 2, 2, 1}));
    EXPECT_EQ(LastLog(), "N 2 GLOBALPATHCLUSTER 1 1 1 (5)");
}

TEST_F(MainPathsTest, GlobalPathThroughClusterWithValuesZero) {
    // All values 0: every arc of the hourglass lies on a longest path.
    Make(3, {{1, 2, 0}, {2, 3, 0}});
    Cluster({2});
    ASSERT_TRUE(FindGlobalMainPathThroughCluster(s, false));
    EXPECT_EQ(ArcsOf(*s.CurrentNetwork).size(), 2u);
}

TEST_F(MainPathsTest, LocalPathThroughCluster) {
    Make(5, {{1, 3, 1}, {2, 3, 2}, {3, 4, 1}, {3, 5, 3}});
    Cluster({3});
    ASSERT_TRUE(FindLocalMainPathThroughCluster(s, 0, false));
    EXPECT_EQ(PathPartition(), (std::vector<vint>{0, 1, 1, 0, 1}));
    EXPECT_EQ(LastLog(), "N 2 LOCALPATHCLUSTER 1 1 0.00000 0 (3)");
}

// A working mark left on a line by earlier work (here 3 on 1->4, off every
// path) selects nothing: each search makes the network of its own arcs, and
// the input keeps its lines with the mark 1 they carry between commands.
TEST_F(MainPathsTest, MarksLeftByEarlierWorkSelectNothing) {
    const std::vector<Arc> arcs{{1, 2, 5}, {2, 3, 5}, {1, 4, 1}, {4, 3, 1}};
    const std::pair<const char*, std::function<bool()>> searches[] = {
        {"forward", [&] { return FindLocalMainPath(s, true, 0, false); }},
        {"backward", [&] { return FindLocalMainPath(s, false, 0, false); }},
        {"key-route local",
         [&] { return FindKeyRouteLocalMainPath(s, "[1]", 0, false) == KeyRouteResult::Done; }},
        {"cluster local", [&] { return FindLocalMainPathThroughCluster(s, 0, false); }},
        {"key-route global",
         [&] { return FindKeyRouteGlobalMainPath(s, "[1]", false) == KeyRouteResult::Done; }},
        {"cluster global", [&] { return FindGlobalMainPathThroughCluster(s, false); }},
    };
    for (const auto& [name, search] : searches) {
        net1& net = Make(4, arcs);
        Cluster({2});
        int k = 0;
        ForEachLine(net, [&](lines& l) {
            if (k++ == 2)
                l.k = 3;
        });
        ASSERT_TRUE(search()) << name;
        EXPECT_EQ(ArcsOf(*s.CurrentNetwork), (std::vector<Arc>{{1, 2, 5}, {2, 3, 5}})) << name;
        EXPECT_EQ(PathPartition(), (std::vector<vint>{1, 1, 1, 0})) << name;
        EXPECT_EQ(ArcsOf(net), arcs) << name;
        const char* searchName = name; // clang 14 lambdas cannot capture a binding
        ForEachLine(net, [&](const lines& l) { EXPECT_EQ(l.k, 1) << searchName; });
    }
}

// The searches read the network: a backward search does not turn its arcs
// round, the global search does not raise its key arc's value, and no mark
// or relation changes.
TEST_F(MainPathsTest, SearchesReadTheNetworkOnly) {
    net1& net = Make(4, {{1, 3, 1}, {2, 3, 3}, {3, 4, 1}});
    const auto before = LinesOf(net);
    const LocalMainPath back = ComputeLocalMainPath(net, {false, 0, {}});
    ASSERT_TRUE(back.acyclic);
    EXPECT_EQ(back.selection.vertexMarks, (IntArray{0, 0, 1, 1, 1}));
    ASSERT_EQ(back.selection.arcs.size(), 2u);
    EXPECT_EQ(ArcTail(net, back.selection.arcs[0]), 2);
    EXPECT_EQ(ArcTail(net, back.selection.arcs[1]), 3);
    EXPECT_FALSE(net.transposed);
    const std::vector<linesp> ranked = KeyRouteOrder(s, net);
    const MainPathSelection global = ComputeKeyRouteGlobalMainPath(net, ranked, "[1]", 5, {});
    EXPECT_EQ(global.vertexMarks, (IntArray{0, 0, 1, 1, 1}));
    EXPECT_EQ(global.arcs, back.selection.arcs);
    const MainPathSelection local = ComputeKeyRouteLocalMainPath(net, ranked, "[1]", 0);
    EXPECT_EQ(local.arcs, back.selection.arcs);
    EXPECT_EQ(LinesOf(net), before);
}

} // namespace
} // namespace vanzo
