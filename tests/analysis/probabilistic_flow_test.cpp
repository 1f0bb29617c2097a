// Probabilistic flow and genetic structure on small cases.
#include "analysis/probabilistic_flow.h"

#include "support/session_fixture.h"
#include "transform/network_command.h"

namespace vanzo {
namespace {

class ProbabilisticFlowTest : public SessionTest {
protected:
    net1& Arcs(vint n, const std::vector<std::pair<vint, vint>>& arcs) {
        net1& net = Network(n);
        for (const auto& [u, w] : arcs)
            AddLine(s, net, u, w, 1, 1, 7.0, false);
        return net;
    }
    std::vector<double> LineValues() const {
        std::vector<double> v;
        ForEachLine(*s.CurrentNetwork, [&](const lines& l) { v.push_back(l.val); });
        return v;
    }
};

TEST_F(ProbabilisticFlowTest, Flows) {
    Arcs(3, {{1, 2}, {2, 3}});
    ASSERT_TRUE(ProbabilisticFlowCommand(s, false));
    EXPECT_EQ(s.CurrentVector->p, (std::vector<double>{0, 1, 1, 1}));
    EXPECT_EQ(LineValues(), (std::vector<double>{1, 1}));
    EXPECT_EQ(LastLog(), "V 1 PROBFLOW 1 0 (3)");
    // A third to each of three arcs; 5 sums two of them; 6 is isolated.
    net1& net = Arcs(6, {{1, 2}, {1, 3}, {1, 4}, {2, 5}, {3, 5}});
    ASSERT_TRUE(ProbabilisticFlowCommand(s, true));
    const double h = 0.5;
    EXPECT_EQ(s.CurrentVector->p, (std::vector<double>{0, h, h / 3, h / 3, h / 3, 2 * h / 3, h}));
    EXPECT_EQ(LineValues(), (std::vector<double>{h / 3, h / 3, h / 3, h / 3, h / 3}));
    EXPECT_EQ(s.CurrentNetwork->vsebina, "3. Probabilistic Flow in N2 (6)");
    ForEachLine(net, [](const lines& l) { EXPECT_EQ(l.val, 7.0); });
    // Not acyclic: nothing made.
    Arcs(2, {{1, 2}, {2, 1}});
    const vec* before = s.CurrentVector;
    EXPECT_FALSE(ProbabilisticFlowCommand(s, false));
    EXPECT_EQ(s.CurrentVector, before);
}

TEST_F(ProbabilisticFlowTest, GeneticStructure) {
    // 1 and 2 carry genes 1 and 2, 3 has no gene; 4 is their child, 5 of 4 and 3.
    Arcs(5, {{1, 4}, {2, 4}, {4, 5}, {3, 5}});
    Partition({1, 2, 0, 9, 9});
    ASSERT_EQ(GeneticStructureCommand(s), GeneticDone);
    const vec* gene1 = s.VectorList;
    const vec* gene2 = gene1->nasl;
    EXPECT_EQ(gene1->p, (std::vector<double>{0, 1, 0, 0, 0.5, 0.25}));
    EXPECT_EQ(gene2->p, (std::vector<double>{0, 0, 1, 0, 0.5, 0.25}));
    EXPECT_EQ(gene1->vsebina, "1. Gene Influence of Cluster [1] in C1 of N1 (5)");
    // Ties go to the earlier gene vector.
    EXPECT_EQ(s.CurrentPartition->p, (std::vector<vint>{0, 1, 2, 0, 1, 1}));
    EXPECT_EQ(s.CurrentVector->p, (std::vector<double>{0, 1, 1, 0, 0.5, 0.25}));
    EXPECT_EQ(LastLog(), "V 3 GENETIC 1 1 (5)");
}

TEST_F(ProbabilisticFlowTest, GeneticStructureRefusals) {
    Arcs(3, {{1, 2}, {2, 3}});
    Partition({0, 4, 4});
    EXPECT_EQ(GeneticStructureCommand(s), GeneticNoGene);
    EXPECT_EQ(Messages().back(), "No first vertex selected in the Partition.");
    EXPECT_EQ(s.VectorList, nullptr);
    // The gene vectors are checked against the memory before any is made.
    Partition({1, 4, 4});
    s.MemoryBudget = 16;
    EXPECT_EQ(GeneticStructureCommand(s), GeneticNoGene);
    EXPECT_EQ(s.VectorList, nullptr);
    s.MemoryBudget = 0;
    Arcs(2, {{1, 2}, {2, 1}});
    Partition({1, 1});
    EXPECT_EQ(GeneticStructureCommand(s), GeneticNotAcyclic);
}

} // namespace
} // namespace vanzo
