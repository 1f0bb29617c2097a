/*
 * Turns partitions into hierarchies and hierarchies back into partitions and permutations, and
 * compares the results as text or value lists. The conversions take their input from the session's
 * current object and make their result current, so the order of calls decides what is converted
 * next. Node types steer the way back to a partition, while a permutation depends on the walking
 * order and on each vertex being listed once. The last test repeats the conversions on very wide
 * and very deep trees.
 */
#include "core/model/hierarchy_nodes.h"
#include "objects/hierarchy_conversions.h"
#include "objects/hierarchy_object.h"
#include "objects/hierarchy_walk.h"
#include "objects/partition_object.h"

#include "object_test_support.h"

namespace vanzo {
namespace {

using HierarchyConversionsTest = ObjectFileTest;

// Name, level, count and members of every node, in file order.
std::string Tree(const hier& h) {
    // The root has depth 1 and gets no indent, and each further level adds two spaces. Members are
    // added in the first callback, so they stand on their node's line before its children.
    std::string out;
    WalkHierarchy(
        h.k, 1,
        [&](vozel* n, std::int64_t d) {
            out += std::string(static_cast<std::size_t>(2 * d - 2), ' ') + n->ime + " " +
                   std::to_string(static_cast<int>(n->nivo)) + " #" + std::to_string(n->num);
            ForEachRingMember(n->cluster, [&](vint v) { out += " " + std::to_string(v); });
            out += "\n";
        },
        [](vozel*, std::int64_t) {});
    return out;
}

// Vertices count from 1, so values[0] goes to p[1] and slot 0 is left alone.
clu1* CurrentPartitionOf(Session& s, std::vector<vint> values) {
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, static_cast<vint>(values.size()),
                        true);
    for (std::size_t i = 0; i < values.size(); ++i)
        s.CurrentPartition->p[i + 1] = values[i];
    return s.CurrentPartition;
}

// Drops the filler in slot 0, so element 0 of the result belongs to vertex 1. It serves
// permutations as well.
std::vector<vint> Values(const clu1& c) {
    return {c.p.begin() + 1, c.p.end()};
}

TEST_F(HierarchyConversionsTest, FlatAndNestedHierarchiesFromAPartition) {
    // Vertices 5 and 6, with -1 and Infinity, get no node. The root therefore counts 4 while the
    // dimension stays 6.
    CurrentPartitionOf(s, {2, 0, 2, 5, -1, Infinity});
    struct Case {
        bool nested, up, singles;
        std::string tree, title, log;
    };
    // Flat trees put clusters 0, 2 and 5 side by side. Nested trees chain them, upwards from 0 or
    // downwards from 5, and a count covers everything below: going up, 0 counts 4, 2 counts 3 and
    // 5 counts 1. With singles, each vertex gets a node of its own one level under its cluster.
    const std::vector<Case> cases{
        {false, false, false,
         "Root 0 #4\n"
         "  0 1 #1 2\n  2 1 #2 1 3\n  5 1 #1 4\n",
         "1. From partition C1 (6)", "H 1 MHIE 1 2 (6)"},
        {false, false, true,
         "Root 0 #4\n"
         "  0 1 #1\n    v2 2 #1 2\n"
         "  2 1 #2\n    v1 2 #1 1\n    v3 2 #1 3\n"
         "  5 1 #1\n    v4 2 #1 4\n",
         "2. From partition C1 (6)", "H 2 MHIE 1 1 (6)"},
        {true, true, false, "Root 0 #4\n  0 1 #4 2\n    2 2 #3 1 3\n      5 3 #1 4\n",
         "3. From Partition C1 (UP) (6)", "H 3 MHIEUP 1 2 (6)"},
        {true, false, true,
         "Root 0 #4\n  5 1 #4\n    v4 2 #1 4\n    2 2 #3\n      v1 3 #1 1\n      v3 3 #1 3\n"
         "      0 3 #1\n        v2 4 #1 2\n",
         "4. From Partition C1 (DN) (6)", "H 4 MHIEDN 1 1 (6)"},
    };
    for (const Case& c : cases) {
        HierarchyFromPartition(s, s.CurrentHierarchy, c.nested, c.up, c.singles);
        const hier& h = *s.CurrentHierarchy;
        EXPECT_EQ(Tree(h), c.tree);
        EXPECT_EQ(h.vsebina, c.title);
        EXPECT_EQ(h.dimen, 6);
        EXPECT_EQ(log.back(), c.log);
    }
    // Node ids count from 2 in the order the nodes were made.
    EXPECT_EQ(s.CurrentHierarchy->k->naprej->naprej->id, 3);

    // No vertex has a usable class, so the result is a bare root and not a failure.
    CurrentPartitionOf(s, {-3, Infinity});
    HierarchyFromPartition(s, s.CurrentHierarchy, true, true, false);
    EXPECT_EQ(Tree(*s.CurrentHierarchy), "Root 0 #0\n");
}

TEST_F(HierarchyConversionsTest, NodeTypesGiveClusterNumbers) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    h.dimen = 7;
    vozel* root = h.k;
    AppendToRing(root->cluster, 1);
    vozel* close = AddChildNode(root, "c", "", 7, 1, NodeClose, 0);
    AppendToRing(close->cluster, 2);
    vozel* cutInside = AddChildNode(close, "x", "", 8, 1, NodeCut, 0);
    AppendToRing(cutInside->cluster, 3);
    vozel* cut = AddChildNode(root, "k", "", 9, 1, NodeCut, 0);
    AppendToRing(cut->cluster, 4);
    vozel* border = AddChildNode(root, "b", "", 10, 1, NodeBorder, 0);
    AppendToRing(border->cluster, 5);
    vozel* plain = AddChildNode(root, "p", "", 11, 1, NodePlain, 0);
    vozel* closeLow = AddChildNode(plain, "q", "", 12, 1, NodeClose, 0);
    AppendToRing(closeLow->cluster, 6);

    IntArray values = MakeIntArray(7);
    IntArray marks = MakeIntArray(7);
    values[7] = 42; // in no node: kept
    ASSERT_TRUE(ClusterNumbersFromHierarchy(h, values, marks, 7));
    // A Close node gives its id to everything below it, so vertex 3 gets 7 although its own node x
    // is a Cut. Cut node 9 gives Infinity / 10 - 9, and members of the root stay 0.
    EXPECT_EQ(values, (IntArray{0, 0, 7, 7, Infinity / 10 - 9, 0, 12, 42}));
    // The Border node sets the mark of vertex 5 and leaves its value 0.
    EXPECT_EQ(marks, (IntArray{0, 0, 0, 0, 0, 1, 0, 0}));

    ASSERT_TRUE(PartitionFromHierarchy(s));
    // The raw values are renumbered by the first vertex that has them: 7 becomes 1, the Cut value
    // 2 and 12 becomes 3. Vertex 7 is in no node and gets 0.
    EXPECT_EQ(Values(*s.CurrentPartition), (std::vector<vint>{0, 1, 1, 2, 0, 3, 0}));
    EXPECT_EQ(s.CurrentPartition->vsebina, "1. From Hierarchy H1 (7)");
    EXPECT_EQ(log.back(), "C 1 HIEPAR 1 (7)");

    // A member beyond the dimension: no partition is left behind.
    AppendToRing(plain->cluster, 8);
    clu1* former = s.CurrentPartition;
    EXPECT_FALSE(PartitionFromHierarchy(s));
    EXPECT_EQ(Boxes().back(), "Error in hierarchy!");
    // The failed conversion must leave the former partition current and alone in its list, with
    // number 2 still free.
    EXPECT_EQ(s.CurrentPartition, former);
    EXPECT_EQ(s.PartitionList->nasl, nullptr);
    EXPECT_EQ(s.PartitionCounter, 2);
}

TEST_F(HierarchyConversionsTest, FlatHierarchyOfClosedClustersGivesThePartitionBack) {
    CurrentPartitionOf(s, {3, 1, 3, 2, 1});
    HierarchyFromPartition(s, s.CurrentHierarchy, false, false, true);
    for (vozel* n = s.CurrentHierarchy->k->naprej; n != nullptr; n = n->desno)
        n->tip = NodeClose;
    ASSERT_TRUE(PartitionFromHierarchy(s));
    // The grouping comes back but not the numbers: class 3 is met first at vertex 1 and becomes 1,
    // class 1 becomes 2 and class 2 becomes 3. The vertices sit in nodes below the closed ones, so
    // closing has to reach down.
    EXPECT_EQ(Values(*s.CurrentPartition), (std::vector<vint>{1, 2, 1, 3, 2}));

    // The source is now the partition just made. Nested upwards, its outermost node holds all the
    // others, so closing that one node puts every vertex in cluster 1.
    HierarchyFromPartition(s, s.CurrentHierarchy, true, true, false);
    s.CurrentHierarchy->k->naprej->tip = NodeClose;
    ASSERT_TRUE(PartitionFromHierarchy(s));
    EXPECT_EQ(Values(*s.CurrentPartition), (std::vector<vint>{1, 1, 1, 1, 1}));
}

TEST_F(HierarchyConversionsTest, PermutationOnlyFromAHierarchyThatListsEveryVertexOnce) {
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    hier& h = *s.CurrentHierarchy;
    h.dimen = 4;
    vozel* a = AddChildNode(h.k, "a", "", 2, 1, NodePlain, 0);
    AppendToRing(a->cluster, 3);
    AppendToRing(h.k->cluster, 1);
    vozel* b = AddChildNode(h.k, "b", "", 3, 1, NodePlain, 0);
    AppendToRing(b->cluster, 4);
    AppendToRing(b->cluster, 3); // vertex 3 twice, vertex 2 missing

    // The members 3, 4, 3 and 1 are as many as the vertices, so a count alone would not find the
    // duplicate.
    EXPECT_FALSE(PermutationFromHierarchy(s));
    EXPECT_EQ(warnings, std::vector<std::string>{"Hierarchy does not define permutation!"});
    EXPECT_EQ(s.PermutationList, nullptr);
    EXPECT_TRUE(begun.empty());

    RingRemove(b->cluster, 3);
    AppendToRing(b->cluster, 2);
    ASSERT_TRUE(PermutationFromHierarchy(s));
    // Children first, then the node's own members.
    EXPECT_EQ(Values(*s.CurrentPermutation), (std::vector<vint>{3, 4, 2, 1}));
    EXPECT_EQ(s.CurrentPermutation->vsebina, "1. From Hierarchy H1 (4)");
    EXPECT_EQ(log.back(), "P 1 HIEPERM 1 (4)");

    AppendToRing(a->cluster, 1); // more members than vertices
    EXPECT_FALSE(PermutationFromHierarchy(s));
}

// A million siblings and a chain a million deep go through every walk.
TEST_F(HierarchyConversionsTest, WideAndDeepTreesAreWalkedWithoutRecursion) {
    constexpr vint n = 1000000;
    std::vector<vint> values(n);
    // Every vertex is a cluster of its own, which gives a million nodes under the root in the flat
    // tree.
    for (vint v = 0; v < n; ++v)
        values[static_cast<std::size_t>(v)] = v + 1;
    CurrentPartitionOf(s, values);
    HierarchyFromPartition(s, s.CurrentHierarchy, false, false, false);
    EXPECT_EQ(s.CurrentHierarchy->k->num, n);
    ASSERT_TRUE(PermutationFromHierarchy(s));
    EXPECT_EQ(s.CurrentPermutation->p[n], n);

    // Nesting downwards puts cluster n outermost and cluster 1 at the bottom. Children are listed
    // before their parent, so the walk has to reach the deepest node before it can place vertex 1
    // first.
    HierarchyFromPartition(s, s.CurrentHierarchy, true, false, false);
    EXPECT_EQ(s.CurrentHierarchy->k->naprej->num, n);
    ASSERT_TRUE(PermutationFromHierarchy(s));
    EXPECT_EQ(s.CurrentPermutation->p[1], 1);
    s.CurrentHierarchy->k->naprej->tip = NodeClose;
    ASSERT_TRUE(PartitionFromHierarchy(s));
    EXPECT_EQ(s.CurrentPartition->p[n], 1);
    // The loop ends because each call takes one hierarchy off the list.
    while (s.HierarchyList != nullptr)
        DisposeHierarchy(s, s.HierarchyList, s.CurrentHierarchy, false, false);
}

} // namespace
} // namespace vanzo
