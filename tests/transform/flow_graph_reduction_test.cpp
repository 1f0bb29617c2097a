// Structural reduction of program flow graphs: sequences, branches and
// loops collapse; networks that are no flow graphs are refused.
#include "../support/session_fixture.h"
#include "generator_test_util.h"
#include "transform/flow_graph_reduction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace vanzo {
namespace {

using Arc = std::pair<vint, vint>;

class FlowGraph : public SessionTest {
protected:
    net1& Arcs(vint n, const std::vector<Arc>& arcs) {
        net1& net = Network(n);
        for (const auto& [a, b] : arcs)
            AddLine(net, a, b, 1, 1, 1.0, false);
        return net;
    }
    std::vector<Arc> Result() const {
        std::vector<Arc> out;
        for (const auto& l : testing::Lines(*s.CurrentNetwork))
            out.push_back({l.from, l.to});
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        if (FullVertexData) {
            for (vint v = 1; v <= s.CurrentNetwork->dimen; ++v)
                out.push_back(s.CurrentNetwork->vd[v]->id);
        }
        return out;
    }
};

TEST_F(FlowGraph, ChainBecomesEntryAndExit) {
    Arcs(4, {{1, 2}, {2, 3}, {3, 4}});
    ASSERT_TRUE(ReduceFlowGraph(s));
    EXPECT_EQ(s.CurrentNetwork->dimen, 2);
    EXPECT_EQ(Result(), (std::vector<Arc>{{1, 2}}));
    if (FullVertexData) {
        EXPECT_EQ(Labels(), (std::vector<std::string>{"v1", "v4"}));
    }
    EXPECT_EQ(s.CurrentNetwork->oznaka_tabele, 2); // the copy's number, no gap
    EXPECT_EQ(s.NetworkCounter, 3);
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Reduction (flow) of N1 (2)");
    EXPECT_EQ(LastLog(), "N 2 FLOWRED 1  (2)");
}

TEST_F(FlowGraph, IfThenElseCollapses) {
    Arcs(6, {{1, 2}, {2, 3}, {2, 4}, {3, 5}, {4, 5}, {5, 6}});
    ASSERT_TRUE(ReduceFlowGraph(s));
    EXPECT_EQ(Result(), (std::vector<Arc>{{1, 2}}));
    if (FullVertexData) {
        EXPECT_EQ(Labels(), (std::vector<std::string>{"v1", "v6"}));
    }
}

TEST_F(FlowGraph, WhileLoopCollapses) {
    Arcs(4, {{1, 2}, {2, 3}, {3, 2}, {2, 4}});
    ASSERT_TRUE(ReduceFlowGraph(s));
    EXPECT_EQ(Result(), (std::vector<Arc>{{1, 2}}));
    if (FullVertexData) {
        EXPECT_EQ(Labels(), (std::vector<std::string>{"v1", "v4"}));
    }
}

TEST_F(FlowGraph, LoopWithAPlainHeadStays) {
    // head 2 -> test 3, test -> body 4 -> head, test -> exit 5.
    Arcs(5, {{1, 2}, {2, 3}, {3, 4}, {4, 2}, {3, 5}});
    ASSERT_TRUE(ReduceFlowGraph(s));
    EXPECT_GT(s.CurrentNetwork->dimen, 2);
    // The join vertex put in front of 2 stays, numbered after the source's.
    if (FullVertexData) {
        EXPECT_EQ(Labels().back(), "v6");
    }
}

TEST_F(FlowGraph, NoFlowGraphsAreRefused) {
    Arcs(4, {{1, 3}, {2, 3}, {3, 4}}); // two entries
    EXPECT_FALSE(ReduceFlowGraph(s));
    Arcs(4, {{1, 2}, {2, 4}, {1, 3}, {3, 3}}); // 3 cannot reach the exit... nor is it one
    EXPECT_FALSE(ReduceFlowGraph(s));
    Arcs(5, {{1, 2}, {2, 5}, {3, 4}, {4, 3}, {4, 5}}); // the cycle 3-4 is not reached from 1
    EXPECT_FALSE(ReduceFlowGraph(s));
    EXPECT_EQ(s.NetworkCounter, 4);
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
} // namespace vanzo
