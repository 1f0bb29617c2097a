// Petri net execution: weights of parallel arcs, random firing to the end,
// the tree of markings and its bounds.
#include "../support/session_fixture.h"
#include "objects/hierarchy_object.h"
#include "platform/random.h"
#include "transform/petri_net.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

class PetriNet : public SessionTest {
protected:
    // Places 1..P (the partition's values the marking), then transitions.
    void Net(vint n, const std::vector<std::pair<vint, vint>>& arcs, std::vector<vint> marking) {
        net1& net = Network(n);
        for (const auto& [a, b] : arcs)
            AddLine(net, a, b, 1, 1, 1.0, false);
        Partition(marking);
    }
    Random random{9};
};

TEST_F(PetriNet, ParallelArcsNeedTwoTokens) {
    // Place 1 -> transition 3 twice, 3 -> place 2 once.
    Net(3, {{1, 3}, {1, 3}, {3, 2}}, {3, 0});
    ASSERT_TRUE(RunPetriNetRandom(s, random));
    const clu1& m = *s.CurrentPartition;
    EXPECT_EQ(m.p[1], 1); // fired once: 3 - 2
    EXPECT_EQ(m.p[2], 1);
    EXPECT_TRUE(Reported(" Start with          -> 3 0 "));
    EXPECT_TRUE(Reported("      1 Firing of v3 -> 1 1 "));
    EXPECT_TRUE(Reported(" No more firings possible!"));
    EXPECT_EQ(m.vsebina, "2. Petri Execution of N1 according to C1 (2)");
    EXPECT_EQ(LastLog(), "C 2 PETRI 1 1 (2)");
}

TEST_F(PetriNet, MismatchedLineIsRefused) {
    Net(3, {{1, 2}}, {1, 0});
    EXPECT_FALSE(RunPetriNetRandom(s, random));
    EXPECT_EQ(Messages().back(), "Network and partition do not match! Error at arc 1.2");
    EXPECT_FALSE(RunPetriNetComplete(s, 0));
    EXPECT_EQ(s.PartitionCounter, 2);
    EXPECT_EQ(s.HierarchyList, nullptr);
}

TEST_F(PetriNet, RunThatNeverEndsStopsAtTheStepLimit) {
    // Transition 2 has no entering line: always enabled.
    Net(2, {{2, 1}}, {0});
    ASSERT_TRUE(RunPetriNetRandom(s, random));
    EXPECT_EQ(s.CurrentPartition->p[1], PetriStepLimit);
    EXPECT_TRUE(Reported(" Stopped at the limit of " + IntToString(PetriStepLimit) + " firings!"));
}

TEST_F(PetriNet, CompleteTreeOfMarkings) {
    // One token in place 1; transitions 3 and 4 move it to place 2 and back.
    Net(4, {{1, 3}, {3, 2}, {2, 4}, {4, 1}}, {1, 0});
    ASSERT_TRUE(RunPetriNetComplete(s, 1));
    const hier& one = *s.CurrentHierarchy;
    EXPECT_EQ(one.k->ime, "1 0");
    EXPECT_EQ(one.k->imepov, "Start");
    ASSERT_NE(one.k->naprej, nullptr);
    EXPECT_EQ(one.k->naprej->ime, "0 1");
    EXPECT_EQ(one.k->naprej->imepov, "v3");
    EXPECT_EQ(one.dimen, 1);
    EXPECT_EQ(one.vsebina, "1. Petri Execution of N1 according to C1 [1] (1)");
    EXPECT_EQ(LastLog(), "H 1 PETRIH 1 1 [1] (1)");
    ASSERT_TRUE(RunPetriNetComplete(s, 4)); // a chain of four firings
    EXPECT_EQ(s.CurrentHierarchy->dimen, 1);
    vint depth = 0;
    for (const vozel* node = s.CurrentHierarchy->k->naprej; node != nullptr; node = node->naprej)
        ++depth;
    EXPECT_EQ(depth, 4);
    // Without a depth limit the tree grows until the node limit asks; the
    // empty answer queue says No.
    ASSERT_TRUE(RunPetriNetComplete(s, 0));
    EXPECT_TRUE(Reported(" Stopped at " + IntToString(PetriNodeLimit) + " nodes!"));
}

TEST_F(PetriNet, NoTransitions) {
    Net(2, {}, {1, 1});
    ASSERT_TRUE(RunPetriNetComplete(s, 0));
    EXPECT_EQ(s.CurrentHierarchy->dimen, 0);
    EXPECT_EQ(s.CurrentHierarchy->k->naprej, nullptr);
    ASSERT_TRUE(RunPetriNetRandom(s, random));
    EXPECT_TRUE(Reported(" No more firings possible!"));
}

} // namespace
} // namespace vanzo
