/*
 * Shows the model's tree of nodes in a one-column Qt tree. The two sides name an item by its path,
 * the list of child indexes from the top level down, so no item pointer is kept between calls.
 * Selecting, expanding and collapsing write to the model; PullKind rebuilds the widget when the
 * model's nodes differ from the copy of those last shown, then restores the selection.
 */
#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/bindings/mouse_button.h"
#include "qt/form_window.h"
#include "qt/qt_text.h"

#include <QMouseEvent>
#include <QTreeWidget>

namespace vanzo {

namespace {

class TreeBinding : public ControlBinding {
public:
    TreeBinding(TreeView& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QTreeWidget(parent), w), model_(c),
          tree_(static_cast<QTreeWidget*>(widget_)) {
        tree_->setHeaderHidden(true);
        tree_->setColumnCount(1);
        connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
            model_.Selected = PathOf(tree_->currentItem());
            Fire(model_.OnChange);
        });
        connect(tree_, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem*, int) { Fire(model_.OnDblClick); });
        // Mouse events of a scrolling view arrive at its viewport, so the filter that the base
        // class put on the tree itself would not see the presses.
        tree_->viewport()->installEventFilter(this);
        // The new state goes into the model and into the copy of the shown nodes. With the model
        // alone changed, the next PullKind would find a difference and rebuild the whole tree
        // after a mere expand or collapse.
        auto expand = [this](QTreeWidgetItem* item, bool on) {
            std::vector<int> path = PathOf(item);
            if (TreeNode* n = MutableNode(model_.Items, path)) {
                n->Expanded = on;
            }
            if (TreeNode* n = MutableNode(items_, path)) {
                n->Expanded = on;
            }
        };
        connect(tree_, &QTreeWidget::itemExpanded, this,
                [expand](QTreeWidgetItem* item) { expand(item, true); });
        connect(tree_, &QTreeWidget::itemCollapsed, this,
                [expand](QTreeWidgetItem* item) { expand(item, false); });
    }

protected:
    // A mouse button pressed over the items reaches OnMouseDown first; the
    // right button leaves the selection as it was.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonPress &&
            model_.OnMouseDown) {
            const MouseButton button = ToMouseButton(static_cast<QMouseEvent*>(event)->button());
            model_.OnMouseDown(button);
            window_.AfterEvent();
            // True keeps the right press from the tree; with other buttons the tree goes on to
            // handle the press and selects as usual.
            return button == MouseButton::Right;
        }
        return ControlBinding::eventFilter(watched, event);
    }

    void PullKind() override {
        if (items_ != model_.Items) {
            Rebuild();
            items_ = model_.Items;
        }
        // A rebuild leaves no current item, so this also brings the selection back. A path that
        // leads nowhere clears the current item.
        if (PathOf(tree_->currentItem()) != model_.Selected) {
            tree_->setCurrentItem(ItemAt(model_.Selected));
        }
    }

private:
    // Built with an explicit stack: a hierarchy can be deeper than the call stack.
    void Rebuild() {
        tree_->clear();
        struct Pending {
            const TreeNode* node;
            QTreeWidgetItem* parent;
        };
        std::vector<Pending> stack;
        // Pushed in reverse so that items are popped, and so appended to their parent, in model
        // order: for A and B, B is pushed first and A comes off first, followed by A's children
        // and then B.
        for (auto it = model_.Items.rbegin(); it != model_.Items.rend(); ++it) {
            stack.push_back({&*it, nullptr});
        }
        std::vector<QTreeWidgetItem*> expanded;
        while (!stack.empty()) {
            Pending p = stack.back();
            stack.pop_back();
            auto* item =
                p.parent != nullptr ? new QTreeWidgetItem(p.parent) : new QTreeWidgetItem(tree_);
            item->setText(0, ToQt(p.node->Text));
            if (p.node->Expanded) {
                expanded.push_back(item);
            }
            for (auto it = p.node->Children.rbegin(); it != p.node->Children.rend(); ++it) {
                stack.push_back({&*it, item});
            }
        }
        // Items are expanded once the whole tree stands. Pull holds the tree's signals back
        // meanwhile, so the expand handler does not run for them.
        for (QTreeWidgetItem* item : expanded) {
            item->setExpanded(true);
        }
    }

    // Walks from the item up to the top level and turns the indexes round: the third child of the
    // first top item is collected as 2, 0 and returned as {0, 2}. Null gives an empty path.
    std::vector<int> PathOf(QTreeWidgetItem* item) const {
        std::vector<int> path;
        while (item != nullptr) {
            QTreeWidgetItem* parent = item->parent();
            path.push_back(parent != nullptr ? parent->indexOfChild(item)
                                             : tree_->indexOfTopLevelItem(item));
            item = parent;
        }
        return {path.rbegin(), path.rend()};
    }

    // The reverse of PathOf; an empty path or an index out of range gives null. Inside the loop
    // item is null just at the first step, which is how the top level is told from the children.
    QTreeWidgetItem* ItemAt(const std::vector<int>& path) const {
        QTreeWidgetItem* item = nullptr;
        for (int i : path) {
            item = item == nullptr ? tree_->topLevelItem(i) : item->child(i);
            if (item == nullptr) {
                return nullptr;
            }
        }
        return item;
    }

    // Follows a path through model nodes instead of widget items, with null for an empty or
    // unfitting path. The pointer holds until one of the vectors on the way changes its size.
    static TreeNode* MutableNode(std::vector<TreeNode>& items, const std::vector<int>& path) {
        std::vector<TreeNode>* level = &items;
        TreeNode* node = nullptr;
        for (int i : path) {
            if (i < 0 || std::size_t(i) >= level->size()) {
                return nullptr;
            }
            node = &(*level)[std::size_t(i)];
            level = &node->Children;
        }
        return node;
    }

    TreeView& model_;
    QTreeWidget* tree_;
    std::vector<TreeNode> items_;
};

} // namespace

std::unique_ptr<ControlBinding> MakeTreeBinding(TreeView& control, QWidget* parent,
                                                FormWindow& window) {
    return std::make_unique<TreeBinding>(control, parent, window);
}

} // namespace vanzo
