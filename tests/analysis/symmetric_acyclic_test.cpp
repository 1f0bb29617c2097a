// The symmetric-acyclic decomposition: levels of edges and opposite arcs,
// the strong components at the end, and the hierarchy of the groups.
#include "analysis/symmetric_acyclic.h"

#include "objects/hierarchy_walk.h"
#include "support/session_fixture.h"

#include <tuple>

namespace vanzo {
namespace {

using Line = std::tuple<vint, vint, bool>; // from, to, edge

// The labels v1, v2 and so on are set by Make so that the group names built from them can be
// predicted. Members and Children then read one node of the resulting tree.
class SymmetricAcyclicTest : public SessionTest {
protected:
    net1& Make(vint n, const std::vector<Line>& lines) {
        net1& net = Network(n);
        for (const auto& [from, to, edge] : lines)
            AddLine(s, net, from, to, 1, 1, 1, edge);
        for (vint v = 1; v <= n; ++v)
            net.vd[static_cast<std::size_t>(v)]->id = "v" + IntToString(v);
        return net;
    }
    // This gives the vertices held by the node itself. Those of nested groups are found at their
    // own nodes.
    static std::vector<vint> Members(const vozel* node) {
        std::vector<vint> m;
        ForEachRingMember(node->cluster, [&](vint v) { m.push_back(v); });
        return m;
    }
    // `naprej` leads to the first child and `desno` from one child to the next, so grandchildren
    // are not included.
    static std::vector<std::string> Children(const vozel* node) {
        std::vector<std::string> names;
        for (const vozel* c = node->naprej; c != nullptr; c = c->desno)
            names.push_back(c->ime);
        return names;
    }
};

// The edges give the components {1, 2, 3} and {4, 5}, each named after its first vertex. Vertex 6
// has no line and stays directly at the root, whose `num` still counts all 6 vertices.
TEST_F(SymmetricAcyclicTest, EdgesGiveOneChildPerComponent) {
    Make(6, {{1, 2, true}, {2, 3, true}, {4, 5, true}});
    ASSERT_TRUE(SymmetricAcyclicDecomposition(s));
    const hier& tree = *s.CurrentHierarchy;
    EXPECT_EQ(tree.vsebina, "1. Symmetric-Acyclic Decomposition of N1 (6)");
    EXPECT_EQ(LastLog(), "H 1 SYMACIKL 1 (6)");
    const vozel* root = tree.k;
    EXPECT_EQ(Children(root), (std::vector<std::string>{"#v1", "#v4"}));
    EXPECT_EQ(Members(root), std::vector<vint>{6});
    EXPECT_EQ(Members(root->naprej), (std::vector<vint>{1, 2, 3}));
    EXPECT_EQ(Members(root->naprej->desno), (std::vector<vint>{4, 5}));
    EXPECT_EQ(root->num, 6);
}

TEST_F(SymmetricAcyclicTest, OppositeArcsThenStrongComponentsNest) {
    // 1 <-> 2 merge first; the merged vertex, 3 and 4 form a cycle.
    Make(4, {{1, 2, false}, {2, 1, false}, {2, 3, false}, {3, 4, false}, {4, 2, false}});
    ASSERT_TRUE(SymmetricAcyclicDecomposition(s));
    const vozel* root = s.CurrentHierarchy->k;
    // Each level of grouping puts another # before the label of the first vertex, so the group
    // around #v1 is ##v1.
    EXPECT_EQ(Children(root), std::vector<std::string>{"##v1"});
    const vozel* outer = root->naprej;
    // Vertices 1 and 2 are missing here because they belong to the inner group, yet the root's
    // `num` of 4 includes them.
    EXPECT_EQ(Members(outer), (std::vector<vint>{3, 4}));
    EXPECT_EQ(Children(outer), std::vector<std::string>{"#v1"});
    EXPECT_EQ(Members(outer->naprej), (std::vector<vint>{1, 2}));
    EXPECT_EQ(root->num, 4);
}

// Without edges, opposite arcs or a cycle nothing can be grouped, and the command returns false
// without adding an empty hierarchy to the list.
TEST_F(SymmetricAcyclicTest, AcyclicArcsMakeNothing) {
    Make(3, {{1, 2, false}, {2, 3, false}});
    EXPECT_FALSE(SymmetricAcyclicDecomposition(s));
    EXPECT_EQ(s.HierarchyList, nullptr);
}

} // namespace
} // namespace vanzo
