// The preprint transformation: copies of the cyclic vertices, the lines of
// the groups, the partition of the vertex kinds, and acyclic networks.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "transform/preprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace vanzo {
namespace {

using Arc = std::pair<vint, vint>;

// Small directed networks are built, transformed and compared by their end points. The
// transformation replaces CurrentNetwork, so the arcs are read back from there afterwards, sorted
// so that the order in which lines were made does not matter.
class Preprint : public SessionTest {
protected:
    net1& Arcs(vint n, const std::vector<Arc>& arcs) {
        net1& net = Network(n);
        for (const auto& [a, b] : arcs)
            AddLine(net, a, b, 1, 1, 1.0, false);
        return net;
    }
    std::vector<Arc> Sorted() const {
        std::vector<Arc> out;
        for (const auto& l : testing::Lines(*s.CurrentNetwork))
            out.push_back({l.from, l.to});
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Preprint, TwoCycleWithALineOut) {
    Arcs(3, {{1, 2}, {2, 1}, {2, 3}});
    ASSERT_EQ(PreprintTransformation(s), 1);
    EXPECT_EQ(s.CurrentNetwork->dimen, 5);
    // a = 1, b = 2, c = 3, a' = 4, b' = 5.
    EXPECT_EQ(Sorted(), (std::vector<Arc>{{1, 4}, {1, 5}, {2, 4}, {2, 5}, {5, 3}}));
    // Slot 0 is skipped. Vertex 3 lies on no cycle and gets 0.
    const clu1& kinds = *s.CurrentPartition;
    EXPECT_EQ(std::vector<vint>(kinds.p.begin() + 1, kinds.p.end()),
              (std::vector<vint>{1, 2, 0, 3, 4}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Preprint Transformation of N1 (5)");
    EXPECT_EQ(LastLog(), "N 2 PREPRINT 1 (5)");
    EXPECT_TRUE(
        Reported(" 1-2 : Vertices belonging to cyclic subnetworks of the original network"));
    EXPECT_TRUE(Reported(" 3-4 : Additional (preprint) vertices"));
    if (FullVertexData) {
        EXPECT_EQ(s.CurrentNetwork->vd[4]->id, "=v1");
        EXPECT_DOUBLE_EQ(s.CurrentNetwork->vd[5]->x, s.CurrentNetwork->vd[2]->x + 0.01);
    }
}

TEST_F(Preprint, LinesIntoAndBetweenGroups) {
    // Groups {1,2} and {3,4}; 5 -> 1 comes in from outside; 2 -> 3 joins them.
    Arcs(5, {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 1}, {2, 3}});
    ASSERT_EQ(PreprintTransformation(s), 2);
    const std::vector<Arc> arcs = Sorted();
    // Copies: 1 -> 6, 2 -> 7, 3 -> 8, 4 -> 9.
    EXPECT_TRUE(std::count(arcs.begin(), arcs.end(), Arc{5, 1}) == 1);
    // A line between groups leaves from the copy of its tail and enters the original head: 2->3
    // becomes 7->3.
    EXPECT_TRUE(std::count(arcs.begin(), arcs.end(), Arc{7, 3}) == 1);
    EXPECT_TRUE(std::count(arcs.begin(), arcs.end(), Arc{3, 9}) == 1);
    EXPECT_EQ(arcs.size(), 10u);
    vint count = 0;
    CyclicGroups(*s.CurrentNetwork, count);
    EXPECT_EQ(count, 0); // the result is acyclic
}

TEST_F(Preprint, LoopsAloneAreNoCycles) {
    Arcs(3, {{1, 1}, {1, 2}, {2, 3}});
    EXPECT_EQ(PreprintTransformation(s), 0);
    // The counter holds the next free number, so 2 means that only the source network was stored.
    // It stays current with its loop, and nothing is logged.
    EXPECT_EQ(s.NetworkCounter, 2);
    EXPECT_EQ(testing::Lines(*s.CurrentNetwork).size(), 3u);
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
} // namespace vanzo
