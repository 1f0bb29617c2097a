/*
 * Shows the current hierarchy as a tree and lets the user list, retype, rename and reorder its
 * nodes. ShowHierarchyTree builds the items in the order of the sibling chains, so a path of child
 * indexes leads from an item to its node (NodeOfItem) and back (ItemOfNode). The edits work on the
 * selected node through SelectedNonRoot, which leaves out the root. Type and name edits update the
 * item's text and log a line; a move relinks the siblings and builds the tree again.
 */
#include "objects/hierarchy_window.h"

#include "core/frame/command_frame.h"
#include "core/frame/input_dialogs.h"
#include "core/frame/session.h"
#include "core/frame/window_text_saves.h"
#include "core/text/number_text.h"
#include "objects/cluster_window.h"
#include "objects/hierarchy_edits.h"
#include "objects/hierarchy_walk.h"
#include "objects/listing_window.h"
#include "objects/object_file_common.h"

#include <unordered_set>

namespace vanzo {

namespace {
// With more nodes than this the user is asked before the tree is built; exactly 1000 are shown at
// once.
constexpr vint TreeWithoutAsking = 1000;
// The deepest level a tree item can sit at (the root at 0).
constexpr int DeepestTreeLevel = 254;

// a and its next sibling change places in the sibling chain.
void SwapWithNextSibling(vozel* a) {
    // Callers make sure that b exists.
    vozel* b = a->desno;
    vozel* before = a->levo;
    vozel* after = b->desno;
    // When a was the first child, the parent must now start at b; starting at a would leave b out
    // of every walk down the tree.
    if (a->nazaj != nullptr && a->nazaj->naprej == a)
        a->nazaj->naprej = b;
    if (before != nullptr)
        before->desno = b;
    b->levo = before;
    b->desno = a;
    a->levo = b;
    a->desno = after;
    if (after != nullptr)
        after->levo = a;
}

// The own vertices of node's descendants, each subtree before its node's own
// vertices and siblings in order, then node's own; every vertex once.
kazstack SubtreeVertices(vozel* node) {
    kazstack ring = nullptr;
    // Shared by the whole walk, so a vertex that sits in several nodes keeps the place where it
    // was met first.
    std::unordered_set<vint> seen;
    auto take = [&](vozel* n) {
        ForEachRingMember(n->cluster, [&](vint v) {
            if (seen.insert(v).second)
                AppendToRing(ring, v);
        });
    };
    // nextChild is the child still to be entered; once it runs out, the node's own vertices are
    // taken.
    struct Frame {
        vozel* node;
        vozel* nextChild;
    };
    std::vector<Frame> stack{{node, node->naprej}};
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.nextChild != nullptr) {
            vozel* child = top.nextChild;
            // Moved on before the push, which may reallocate the stack and leave top dangling.
            top.nextChild = child->desno;
            stack.push_back({child, child->naprej});
        } else {
            vozel* done = top.node;
            stack.pop_back();
            take(done);
        }
    }
    return ring;
}
} // namespace

std::string HierarchyNodeText(const vozel& node) {
    // With imepov "3", ime "Root", num 12 and a Cut type the text is "3 Root (12) (Cut)".
    std::string text = node.imepov + " " + node.ime + " (" + IntToString(node.num);
    switch (node.tip) {
    case NodePlain:
        return text + ")";
    case NodeClose:
        return text + ") (Close)";
    case NodeCut:
        return text + ") (Cut)";
    case NodeBorder:
        return text + ") (Border)";
    default:
        return text;
    }
}

TForm7::TForm7(Session& s) : Form("Form7"), s_(s) {
    Caption = "Hierarchy";
    Left = 280;
    Top = 160;
    SetClientWidth(420);
    SetClientHeight(520);
    ChangeType1.ShortCut = "Ctrl+T";
    ChangeName1.ShortCut = "Ctrl+N";
    ShowSubtree1.ShortCut = "Ctrl+S";
    ShowSubtree1.Checked = true;
    Up1.ShortCut = "Ctrl+U";
    Down.ShortCut = "Ctrl+D";
    FitControls();

    TreeView1.OnDblClick = [this] { TreeView1DblClick(); };
    TreeView1.OnMouseDown = [this](MouseButton b) { TreeView1MouseDown(b); };
    ChangeType1.OnClick = [this] { ChangeType1Click(); };
    ChangeName1.OnClick = [this] { ChangeName1Click(); };
    ShowSubtree1.OnClick = [this] { ShowSubtree1Click(); };
    Up1.OnClick = [this] { Up1Click(); };
    Down.OnClick = [this] { DownClick(); };
    Save1.OnClick = [this] { Save1Click(); };
    SaveAs1.OnClick = [this] { SaveAs1Click(); };
    OnActivate = [this] { FormActivate(); };
    OnResize = [this] { FitControls(); };
}

void TForm7::FitControls() {
    TreeView1.SetBounds(0, 0, ClientWidth(), ClientHeight());
}

void TForm7::ShowHierarchyTree() {
    hier* h = s_.CurrentHierarchy;
    if (h == nullptr || h->k == nullptr)
        return;
    vint count = 0;
    // Counts the whole tree first, so a No leaves the present view untouched.
    ForEachNodeInSubtree(h->k, [&](vozel*) { ++count; });
    if (count > TreeWithoutAsking &&
        !AskYesNo(s_, "Hierarchy has " + IntToString(count) +
                          " nodes. It will take some time to build the tree. Do you still want "
                          "to see it?"))
        return;
    shown_ = h;
    TreeView1.Items.clear();
    TreeView1.Selected.clear();
    // Set before Show, so that a FormActivate run by it finds the title already matching and does
    // not build the tree a second time.
    Caption = "Viewing Hierarchy: " + h->vsebina;
    TreeView1.Visible = true;
    Show();

    vozel* root = h->k;
    TreeView1.Items.push_back({HierarchyNodeText(*root), {}, true});
    vint row = 0;
    // vrstica becomes the node's row in the fully opened tree, counted from 0 at the root in
    // preorder.
    root->vrstica = row++;
    // The open parents, deepest last: each adds its children one by one; a
    // child's own children come before its next sibling.
    struct Frame {
        vozel* nextChild;
        TreeNode* item;
        int level;
    };
    std::vector<Frame> stack{{root->naprej, &TreeView1.Items.front(), 1}};
    bool warned = false;
    while (!stack.empty()) {
        Frame& top = stack.back();
        vozel* node = top.nextChild;
        // No sibling is left, so this parent is complete and the one above it goes on.
        if (node == nullptr) {
            stack.pop_back();
            continue;
        }
        if (top.level > DeepestTreeLevel) {
            // The node, its children and its later siblings stay out of the view.
            if (!warned)
                ShowWarning(s_, "Hierarchies having 255 levels or more cannot be shown using "
                                "this view!\nThe View is not complete!");
            warned = true;
            stack.pop_back();
            continue;
        }
        top.nextChild = node->desno;
        top.item->Children.push_back({HierarchyNodeText(*node), {}, false});
        node->vrstica = row++;
        // Copied out in full before the push, which may move the stack under top. The item pointer
        // stays good because the parent's Children grow again only after this child's frame is
        // gone.
        const Frame child{node->naprej, &top.item->Children.back(), top.level + 1};
        stack.push_back(child);
    }
    Changed();
    if (s_.Options.AutoReport)
        SaveHierarchyTreeText(s_, *this, TreeView1, "");
}

// Follows the indexes down: {0, 2, 1} is the second child of the root's third child. Returns null
// when the path leads nowhere, or when the hierarchy shown is no longer the current one, so an old
// tree cannot give access to another hierarchy's nodes.
vozel* TForm7::NodeOfItem(const std::vector<int>& path) const {
    if (shown_ == nullptr || shown_ != s_.CurrentHierarchy || path.empty() || path[0] != 0)
        return nullptr;
    vozel* node = shown_->k;
    for (std::size_t i = 1; i < path.size() && node != nullptr; ++i) {
        node = node->naprej;
        for (int k = 0; k < path[i] && node != nullptr; ++k)
            node = node->desno;
    }
    return node;
}

// The reverse of NodeOfItem: counts the siblings to the left at each step up to the root, then
// turns the indexes round. No node gives an empty path.
std::vector<int> TForm7::ItemOfNode(const vozel* node) const {
    std::vector<int> path;
    for (; node != nullptr; node = node->nazaj) {
        int index = 0;
        for (const vozel* n = node->levo; n != nullptr; n = n->levo)
            ++index;
        path.push_back(index);
    }
    return {path.rbegin(), path.rend()};
}

vozel* TForm7::SelectedNonRoot() const {
    vozel* node = NodeOfItem(TreeView1.Selected);
    // Only the root has no parent.
    return node != nullptr && node->nazaj != nullptr ? node : nullptr;
}

void TForm7::ListSelectedNode() {
    const TreeNode* item = TreeView1.NodeAt(TreeView1.Selected);
    vozel* node = NodeOfItem(TreeView1.Selected);
    if (item == nullptr || node == nullptr || ClusterWindow == nullptr)
        return;
    if (ShowSubtree1.Checked) {
        // This ring is built for the listing and freed right after it. The other branch passes the
        // node's own cluster, which belongs to the tree and must not be freed.
        kazstack ring = SubtreeVertices(node);
        ClusterWindow->ViewCluster(ring, "Subtree of " + item->Text);
        FreeRing(ring);
    } else {
        ClusterWindow->ViewCluster(node->cluster, item->Text);
    }
}

void TForm7::TreeView1DblClick() {
    ListSelectedNode();
}

void TForm7::TreeView1MouseDown(MouseButton button) {
    if (button == MouseButton::Right && !TreeView1.Selected.empty())
        ListSelectedNode();
}

void TForm7::ChangeType1Click() {
    vozel* node = SelectedNonRoot();
    if (node == nullptr)
        return;
    // Steps through plain, Close, Cut, Border and back to plain; a type outside these also lands
    // in 0..3, as 7 gives 0.
    node->tip = static_cast<std::uint8_t>((node->tip + 1) % 4);
    if (TreeNode* item = TreeView1.NodeAt(TreeView1.Selected))
        item->Text = HierarchyNodeText(*node);
    s_.Hooks.Log(NodeTypeLine(*shown_, node->ime, node->tip));
    Changed();
}

void TForm7::ChangeName1Click() {
    vozel* node = SelectedNonRoot();
    if (node == nullptr)
        return;
    // The dialog edits a copy, so cancelling leaves the node as it was.
    std::string name = node->ime;
    if (!InputQueryValue(s_, "Editing Hierarchy " + shown_->vsebina, "Enter new label", name))
        return;
    // The log line needs the old name, which the next assignment overwrites.
    const std::string old = node->ime;
    node->ime = name;
    if (TreeNode* item = TreeView1.NodeAt(TreeView1.Selected))
        item->Text = HierarchyNodeText(*node);
    s_.Hooks.Log(NodeNameLine(*shown_, old, name));
    Changed();
}

void TForm7::ShowSubtree1Click() {
    ShowSubtree1.Checked = !ShowSubtree1.Checked;
    Changed();
}

void TForm7::MoveNode(vozel* node, bool up) {
    // Moving up is the left neighbour changing places with its next sibling, which is node. The
    // callers check that the neighbour exists on the side in question.
    if (up)
        SwapWithNextSibling(node->levo);
    else
        SwapWithNextSibling(node);
    ShowHierarchyTree();
    // Building the tree clears the selection, so it is set afterwards, from the node's new place.
    TreeView1.Selected = ItemOfNode(node);
    // The moved item's parents open, so it shows.
    std::vector<int> path;
    // Opens every proper prefix of the path: for {0, 2, 1} these are {0} and {0, 2}.
    for (std::size_t i = 0; i + 1 < TreeView1.Selected.size(); ++i) {
        path.push_back(TreeView1.Selected[i]);
        if (TreeNode* open = TreeView1.NodeAt(path))
            open->Expanded = true;
    }
    Changed();
}

void TForm7::Up1Click() {
    vozel* node = SelectedNonRoot();
    // A first child has nothing to its left and stays where it is; DownClick treats a last child
    // likewise.
    if (node != nullptr && node->levo != nullptr)
        MoveNode(node, true);
}

void TForm7::DownClick() {
    vozel* node = SelectedNonRoot();
    if (node != nullptr && node->desno != nullptr)
        MoveNode(node, false);
}

void TForm7::Save1Click() {
    SaveHierarchyTreeText(s_, *this, TreeView1, "");
}

void TForm7::SaveAs1Click() {
    const std::string name = AskReportFileName(s_);
    // Without a file name nothing is saved.
    if (!name.empty())
        SaveHierarchyTreeText(s_, *this, TreeView1, name);
}

void TForm7::FormActivate() {
    TreeView1.Font.name = s_.FontName;
    TreeView1.Font.size = s_.FontSize;
    if (MainList != nullptr) {
        TreeView1.Color = MainList->Color;
        TreeView1.Font.style = MainList->Font.style;
        TreeView1.Font.color = MainList->Font.color;
    }
    const hier* h = s_.CurrentHierarchy;
    // The caption tells which hierarchy the tree was built for; a different title means the
    // current one has changed since, and the tree is built anew. Before the first build the tree
    // is left alone unless it is visible.
    if (TreeView1.Visible && h != nullptr && Caption != "Viewing Hierarchy: " + h->vsebina)
        ShowHierarchyTree();
    Changed();
}

} // namespace vanzo
