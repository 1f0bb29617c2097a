// The hierarchy window: the current hierarchy as a tree, one item per node.
// From it a node's vertices (or its whole subtree's) are listed in the
// cluster window, a node's type and name are changed (and logged), and a
// node changes places with a sibling.
#pragma once

#include "core/model/objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;
class TForm6;

class TForm7 : public Form {
public:
    explicit TForm7(Session& s);

    TreeView TreeView1{*this, "TreeView1"};

    MenuItem File1{*this, "File1", nullptr, "File"};
    MenuItem Save1{*this, "Save1", &File1, "Append to Report"};
    MenuItem SaveAs1{*this, "SaveAs1", &File1, "Save As"};
    MenuItem Edit1{*this, "Edit1", nullptr, "Edit"};
    MenuItem ChangeType1{*this, "ChangeType1", &Edit1, "Change Type"};
    MenuItem ChangeName1{*this, "ChangeName1", &Edit1, "Change Name"};
    MenuItem ShowSubtree1{*this, "ShowSubtree1", &Edit1, "Show Subtree"};
    MenuItem Up1{*this, "Up1", &Edit1, "Push Up"};
    MenuItem Down{*this, "Down", &Edit1, "Push Down"};

    // Builds the tree of the current hierarchy (asking first above 1000
    // nodes) and shows the window.
    void ShowHierarchyTree();

    void TreeView1DblClick();
    void TreeView1MouseDown(MouseButton button);
    void ChangeType1Click();
    void ChangeName1Click();
    void ShowSubtree1Click();
    void Up1Click();
    void DownClick();
    void Save1Click();
    void SaveAs1Click();
    void FormActivate();

    // The window the vertices of a node are listed in.
    TForm6* ClusterWindow = nullptr;
    // The main window's control whose colours and font style the tree takes.
    const Control* MainList = nullptr;

    // The node an item carries (nullptr for no item), and the item of a node.
    vozel* NodeOfItem(const std::vector<int>& path) const;
    std::vector<int> ItemOfNode(const vozel* node) const;

private:
    void FitControls();
    // The selected node when it is not the root; nullptr otherwise.
    vozel* SelectedNonRoot() const;
    void ListSelectedNode();
    void MoveNode(vozel* node, bool up);
    Session& s_;
    hier* shown_ = nullptr;
};

// The text of a node's item: second name, name, the vertex count and the type.
std::string HierarchyNodeText(const vozel& node);

} // namespace vanzo
