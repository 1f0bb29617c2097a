// Constructors, disposers and selector lookups of partitions, permutations,
// clusters, hierarchies and vectors.
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "objects/cluster_object.h"
#include "objects/hierarchy_object.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vanzo {
namespace {

// Checks the functions that make, find and free list objects by calling them directly on a Session
// and looking at links, selectors and counters afterwards. The fixture points three session hooks
// at one shared vector, so a test sees which events came and in which order. Each test has its own
// Session, hence numbering starts at 1, and a counter holds the number the next object will take.
// In the dispose calls the second-last flag asks for the command frame with its log line, the last
// one for lowering the counter.
struct Recorded : ::testing::Test {
    Session s;
    std::vector<std::string> events;
    void SetUp() override {
        s.Hooks.BeginCommand = [&](const std::string& t) { events.push_back("begin " + t); };
        s.Hooks.AppendLogLine = [&](const std::string& t) { events.push_back("log " + t); };
        s.Hooks.EndCommandWithTime = [&] { events.push_back("end"); };
    }
};

TEST_F(Recorded, PartitionsAndPermutations) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 3, true);
    clu1* first = s.CurrentPartition;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, 5, true);
    clu1* second = s.CurrentPartition;
    // Permutations use the same node type but have a list and a counter of their own, so this one
    // is number 1 although two partitions exist.
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 4, false);
    EXPECT_EQ(first->oznaka_tabele, 1);
    EXPECT_EQ(second->oznaka_tabele, 2);
    EXPECT_EQ(first->nasl, second);
    EXPECT_EQ(s.PartitionCounter, 3);
    EXPECT_EQ(s.CurrentPermutation->oznaka_tabele, 1);
    EXPECT_EQ(s.PermutationCounter, 2);
    // Slot 0 is filler and vertex v sits at p[v], so 5 vertices need 6 slots.
    EXPECT_EQ(second->p.size(), 6u);
    EXPECT_EQ(second->vsebina, std::string(12, ' '));

    second->vsebina = "2. B (5)";
    EXPECT_EQ(FindSecondPartition(s, true, "2. B (5)"), second);
    EXPECT_EQ(FindThirdPartition(s, true, "2. B (5)"), second);
    // With the flag false, or in the permutation list, the very same title finds nothing.
    EXPECT_EQ(FindSecondPartition(s, false, "2. B (5)"), nullptr);
    EXPECT_EQ(FindSecondPermutation(s, true, "2. B (5)"), nullptr);

    // Makes a second selector point at the object about to be freed; the disposer has to move it
    // on as well, or it would dangle.
    s.SecondPartition = second;
    DisposePartitionOrPermutation(s, s.PartitionList, s.CurrentPartition, "partition ", true, true);
    EXPECT_EQ(events, (std::vector<std::string>{"begin Disposing Partition...", "log C 2 DC1  (5)",
                                                "end"}));
    EXPECT_EQ(s.CurrentPartition, first); // the list head
    EXPECT_EQ(s.SecondPartition, first);  // no reference to the freed object
    EXPECT_EQ(s.PartitionCounter, 2);
    EXPECT_EQ(first->nasl, nullptr);

    events.clear();
    DisposePartitionOrPermutation(s, s.PermutationList, s.CurrentPermutation, "permutation ", false,
                                  false);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(s.CurrentPermutation, nullptr);
    // The list is empty, yet the counter was not lowered, so the next permutation gets number 2,
    // as its log line below shows.
    EXPECT_EQ(s.PermutationCounter, 2);
    AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, 1, false);
    DisposePartitionOrPermutation(s, s.PermutationList, s.CurrentPermutation, "VertexID ", true,
                                  false);
    EXPECT_EQ(events.at(1), "log P 2 DP  (1)");
}

TEST_F(Recorded, Clusters) {
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    skupina* c = s.CurrentCluster;
    AppendToRing(c->k, 3);
    AppendToRing(c->k, 1);
    c->dimen = 2;
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    EXPECT_EQ(c->oznaka_tabele, 1);
    EXPECT_EQ(s.CurrentCluster->oznaka_tabele, 2);
    EXPECT_EQ(s.CurrentCluster->k, nullptr);
    // The disposer changes the pointer it is given; a copy lets the test see that it ends up at
    // the list head, here cluster 2.
    skupina* victim = c;
    DisposeCluster(s, s.ClusterList, victim, true, false);
    EXPECT_EQ(events.at(1), "log S 1 DS (2)");
    EXPECT_EQ(victim, s.ClusterList);
    EXPECT_EQ(s.ClusterCounter, 3);
    DisposeCluster(s, s.ClusterList, s.CurrentCluster, false, true);
    EXPECT_EQ(s.ClusterCounter, 2);
    // Without decrement the counter stays, log or not: number 2 may be in use.
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    NewCluster(s, s.ClusterList, s.CurrentCluster);
    // The list head itself is passed as the object to free. The head moves from 2 to 3, while the
    // counter stays at 4.
    DisposeCluster(s, s.ClusterList, s.ClusterList, false, false);
    EXPECT_EQ(s.ClusterCounter, 4);
    EXPECT_EQ(s.ClusterList->oznaka_tabele, 3);
    DisposeCluster(s, s.ClusterList, s.CurrentCluster, false, false);
    EXPECT_EQ(s.ClusterList, nullptr);
    EXPECT_EQ(s.CurrentCluster, nullptr);
}

TEST_F(Recorded, Hierarchies) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier* h = s.CurrentHierarchy;
    ASSERT_NE(h->k, nullptr);
    EXPECT_EQ(h->k->ime, "Root");
    EXPECT_EQ(h->k->id, 1);
    EXPECT_EQ(h->k->nivo, 0);
    EXPECT_EQ(h->dimen, 0);
    EXPECT_EQ(s.HierarchyCounter, 2);
    // Set by hand although the tree holds just the root, which shows that the log line takes its
    // number from dimen and does not count nodes.
    h->dimen = 7;
    DisposeHierarchy(s, s.HierarchyList, s.CurrentHierarchy, true, true);
    EXPECT_EQ(events.at(1), "log H 1 DH1  (7)");
    EXPECT_EQ(s.HierarchyCounter, 1);
    EXPECT_EQ(s.CurrentHierarchy, nullptr);
}

TEST_F(Recorded, Vectors) {
    NewVector(s, s.VectorList, s.CurrentVector, 3);
    vec* v1 = s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, 2);
    vec* v2 = s.CurrentVector;
    // With a count of 2 the fill reaches p[2], so the helpers count from slot 1.
    FillMissingReals(v2->p, 2);
    EXPECT_EQ(v2->p[2], static_cast<double>(MissingValue));
    ZeroReals(v2->p, 2);
    EXPECT_EQ(v2->p[1], 0.0);
    v2->vsebina = "2. V (2)";
    EXPECT_EQ(FindSecondVector(s, true, "2. V (2)"), v2);
    EXPECT_EQ(FindSecondVector(s, false, "2. V (2)"), nullptr);
    s.SecondVector = v1;
    vec* victim = v1; // disposing the head makes the next vector head
    DisposeVector(s, s.VectorList, victim, true, false);
    EXPECT_EQ(events.at(1), "log V 1 DV  (3)");
    EXPECT_EQ(s.VectorList, v2);
    EXPECT_EQ(victim, v2);
    EXPECT_EQ(s.SecondVector, v2);
    DisposeVector(s, s.VectorList, s.CurrentVector, false, true);
    EXPECT_EQ(s.VectorCounter, 2); // the next vector takes number 2 again
}

} // namespace
} // namespace vanzo
