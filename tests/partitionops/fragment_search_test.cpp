// Fragment search: copies of small fragments in small networks, the
// options that restrict them, the results and the refusals.
#include "partitionops/fragment_search.h"

#include "core/model/network_walks.h"

#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint>;

// Builds small networks, searches one for copies of another and checks the count, the partition,
// hierarchy and network produced, and the messages of refused searches. Most tests go through
// Count, which makes the fragment the current network, runs FindFragmentCopies and reads the
// number of copies from the first reported constant. The checks made ahead of the search are
// reached through SearchFragments, which takes its first network from the session. Results become
// current objects, so a test that searches again directly must first set the current network or
// partition back.
class FragmentSearchTest : public SessionTest {
protected:
    // One flag covers all the lines given, so a network mixing arcs and edges gets its other kind
    // through a later AddLine.
    net1& Make(vint n, const std::vector<Line>& lines, bool edges = true) {
        net1& net = Network(n);
        for (const auto& [u, v] : lines)
            AddLine(s, net, u, v, 1, 1, 1, edges);
        return net;
    }
    // Searches fragment in network; the count, or -1 when refused.
    std::int64_t Count(net1& fragment, net1& network, FragmentOptions o) {
        s.CurrentNetwork = &fragment;
        // A refusal gives -1, which no count can equal, so it stays distinct from a search that
        // finds 0 copies.
        if (!FindFragmentCopies(s, fragment, network, nullptr, nullptr, o))
            return -1;
        return static_cast<std::int64_t>(s.ReportedConstants[0]);
    }
    // The hierarchy stays on because sameOnce is refused without it; extraction is off, so no
    // network is made unless a test asks for it.
    static FragmentOptions Options(bool induced, bool sameOnce) {
        FragmentOptions o;
        o.notInduced = !induced;
        o.sameOnce = sameOnce;
        o.hierarchy = true;
        o.extract = false;
        return o;
    }
    static std::vector<vint> Tail(const clu1& c) {
        // Element 0 belongs to no vertex, as vertices count from 1.
        return std::vector<vint>(c.p.begin() + 1, c.p.end());
    }
};

const std::vector<Line> Triangle = {{1, 2}, {2, 3}, {1, 3}};

TEST_F(FragmentSearchTest, EdgeInTriangle) {
    net1& edge = Make(2, {{1, 2}});
    net1& triangle = Make(3, Triangle);
    // With sameOnce, each of the three edges counts once. Without it, both ways of laying the
    // fragment on an edge count, which gives 6 below.
    EXPECT_EQ(Count(edge, triangle, Options(false, true)), 3);
    // The partition holds the number of copies each vertex lies in: two of the three edges meet at
    // each corner. With 6 copies this doubles to 4.
    EXPECT_EQ(Tail(*s.CurrentPartition), (std::vector<vint>{2, 2, 2}));
    const hier& tree = *s.CurrentHierarchy;
    EXPECT_EQ(tree.vsebina, "1. Sub fragments like N1 in N2 (3)");
    EXPECT_EQ(tree.k->num, 6);
    EXPECT_EQ(LastLog(),
              "C 1 FRAGSNL  1 2 FALSE FALSE FALSE TRUE FALSE FALSE 1 FALSE TRUE FALSE (3)");
    EXPECT_EQ(Count(edge, triangle, Options(false, false)), 6);
    EXPECT_EQ(Tail(*s.CurrentPartition), (std::vector<vint>{4, 4, 4}));
    // The (3) is the number of vertices, not of copies, of which there were 6.
    EXPECT_EQ(s.CurrentPartition->vsebina, "2. Sub fragments like N1 in N2 (3)");
}

TEST_F(FragmentSearchTest, KindsDirectionsAndInducedCopies) {
    // An arc matches arcs in their direction only, an edge only edges.
    net1& arc = Make(2, {{1, 2}}, false);
    net1& mixed = Make(3, {{1, 2}, {3, 2}}, false);
    AddLine(s, mixed, 1, 3, 1, 1, 1, true);
    // The arcs 1->2 and 3->2 match once each and the edge 1-3 not at all. The edge fragment below
    // matches only 1-3, once in each direction.
    EXPECT_EQ(Count(arc, mixed, Options(false, false)), 2);
    net1& edge = Make(2, {{1, 2}});
    EXPECT_EQ(Count(edge, mixed, Options(false, false)), 2);
    // A path of two edges: not induced in a triangle (one vertex set), but
    // not as an induced copy.
    net1& path = Make(3, {{1, 2}, {2, 3}});
    net1& triangle = Make(3, Triangle);
    // All 3 * 2 * 1 placements of the path's vertices on the corners fit. They share one vertex
    // set, so sameOnce leaves 1; as an induced copy none fits, because the triangle also joins the
    // path's ends.
    EXPECT_EQ(Count(path, triangle, Options(false, false)), 6);
    EXPECT_EQ(Count(path, triangle, Options(false, true)), 1);
    EXPECT_EQ(Count(path, triangle, Options(true, false)), 0);
}

TEST_F(FragmentSearchTest, RefusalsLeaveNoObject) {
    net1& split = Make(3, {{1, 2}});
    net1& triangle = Make(3, Triangle);
    // Vertex 3 of the fragment has no line, so the fragment falls into two parts.
    EXPECT_EQ(Count(split, triangle, Options(false, true)), -1);
    EXPECT_EQ(Messages().back(), "Fragment must be a connected graph!");
    net1& edge = Make(2, {{1, 2}});
    net1& looped = Make(3, {{1, 2}, {3, 3}});
    // The loop at vertex 3 is enough for a refusal, although the fragment itself has none.
    EXPECT_EQ(Count(edge, looped, Options(false, true)), -1);
    EXPECT_EQ(Messages().back(), "In fragment searching loops are not allowed. Remove them first.");
    EXPECT_EQ(s.PartitionList, nullptr);
    EXPECT_EQ(s.HierarchyList, nullptr);
    // Still minus Infinity: a refused search leaves no count behind that could be taken for a
    // result.
    EXPECT_EQ(s.ReportedConstants[0], -static_cast<double>(Infinity));
    // The checks before the search.
    FragmentOptions o = Options(false, true);
    o.hierarchy = false;
    s.CurrentNetwork = &edge;
    EXPECT_FALSE(SearchFragments(s, o, &triangle, nullptr));
    EXPECT_EQ(Messages().back(), "Checking that \"Same vertices determine one fragment at most\"\n"
                                 "cannot be performed without creating Hieararchy as a result.");
    EXPECT_FALSE(SearchFragments(s, Options(false, true), nullptr, nullptr));
    EXPECT_EQ(Messages().back(), "Select first and second network!");
    o = Options(false, true);
    o.labeled = true;
    // Labels are asked for, but the test has made no partitions to supply them.
    EXPECT_FALSE(SearchFragments(s, o, &triangle, nullptr));
    EXPECT_EQ(Messages().back(),
              "Select first and second partition in partitions menu to determine labels (colors)!");
}

TEST_F(FragmentSearchTest, ExtractionAndLabels) {
    // A path 1 - 2 - 3 plus a pendant edge 3 - 4 and a lone vertex 5; the
    // fragment is a triangle-free path of two edges through labels 1, 2, 1.
    net1& path = Make(3, {{1, 2}, {2, 3}});
    net1& network = Make(5, {{1, 2}, {2, 3}, {3, 4}});
    FragmentOptions o = Options(true, true);
    o.extract = true;
    o.retainAll = true;
    // The copies are 1-2-3 and 2-3-4. Edge 2-3 lies in both but appears once in the extracted
    // network, which has 3 lines.
    EXPECT_EQ(Count(path, network, o), 2);
    const net1& made = *s.CurrentNetwork;
    // With retainAll, vertex 5 is kept although it lies in no copy.
    EXPECT_EQ(made.dimen, 5);
    EXPECT_EQ(made.vsebina, "3. Subnetwork induced by Ind fragments like N1 in N2 (5)");
    std::int64_t count = 0;
    ForEachLine(made, [&](const auto&) { ++count; });
    EXPECT_EQ(count, 3);
    // Labelled: the fragment's ends carry class 1, its middle 2.
    s.CurrentNetwork = &path;
    clu1& first = Partition({1, 2, 1});
    clu1& second = Partition({1, 2, 1, 2, 1});
    o = Options(true, true);
    o.labeled = true;
    s.CurrentPartition = &first;
    EXPECT_TRUE(FindFragmentCopies(s, path, network, &first, &second, o));
    // Vertices 1-2-3 carry labels 1, 2, 1 as the fragment does; 2-3-4 carry 2, 1, 2 and no longer
    // match.
    EXPECT_EQ(s.ReportedConstants[0], 1);
    EXPECT_EQ(s.CurrentPartition->vsebina, "4. Ind/Lab fragments like N1 in N2 (5)");
    clu1& none = Partition({3, 3, 3, 3, 3});
    s.CurrentPartition = &first;
    // No vertex carries a label of the fragment, yet the call returns true: finding nothing is a
    // result, not a refusal.
    EXPECT_TRUE(FindFragmentCopies(s, path, network, &first, &none, o));
    EXPECT_EQ(ReportLines()[ReportLines().size() - 2], "0 fragments found.");
}

TEST_F(FragmentSearchTest, TheSearchIsBounded) {
    net1& edge = Make(2, {{1, 2}});
    net1& triangle = Make(3, Triangle);
    FragmentOptions o = Options(false, false);
    o.stepLimit = 3;
    // Without a limit this search finds 6 copies. The limit ends it after three candidate lines
    // and keeps the copies found so far, rather than refusing with -1.
    EXPECT_EQ(Count(edge, triangle, o), 3);
    const std::vector<std::string>& report = ReportLines();
    // The Report carries both the limit that was set and the notice that it was reached, so a
    // partial count can be recognised.
    EXPECT_NE(std::find(report.begin(), report.end(),
                        " Limit of 3 candidate lines reached: the search was stopped."),
              report.end());
    EXPECT_NE(std::find(report.begin(), report.end(), " The search stops after 3 candidate lines."),
              report.end());
}

} // namespace
} // namespace vanzo
