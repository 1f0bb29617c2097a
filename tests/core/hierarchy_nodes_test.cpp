/*
 * Builds small hierarchies by hand and checks their links, counts and searches. A parent points to
 * its first child by naprej; siblings are chained by desno and levo, and nazaj leads back up. The
 * searches write into a pointer passed by the caller, so it must be set beforehand for a miss to
 * be told from a hit.
 */
#include "core/model/hierarchy_nodes.h"

#include <gtest/gtest.h>

namespace vanzo {
namespace {

struct Tree : ::testing::Test {
    vozel* root = new vozel;
    ~Tree() override { FreeHierarchyNodes(root); }
};

TEST_F(Tree, AddChildNodeLinksSiblings) {
    root->ime = "Root";
    vozel* a = AddChildNode(root, "a&#39;s", "second", 2, 1.5, NodeCut, 2);
    vozel* b = AddChildNode(root, "b", "", 3, 0.5, NodePlain, 2);
    EXPECT_EQ(root->naprej, a);
    EXPECT_EQ(a->desno, b);
    EXPECT_EQ(b->levo, a);
    EXPECT_EQ(a->levo, nullptr);
    EXPECT_EQ(b->desno, nullptr);
    EXPECT_EQ(b->nazaj, root);
    EXPECT_EQ(a->ime, "a's"); // references decoded
    EXPECT_EQ(a->imepov, "second");
    EXPECT_EQ(a->tip, NodeCut);
    EXPECT_EQ(a->nivo, 1.5);
    EXPECT_EQ(a->vrstica, 2);
    EXPECT_EQ(a->num, 0);

    // Adding a node leaves the num of its ancestors alone; CountUpToRoot raises it, and siblings
    // of an ancestor stay as they are.
    CountUpToRoot(AddChildNode(a, "c", "", 4, 0, NodePlain, 3));
    EXPECT_EQ(a->num, 1);
    EXPECT_EQ(root->num, 1);
    EXPECT_EQ(b->num, 0);
}

TEST_F(Tree, FindReachesLastMatch) {
    root->ime = "Root";
    vozel* a = AddChildNode(root, "x", "", 2, 0, 0, 2);
    vozel* inA = AddChildNode(a, "y", "", 3, 0, 0, 3);
    vozel* b = AddChildNode(root, "y", "", 4, 0, 0, 2);
    vozel* inB = AddChildNode(b, "x", "", 5, 0, 0, 3);
    // From a: a's siblings first (b, then b's child x), then a's children;
    // a itself matches "x" and stops the search of its own branch.
    vozel* found = nullptr;
    FindNodeByName(a, found, "x");
    EXPECT_EQ(found, a);
    found = nullptr;
    FindNodeByName(root->naprej, found, "y"); // b first, then inA: inA wins
    EXPECT_EQ(found, inA);
    found = nullptr;
    FindNodeByName(b, found, "x");
    EXPECT_EQ(found, inB);
    found = root;
    FindNodeByName(root, found, "nobody");
    EXPECT_EQ(found, root); // unchanged
    found = nullptr;
    FindNodeById(root, found, 5);
    EXPECT_EQ(found, inB);
}

// With 200000 levels, one stack frame per level could exhaust the stack, so searching and freeing
// are both run over the full depth.
TEST(TreeDepth, DeepTreesNeedNoRecursion) {
    auto* root = new vozel;
    vozel* node = root;
    for (int d = 0; d < 200000; ++d) {
        node = AddChildNode(node, "n", "", d, 0, 0, d);
        AppendToRing(node->cluster, d);
    }
    vozel* found = nullptr;
    // The highest number belongs to the deepest node, so the search has to go all the way down.
    FindNodeById(root, found, 199999);
    EXPECT_EQ(found, node);
    FreeHierarchyNodes(root);
}

} // namespace
} // namespace vanzo
