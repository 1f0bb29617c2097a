// Traversal weights: small cases, brute-force path counts on
// random acyclic networks, and results that stay numbers where the counts
// pass the range of reals or the logarithms are all 0.
#include "analysis/traversal_weights.h"

#include "platform/random.h"
#include "support/session_fixture.h"
#include "transform/network_command.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <map>

namespace vanzo {
namespace {

class TraversalWeightsTest : public SessionTest {
protected:
    net1& Arcs(vint n, const std::vector<std::pair<vint, vint>>& arcs) {
        net1& net = Network(n);
        for (const auto& [u, w] : arcs)
            AddLine(s, net, u, w, 1, 1, 1.0, false);
        return net;
    }
    std::vector<double> LineValues() const {
        std::vector<double> v;
        ForEachLine(*s.CurrentNetwork, [&](const lines& l) { v.push_back(l.val); });
        return v;
    }
    std::vector<double> Weights() const {
        return {s.CurrentVector->p.begin() + 1, s.CurrentVector->p.end()};
    }
};

TEST_F(TraversalWeightsTest, SmallCasesOfEachMethod) {
    struct Case {
        int method, normalization;
        std::vector<std::pair<vint, vint>> arcs;
        vint n;
        double flow;
        std::vector<double> arcWeights, vertexWeights;
    };
    const std::vector<Case> cases = {
        // A single arc with SPC: in = out = (1, 1), F = 1.
        {SearchPathCount, NormalizeByFlow, {{1, 2}}, 2, 1, {1}, {1, 1}},
        // SPLC: in = (1, 2), F = 3.
        {SearchPathLinkCount, NormalizeByFlow, {{1, 2}}, 2, 3, {1.0 / 3}, {1.0 / 3, 2.0 / 3}},
        // An isolated vertex is its own source and sink and adds nothing to F.
        {SearchPathCount, NormalizeByFlow, {{1, 2}}, 3, 1, {1}, {1, 1, 1}},
        // Parallel arcs: both get the same weight, vertex 2 counts both paths.
        {SearchPathCount, WithoutNormalization, {{1, 2}, {1, 2}}, 2, 2, {1, 1}, {2, 2}},
        // The largest weights become exactly 1.
        {SearchPathCount, NormalizeByMax, {{1, 2}, {1, 3}, {2, 3}}, 3, 2, {1, 1, 1}, {1, 0.5, 1}},
        // SPNP: F = 1 + the sum of in over vertices with lines = 1 + 1 + 2.
        {SearchPathNodePair, NormalizeByFlow, {{1, 2}}, 2, 4, {1.0 / 4}, {2.0 / 4, 2.0 / 4}},
        // Logarithms of a single arc are all 0: the weights stay 0.
        {SearchPathCount, LogarithmicWeights, {{1, 2}}, 2, 1, {0}, {0, 0}},
    };
    for (const Case& c : cases) {
        Arcs(c.n, c.arcs);
        ASSERT_TRUE(CitationWeightsCommand(s, c.method, c.normalization, false));
        EXPECT_DOUBLE_EQ(Constant(1), c.flow);
        const std::vector<double> arcs = LineValues();
        ASSERT_EQ(arcs.size(), c.arcWeights.size());
        for (std::size_t i = 0; i < arcs.size(); ++i)
            EXPECT_DOUBLE_EQ(arcs[i], c.arcWeights[i]) << c.method << " arc " << i;
        const std::vector<double> w = Weights();
        for (std::size_t i = 0; i < w.size(); ++i)
            EXPECT_DOUBLE_EQ(w[i], c.vertexWeights[i]) << c.method << " vertex " << i;
    }
}

TEST_F(TraversalWeightsTest, ObjectsTitlesLogAndReport) {
    net1& net = Arcs(3, {{1, 2}, {2, 3}});
    ASSERT_TRUE(CitationWeightsCommand(s, SearchPathLinkCount, NormalizeByFlow, true));
    EXPECT_NE(s.CurrentNetwork, &net);
    EXPECT_EQ(s.CurrentNetwork->vsebina, "2. Citation weights SPLC [flow] of N1 (3)");
    EXPECT_EQ(net.vsebina, "1. Net (3)");
    const vec* first = s.VectorList;
    EXPECT_EQ(first->vsebina, "1. Number of Different Incoming Paths [SPLC] in N1 (3)");
    EXPECT_EQ(first->nasl->vsebina, "2. Number of Different Outgoing Paths [SPLC] in N1 (3)");
    EXPECT_EQ(s.CurrentVector->vsebina, "3. Citation weights SPLC [flow] of N1 (3)");
    EXPECT_EQ(LastLog(), "V 3 CITSPLC 1 0 1 (3)");
    EXPECT_TRUE(Reported("Flow = 4"));
    EXPECT_TRUE(Reported("Weights of arcs and weights of vertices normalized by: 4"));
    // The input keeps its values when a copy takes the weights.
    ForEachLine(net, [](const lines& l) { EXPECT_EQ(l.val, 1.0); });
}

TEST_F(TraversalWeightsTest, CyclicNetworkMakesNothing) {
    net1& net = Arcs(2, {{1, 2}, {2, 1}});
    ASSERT_FALSE(CitationWeightsCommand(s, SearchPathCount, NormalizeByFlow, false));
    EXPECT_EQ(s.VectorList, nullptr);
    EXPECT_EQ(s.CurrentNetwork, &net);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(Constant(1), Reset());
    ForEachLine(net, [](const lines& l) { EXPECT_EQ(l.val, 1.0); });
}

// The number of paths from any source to any sink through each arc, by
// walking every such path.
std::vector<double> BruteSpc(const net1& net) {
    const vint n = net.dimen;
    std::vector<int> in(static_cast<std::size_t>(n) + 1, 0), out(in);
    ForEachLine(net, [&](const lines& l) {
        ++out[static_cast<std::size_t>(l.i)];
        ++in[static_cast<std::size_t>(l.j)];
    });
    std::map<const lines*, double> through;
    std::vector<const lines*> path;
    std::function<void(vint)> walk = [&](vint v) {
        if (out[static_cast<std::size_t>(v)] == 0) {
            for (const lines* l : path)
                through[l] += 1;
            return;
        }
        for (linesp l = FirstIncidentLine(net.vl[v], v, RingFilter(net, 1)); l != nullptr;
             l = NextIncidentLine(net.vl[v], l, v, RingFilter(net, 1))) {
            path.push_back(l);
            walk(OtherEnd(l, v));
            path.pop_back();
        }
    };
    for (vint v = 1; v <= n; ++v)
        if (in[static_cast<std::size_t>(v)] == 0 && out[static_cast<std::size_t>(v)] > 0)
            walk(v);
    std::vector<double> r;
    ForEachLine(net, [&](const lines& l) { r.push_back(through[&l]); });
    return r;
}

TEST_F(TraversalWeightsTest, SpcEqualsBruteForcePathCounts) {
    Random random(7);
    for (int round = 0; round < 30; ++round) {
        const vint n = 2 + static_cast<vint>(random.Next() % 9);
        net1& net = Network(n);
        // Arcs from lower to higher numbers keep the network acyclic;
        // some are parallel.
        const int m = static_cast<int>(random.Next() % 20);
        for (int k = 0; k < m; ++k) {
            const vint a = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            const vint b = 1 + static_cast<vint>(random.Next() % static_cast<std::uint64_t>(n));
            if (a != b)
                AddLine(s, net, std::min(a, b), std::max(a, b), 1, 1, 1.0, false);
        }
        if (net.l == nullptr)
            continue;
        const std::vector<double> expected = BruteSpc(net);
        ASSERT_TRUE(CitationWeightsCommand(s, SearchPathCount, WithoutNormalization, false));
        EXPECT_EQ(LineValues(), expected) << "round " << round;
    }
}

TEST_F(TraversalWeightsTest, CountsBeyondTheRangeOfRealsGiveNumbers) {
    // 1100 diamonds in a row: the path counts double at each one.
    const vint levels = 1100;
    net1& net = Network(3 * levels + 1);
    for (vint k = 0; k < levels; ++k) {
        const vint a = 3 * k + 1;
        AddLine(s, net, a, a + 1, 1, 1, 1.0, false);
        AddLine(s, net, a, a + 2, 1, 1, 1.0, false);
        AddLine(s, net, a + 1, a + 3, 1, 1, 1.0, false);
        AddLine(s, net, a + 2, a + 3, 1, 1, 1.0, false);
    }
    for (int normalization :
         {NormalizeByFlow, LogarithmicWeights, WithoutNormalization, NormalizeByMax}) {
        ASSERT_TRUE(CitationWeightsCommand(s, SearchPathCount, normalization, true));
        for (double x : LineValues())
            ASSERT_TRUE(std::isfinite(x)) << normalization;
        for (double x : Weights())
            ASSERT_TRUE(std::isfinite(x)) << normalization;
        s.CurrentNetwork = &net;
    }
    EXPECT_EQ(Constant(1), DBL_MAX);
}

} // namespace
} // namespace vanzo
