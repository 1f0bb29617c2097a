// The hierarchy window: the tree it builds, listing a node's vertices in the
// cluster window, the logged type and name changes and moving nodes.
#include "objects/hierarchy_window.h"

#include "core/model/hierarchy_nodes.h"
#include "editor_fixture.h"
#include "objects/cluster_window.h"

namespace vanzo {
namespace {

// Each test starts from the same five nodes: the root owns vertex 5, A owns 1 and 2, its child A1
// owns 3, B owns 4 and 1, and C is empty. Vertex 1 lies in both A and B, so the root counts 6
// although there are 5 different vertices.
class HierarchyWindowTest : public EditorTest {
protected:
    HierarchyWindowTest() {
        w.ClusterWindow = &clusters;
        NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
        h = s.CurrentHierarchy;
        h->vsebina = "1. h (5)";
        h->dimen = 5;
        root = h->k;
        a = Child(root, "A", {1, 2});
        a1 = Child(a, "A1", {3});
        b = Child(root, "B", {4, 1});
        c = Child(root, "C", {});
        Own(root, {5});
    }
    // The node is attached before it gets its vertices, because the counts climb through its
    // ancestors.
    vozel* Child(vozel* parent, const std::string& name, const std::vector<vint>& vertices) {
        vozel* n = AddChildNode(parent, name, "x", 0, 0, NodePlain, 0);
        Own(n, vertices);
        return n;
    }
    // Puts the vertices into the node's own ring and raises the counts up to the root once per
    // vertex: giving A1 vertex 3 turns A's 2 into 3.
    static void Own(vozel* n, const std::vector<vint>& vertices) {
        for (vint v : vertices) {
            AppendToRing(n->cluster, v);
            CountUpToRoot(n);
        }
    }
    std::vector<std::string> Texts(const std::vector<TreeNode>& items) const {
        std::vector<std::string> out;
        for (const TreeNode& n : items)
            out.push_back(n.Text);
        return out;
    }

    TForm6 clusters{s};
    TForm7 w{s};
    hier* h = nullptr;
    vozel *root = nullptr, *a = nullptr, *a1 = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(HierarchyWindowTest, BuildsOneItemPerNodeInPreorder) {
    w.ShowHierarchyTree();
    EXPECT_EQ(w.Caption, "Viewing Hierarchy: 1. h (5)");
    EXPECT_TRUE(w.Visible);
    ASSERT_EQ(w.TreeView1.Items.size(), 1u);
    const TreeNode& top = w.TreeView1.Items[0];
    EXPECT_EQ(top.Text, " Root (6)");
    EXPECT_EQ(Texts(top.Children), (std::vector<std::string>{"x A (3)", "x B (2)", "x C (0)"}));
    EXPECT_EQ(Texts(top.Children[0].Children), std::vector<std::string>{"x A1 (1)"});
    // vrstica is the preorder position, counted from 0 at the root: A is 1, A1 is 2 and B is 3.
    EXPECT_EQ(a1->vrstica, 2);
    EXPECT_EQ(b->vrstica, 3);
    // An item is named by its path of child indexes from the top: 0 for the root, 0 for A, 0 for
    // A1.
    EXPECT_EQ(w.NodeOfItem({0, 0, 0}), a1);
    EXPECT_EQ(w.ItemOfNode(c), (std::vector<int>{0, 2}));
}

TEST_F(HierarchyWindowTest, ListsANodeOrItsWholeSubtree) {
    w.ShowHierarchyTree();
    w.TreeView1.Selected = {0};
    w.TreeView1DblClick();
    // The title counts 6 while the list has 5 lines, as B's vertex 1 was already listed for A.
    EXPECT_EQ(clusters.Caption, "Viewing Cluster   ---    Subtree of  Root (6)");
    // Each vertex once: A1's and A's, then B's, then the root's own.
    std::vector<std::string> members;
    // A viewer line is a number ten wide, a dot, a space and the vertex, so dropping 12 characters
    // leaves the vertex padded to ten.
    for (const std::string& line : clusters.Memo1.Lines)
        members.push_back(line.substr(12));
    EXPECT_EQ(members, (std::vector<std::string>{"         3", "         1", "         2",
                                                 "         4", "         5"}));
    w.ShowSubtree1Click();
    EXPECT_FALSE(w.ShowSubtree1.Checked);
    w.TreeView1.Selected = {0, 0};
    w.TreeView1MouseDown(MouseButton::Right);
    // With subtrees off, the title still shows A's count of 3, which includes A1, but the list
    // holds just A's own 1 and 2.
    EXPECT_EQ(clusters.Caption, "Viewing Cluster   ---    x A (3)");
    EXPECT_EQ(clusters.Memo1.Lines.size(), 2u);
}

TEST_F(HierarchyWindowTest, ChangeTypeCyclesThroughTheTypesAndLogsEach) {
    w.ShowHierarchyTree();
    w.TreeView1.Selected = {0, 1};
    // Four clicks take the type from 0 through 1, 2 and 3 back to 0. Type 0 adds no suffix, and
    // the log carries the new type's number.
    const std::vector<std::string> texts = {"x B (2) (Close)", "x B (2) (Cut)", "x B (2) (Border)",
                                            "x B (2)"};
    for (const std::string& text : texts) {
        w.ChangeType1Click();
        EXPECT_EQ(w.TreeView1.Items[0].Children[1].Text, text);
    }
    EXPECT_EQ(b->tip, NodePlain);
    EXPECT_EQ(log, (std::vector<std::string>{"H 1 CHTYPE [B,1] (5)", "H 1 CHTYPE [B,2] (5)",
                                             "H 1 CHTYPE [B,3] (5)", "H 1 CHTYPE [B,0] (5)"}));
}

TEST_F(HierarchyWindowTest, ChangeNameStoresTheTextAsTypedAndLogsItEncoded) {
    w.ShowHierarchyTree();
    w.TreeView1.Selected = {0, 0};
    dialogs.AddAnswer("O'Brien");
    w.ChangeName1Click();
    EXPECT_EQ(a->ime, "O'Brien");
    EXPECT_EQ(w.TreeView1.Items[0].Children[0].Text, "x O'Brien (3)");
    // The log line identifies the node by its old name, followed by the new one.
    EXPECT_EQ(log, std::vector<std::string>{"H 1 CHNAME [A,O&#39;Brien] (5)"});
    EXPECT_EQ(dialogs.Records().back().caption, "Editing Hierarchy 1. h (5)");
    dialogs.AddAnswer("<cancel>");
    w.ChangeName1Click();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(HierarchyWindowTest, EditsDoNothingOnTheRootOrWithoutASelection) {
    w.ShowHierarchyTree();
    // An empty path means no selection, and {0} is the root. The empty dialog records show that
    // the name question is not even asked.
    for (const std::vector<int>& selected : {std::vector<int>{}, std::vector<int>{0}}) {
        w.TreeView1.Selected = selected;
        w.ChangeType1Click();
        w.ChangeName1Click();
        w.Up1Click();
        w.DownClick();
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(dialogs.Records().empty());
    EXPECT_EQ(root->tip, NodePlain);
    EXPECT_EQ(root->naprej, a);
}

TEST_F(HierarchyWindowTest, PushUpAndDownMoveANodeAmongItsSiblings) {
    w.ShowHierarchyTree();
    w.TreeView1.Selected = {0, 1};
    // B and A swap. The selection follows the node to its new path, so the next command acts on B
    // again.
    w.Up1Click();
    EXPECT_EQ(root->naprej, b);
    EXPECT_EQ(Texts(w.TreeView1.Items[0].Children),
              (std::vector<std::string>{"x B (2)", "x A (3)", "x C (0)"}));
    EXPECT_EQ(w.TreeView1.Selected, (std::vector<int>{0, 0}));
    // Push Up on the first child does nothing.
    w.Up1Click();
    EXPECT_EQ(root->naprej, b);
    // Down twice takes it to the end; then Down does nothing.
    w.DownClick();
    // From B, A, C the first Down gives A, B, C and the second A, C, B; the third finds no sibling
    // to the right.
    w.DownClick();
    w.DownClick();
    EXPECT_EQ(Texts(w.TreeView1.Items[0].Children),
              (std::vector<std::string>{"x A (3)", "x C (0)", "x B (2)"}));
    EXPECT_EQ(w.TreeView1.Selected, (std::vector<int>{0, 2}));
    EXPECT_EQ(b->levo, c);
    EXPECT_EQ(b->desno, nullptr);
    EXPECT_EQ(a->levo, nullptr);
    EXPECT_TRUE(log.empty());
}

TEST_F(HierarchyWindowTest, AsksBeforeBuildingATreeOfMoreThan1000Nodes) {
    // 5 nodes now: 995 more make 1000, one more 1001.
    for (int i = 0; i < 995; ++i)
        Child(c, "n", {});
    w.ShowHierarchyTree();
    EXPECT_TRUE(dialogs.Records().empty());
    // The window is hidden and the title changed before the next call, so that both Visible and
    // the old caption can prove that a refused build touched nothing.
    w.Hide();
    Child(c, "n", {});
    h->vsebina = "1. h (again)";
    w.ShowHierarchyTree();
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0], "Hierarchy has 1001 nodes. It will take some time to "
                                         "build the tree. Do you still want to see it?");
    // No (the empty queue's answer) leaves the window as it was.
    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(w.Caption, "Viewing Hierarchy: 1. h (5)");
}

TEST_F(HierarchyWindowTest, TooDeepNodesAreLeftOutWithOneWarning) {
    vozel* deep = a1;
    // A1 is at level 2 with the root at 0, so the chain adds 258 nodes and reaches level 260. That
    // makes 263 nodes in all, too few for the size question.
    for (int level = 3; level <= 260; ++level)
        deep = Child(deep, "d", {});
    w.ShowHierarchyTree();
    ASSERT_EQ(dialogs.MessageTexts().size(), 1u);
    EXPECT_EQ(dialogs.MessageTexts()[0],
              "Hierarchies having 255 levels or more cannot be shown using this "
              "view!\nThe View is not complete!");
    int depth = 0;
    for (const TreeNode* n = &w.TreeView1.Items[0]; !n->Children.empty(); n = &n->Children[0])
        ++depth;
    // Levels 0 to 254 are shown, 255 in all; the 6 nodes below them are left out.
    EXPECT_EQ(depth, 254);
    // The rest of the tree is there.
    EXPECT_EQ(w.TreeView1.Items[0].Children.size(), 3u);
}

TEST_F(HierarchyWindowTest, ActivationRebuildsForAnotherHierarchy) {
    w.ShowHierarchyTree();
    NewHierarchy(s, s.HierarchyList, s.CurrentHierarchy);
    s.CurrentHierarchy->vsebina = "2. other (0)";
    w.FormActivate();
    EXPECT_EQ(w.Caption, "Viewing Hierarchy: 2. other (0)");
    EXPECT_EQ(Texts(w.TreeView1.Items), std::vector<std::string>{" Root (0)"});
    // Nodes of the hierarchy no longer shown are not reached.
    w.TreeView1.Selected = {0};
    // The path {0} exists in both trees, so a stale mapping would give the old root here.
    EXPECT_EQ(w.NodeOfItem({0}), s.CurrentHierarchy->k);
}

} // namespace
} // namespace vanzo
