#include "qt/control_binding.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/grid_model.h"
#include "qt/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

#include <algorithm>
#include <tuple>
#include <utility>

namespace vanzo {

namespace {

QStringList ToQtList(const std::vector<std::string>& items) {
    QStringList out;
    out.reserve(qsizetype(items.size()));
    for (const std::string& s : items) {
        out << ToQt(s);
    }
    return out;
}

// A designer edit mask ("mask;keep literals;blank") in the toolkit's input
// mask syntax: the required and optional digit characters swap roles, and
// characters that only the toolkit treats as mask characters become literals.
QString ToInputMask(const std::string& editMask) {
    if (editMask.empty()) {
        return {};
    }
    std::string mask = editMask;
    char blank = '_';
    std::size_t semi = editMask.find(';');
    if (semi != std::string::npos) {
        mask = editMask.substr(0, semi);
        std::size_t semi2 = editMask.find(';', semi + 1);
        if (semi2 != std::string::npos && semi2 + 1 < editMask.size()) {
            blank = editMask[semi2 + 1];
        }
    }
    QString out;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        char c = mask[i];
        if (c == '!' && i == 0) {
            continue;
        }
        if (c == '\\' && i + 1 < mask.size()) {
            out += '\\';
            out += QChar(mask[++i]);
            continue;
        }
        switch (c) {
        case '0':
            out += '9';
            break;
        case '9':
            out += '0';
            break;
        case 'L':
        case 'l':
        case 'A':
        case 'a':
        case 'C':
        case 'c':
        case '#':
        case '>':
        case '<':
            out += QChar(c);
            break;
        case 'N':
        case 'n':
        case 'X':
        case 'x':
        case 'H':
        case 'h':
        case 'B':
        case 'b':
        case 'D':
        case 'd':
        case '!':
        case '[':
        case ']':
        case '{':
        case '}':
        case ';':
            out += '\\';
            out += QChar(c);
            break;
        default:
            out += QChar(static_cast<unsigned char>(c));
        }
    }
    out += ';';
    out += QChar(static_cast<unsigned char>(blank));
    return out;
}

// ---------------------------------------------------------------------------

class CheckBoxBinding : public ControlBinding {
public:
    CheckBoxBinding(CheckBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QCheckBox(parent), w), model_(c),
          box_(static_cast<QCheckBox*>(widget_)) {
        connect(box_, &QCheckBox::clicked, this, [this](bool on) {
            model_.Checked = on;
            Fire(model_.OnClick);
        });
    }

protected:
    void PullKind() override {
        if (box_->text() != ToQt(model_.Caption)) {
            box_->setText(ToQt(model_.Caption));
        }
        if (box_->isChecked() != model_.Checked) {
            box_->setChecked(model_.Checked);
        }
    }

private:
    CheckBox& model_;
    QCheckBox* box_;
};

class EditBinding : public ControlBinding {
public:
    EditBinding(Edit& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QLineEdit(parent), w), model_(c),
          edit_(static_cast<QLineEdit*>(widget_)) {
        connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
            model_.Text = FromQt(text);
            Fire(model_.OnChange);
        });
    }

protected:
    void PullKind() override {
        if (auto* mask = dynamic_cast<MaskEdit*>(&model_)) {
            QString m = ToInputMask(mask->EditMask);
            if (edit_->inputMask() != m) {
                edit_->setInputMask(m);
            }
        }
        if (edit_->text() != ToQt(model_.Text)) {
            edit_->setText(ToQt(model_.Text));
        }
        edit_->setReadOnly(model_.ReadOnly);
        edit_->setMaxLength(model_.MaxLength > 0 ? model_.MaxLength : 32767);
    }

private:
    Edit& model_;
    QLineEdit* edit_;
};

// A combo box that lets the model refill its items before the list opens.
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforePopup;
    void showPopup() override {
        if (beforePopup) {
            beforePopup();
        }
        QComboBox::showPopup();
    }
};

class ComboBinding : public ControlBinding {
public:
    ComboBinding(ComboBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new DropDownCombo(parent), w), model_(c),
          combo_(static_cast<DropDownCombo*>(widget_)) {
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->beforePopup = [this] { Fire(model_.OnDropDown); };
        connect(combo_, &QComboBox::activated, this, [this](int index) {
            model_.ItemIndex = index;
            if (index >= 0 && std::size_t(index) < model_.Items.size()) {
                model_.Text = model_.Items[std::size_t(index)];
            }
            Fire([this] {
                if (model_.OnClick) {
                    model_.OnClick();
                }
                if (model_.OnChange) {
                    model_.OnChange();
                }
            });
        });
    }

protected:
    void PullKind() override {
        bool editable = model_.Style == ComboStyle::DropDown;
        if (combo_->isEditable() != editable) {
            combo_->setEditable(editable);
            if (editable) {
                connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                        [this](const QString& text) {
                            model_.Text = FromQt(text);
                            model_.ItemIndex = combo_->findText(text, Qt::MatchExactly);
                            Fire(model_.OnChange);
                        });
            }
        }
        if (items_ != model_.Items) {
            combo_->clear();
            combo_->addItems(ToQtList(model_.Items));
            items_ = model_.Items;
        }
        combo_->setMaxVisibleItems(std::max(1, model_.DropDownCount));
        int index = model_.ItemIndex < combo_->count() ? model_.ItemIndex : -1;
        if (combo_->currentIndex() != index) {
            combo_->setCurrentIndex(index);
        }
        if (editable && combo_->currentText() != ToQt(model_.Text)) {
            combo_->setEditText(ToQt(model_.Text));
        }
    }

private:
    ComboBox& model_;
    DropDownCombo* combo_;
    std::vector<std::string> items_;
};

class ListBinding : public ControlBinding {
public:
    ListBinding(ListBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QListWidget(parent), w), model_(c),
          list_(static_cast<QListWidget*>(widget_)) {
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
            model_.ItemIndex = row;
            Fire(model_.OnClick);
        });
        connect(list_, &QListWidget::itemDoubleClicked, this,
                [this](QListWidgetItem*) { Fire(model_.OnDblClick); });
        // Mouse buttons reach the list's viewport, not the list itself.
        list_->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_->viewport()) {
            if (event->type() == QEvent::MouseButtonRelease && model_.OnMouseUp) {
                const Qt::MouseButton b = static_cast<QMouseEvent*>(event)->button();
                const MouseButton button = b == Qt::RightButton    ? MouseButton::Right
                                           : b == Qt::MiddleButton ? MouseButton::Middle
                                                                   : MouseButton::Left;
                model_.OnMouseUp(button);
                window_.AfterEvent();
            }
            return false;
        }
        return ControlBinding::eventFilter(watched, event);
    }

    void PullKind() override {
        ShowMarks(SyncItems());
        int row = model_.ItemIndex < list_->count() ? model_.ItemIndex : -1;
        if (list_->currentRow() != row) {
            list_->setCurrentRow(row);
        }
    }

    // Brings the widget's items to the model's at the cost of what changed:
    // items that stay keep their widget item (and so the scroll position,
    // the selection and any flags), a changed text is set in place, new
    // items are appended and surplus ones removed from the end. Returns the
    // first item that is new to the widget (the count when none is).
    int SyncItems() {
        const std::size_t n = model_.Items.size();
        const std::size_t shown = items_.size();
        const std::size_t kept = std::min(n, shown);
        if (n == shown && items_ == model_.Items) {
            return int(n);
        }
        for (std::size_t i = 0; i < kept; ++i) {
            if (items_[i] != model_.Items[i]) {
                list_->item(int(i))->setText(ToQt(model_.Items[i]));
                items_[i] = model_.Items[i];
            }
        }
        if (shown > n) {
            // From the last item back: each removal then moves nothing.
            for (std::size_t i = shown; i-- > n;) {
                delete list_->takeItem(int(i));
            }
            items_.resize(n);
        } else if (n > shown) {
            QStringList added;
            added.reserve(qsizetype(n - shown));
            for (std::size_t i = shown; i < n; ++i) {
                added << ToQt(model_.Items[i]);
            }
            list_->addItems(added);
            items_.insert(items_.end(), model_.Items.begin() + std::ptrdiff_t(shown),
                          model_.Items.end());
        }
        return int(kept);
    }

    // After the items are in place: items from firstNew on are new.
    virtual void ShowMarks(int firstNew) { (void)firstNew; }

    ListBox& model_;
    QListWidget* list_;
    // The items the widget shows.
    std::vector<std::string> items_;
};

class CheckListBinding : public ListBinding {
public:
    CheckListBinding(CheckListBox& c, QWidget* parent, FormWindow& w)
        : ListBinding(c, parent, w), checks_(c) {
        connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
            int row = list_->row(item);
            const bool on = item->checkState() == Qt::Checked;
            if (row >= 0 && std::size_t(row) < shown_.size()) {
                shown_[std::size_t(row)] = on;
            }
            checks_.SetChecked(row, on);
            checks_.ItemIndex = row;
            Fire(checks_.OnClickCheck);
        });
    }

protected:
    void ShowMarks(int firstNew) override {
        const int count = list_->count();
        shown_.resize(std::size_t(count));
        // New items become checkable; the marks of the others are set only
        // where they differ from what the widget shows.
        for (int i = 0; i < count; ++i) {
            const bool want = checks_.IsChecked(i);
            if (i < firstNew && shown_[std::size_t(i)] == want) {
                continue;
            }
            QListWidgetItem* item = list_->item(i);
            if (i >= firstNew) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            }
            item->setCheckState(want ? Qt::Checked : Qt::Unchecked);
            shown_[std::size_t(i)] = want;
        }
    }

private:
    CheckListBox& checks_;
    // The marks the widget shows.
    std::vector<bool> shown_;
};

class RadioGroupBinding : public ControlBinding {
public:
    RadioGroupBinding(RadioGroup& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QGroupBox(parent), w), model_(c),
          box_(static_cast<QGroupBox*>(widget_)), group_(new QButtonGroup(this)),
          layout_(new QGridLayout(box_)) {
        layout_->setContentsMargins(8, 4, 8, 4);
        layout_->setSpacing(2);
        connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
            model_.ItemIndex = id;
            Fire(model_.OnClick);
        });
    }

protected:
    void PullKind() override {
        if (box_->title() != ToQt(model_.Caption)) {
            box_->setTitle(ToQt(model_.Caption));
        }
        int columns = std::max(1, model_.Columns);
        if (items_ != model_.Items || columns_ != columns) {
            for (QAbstractButton* b : group_->buttons()) {
                group_->removeButton(b);
                delete b;
            }
            int n = int(model_.Items.size());
            int rows = (n + columns - 1) / columns;
            for (int i = 0; i < n; ++i) {
                auto* b = new QRadioButton(ToQt(model_.Items[std::size_t(i)]), box_);
                group_->addButton(b, i);
                layout_->addWidget(b, i % std::max(rows, 1), i / std::max(rows, 1));
            }
            items_ = model_.Items;
            columns_ = columns;
        }
        QAbstractButton* want = group_->button(model_.ItemIndex);
        if (group_->checkedButton() != want) {
            group_->setExclusive(false);
            for (QAbstractButton* b : group_->buttons()) {
                b->setChecked(b == want);
            }
            group_->setExclusive(true);
        }
    }

private:
    RadioGroup& model_;
    QGroupBox* box_;
    QButtonGroup* group_;
    QGridLayout* layout_;
    std::vector<std::string> items_;
    int columns_ = 0;
};

// The cell editor of a grid: it starts from the text OnGetEditText gives
// and reports every keystroke through OnSetEditText.
class GridCellDelegate : public QStyledItemDelegate {
public:
    GridCellDelegate(StringGrid& model, std::function<void()> afterEvent, QObject* parent)
        : QStyledItemDelegate(parent), model_(model), afterEvent_(std::move(afterEvent)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            int col = index.column(), row = index.row();
            connect(line, &QLineEdit::textEdited, line, [this, col, row](const QString& text) {
                // The cell takes the text when the editor closes (setData).
                if (model_.OnSetEditText) {
                    model_.OnSetEditText(col, row, FromQt(text));
                }
                afterEvent_();
            });
        }
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Filled once when it opens: a later change of the cells leaves the
        // text being typed alone.
        if (editor->property(kFilled).toBool()) {
            return;
        }
        editor->setProperty(kFilled, true);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line == nullptr || !model_.OnGetEditText) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        std::string text = model_.Cell(index.column(), index.row());
        model_.OnGetEditText(index.column(), index.row(), text);
        line->setText(ToQt(text));
    }

private:
    static constexpr const char* kFilled = "vanzoFilled";
    StringGrid& model_;
    std::function<void()> afterEvent_;
};

// A table that tells the model of a new current cell before it opens the
// cell's editor: the editor takes the focus, and the window catching up on
// that must already see the new cell.
class GridView : public QTableView {
public:
    using QTableView::QTableView;
    std::function<void(const QModelIndex&)> beforeCurrentChanged;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (beforeCurrentChanged) {
            beforeCurrentChanged(current);
        }
        QTableView::currentChanged(current, previous);
    }
};

class GridBinding : public ControlBinding {
public:
    GridBinding(StringGrid& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new GridView(parent), w), model_(c),
          table_(static_cast<GridView*>(widget_)), cells_(new GridModel(c, table_)) {
        table_->horizontalHeader()->hide();
        table_->verticalHeader()->hide();
        table_->setModel(cells_);
        table_->setItemDelegate(new GridCellDelegate(
            c, [&w] { w.AfterEvent(); }, table_));
        table_->setWordWrap(false);
        cells_->OnCellEdited = [this](int, int) { Fire(model_.OnChange); };
        table_->beforeCurrentChanged = [this](const QModelIndex& now) {
            if (pulling_) {
                return; // the model's own choice
            }
            model_.Col = now.column();
            model_.Row = now.row();
            Fire(model_.OnClick);
        };
    }

    ~GridBinding() override {
        table_->beforeCurrentChanged = nullptr;
        cells_->Detach();
    }

protected:
    void PullKind() override {
        QScopedValueRollback<bool> pulling(pulling_, true);
        cells_->SetFixedBrush(table_->palette().button());
        cells_->Sync();
        const int cols = model_.ColCount();
        SetDefaultSize(table_->horizontalHeader(), model_.DefaultColWidth, defaultColWidth_);
        for (int c = 0; c < cols; ++c) {
            if (table_->columnWidth(c) != model_.ColWidth(c)) {
                table_->setColumnWidth(c, model_.ColWidth(c));
            }
        }
        SetDefaultSize(table_->verticalHeader(), model_.DefaultRowHeight, defaultRowHeight_);
        // A cell the model chooses opens no editor; the user's choice does.
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const QModelIndex current = table_->currentIndex();
        if (current.row() != model_.Row || current.column() != model_.Col) {
            table_->selectionModel()->setCurrentIndex(cells_->index(model_.Row, model_.Col),
                                                      QItemSelectionModel::ClearAndSelect);
        }
        table_->setEditTriggers(model_.Editing ? QAbstractItemView::AllEditTriggers
                                               : QAbstractItemView::NoEditTriggers);
    }

private:
    // Setting a default section size walks every section, even when the size
    // stays: it is set only when the model's size or the header's minimum
    // (which bounds it, and follows the font) is new.
    static void SetDefaultSize(QHeaderView* header, int size, std::pair<int, int>& last) {
        const std::pair<int, int> now{size, header->minimumSectionSize()};
        if (last != now) {
            header->setDefaultSectionSize(size);
            last = now;
        }
    }

    StringGrid& model_;
    GridView* table_;
    GridModel* cells_;
    bool pulling_ = false;
    std::pair<int, int> defaultColWidth_{-1, -1}, defaultRowHeight_{-1, -1};
};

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
        tree_->viewport()->installEventFilter(this);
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
            Qt::MouseButton b = static_cast<QMouseEvent*>(event)->button();
            MouseButton button = b == Qt::RightButton    ? MouseButton::Right
                                 : b == Qt::MiddleButton ? MouseButton::Middle
                                                         : MouseButton::Left;
            model_.OnMouseDown(button);
            window_.AfterEvent();
            return button == MouseButton::Right;
        }
        return ControlBinding::eventFilter(watched, event);
    }

    void PullKind() override {
        if (items_ != model_.Items) {
            Rebuild();
            items_ = model_.Items;
        }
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
        for (QTreeWidgetItem* item : expanded) {
            item->setExpanded(true);
        }
    }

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

class MemoBinding : public ControlBinding {
public:
    MemoBinding(Memo& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QPlainTextEdit(parent), w), model_(c),
          edit_(static_cast<QPlainTextEdit*>(widget_)) {
        // The document tells which stretch of text an edit replaced: only
        // the lines it touched are read back into the model.
        connect(edit_->document(), &QTextDocument::contentsChange, this,
                [this](int position, int, int added) {
                    if (!pulling_) {
                        TakeEdit(position, added);
                    }
                });
        connect(edit_, &QPlainTextEdit::textChanged, this, [this] { Fire(model_.OnChange); });
    }

protected:
    void PullKind() override {
        if (lines_ != model_.Lines) {
            QScopedValueRollback<bool> pulling(pulling_, true);
            if (inStep_) {
                ShowLines();
            } else {
                edit_->setPlainText(ToQt(model_.JoinedText()));
            }
            lines_ = model_.Lines;
            CheckStep();
        }
        edit_->setReadOnly(model_.ReadOnly);
        edit_->setLineWrapMode(model_.WordWrap ? QPlainTextEdit::WidgetWidth
                                               : QPlainTextEdit::NoWrap);
        bool h =
            model_.ScrollBars == ScrollBars::Horizontal || model_.ScrollBars == ScrollBars::Both;
        bool v = model_.ScrollBars == ScrollBars::Vertical || model_.ScrollBars == ScrollBars::Both;
        edit_->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        edit_->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    }

private:
    // The document's blocks are the lines; an empty document is one empty
    // block, shown for no lines as for one empty line.
    void ShowLines() {
        const std::vector<std::string>& want = model_.Lines;
        const std::size_t oldCount = lines_.size();
        const std::size_t newCount = want.size();
        // Lines added at the end (the usual way a report grows) are
        // appended, which keeps the rest of the text and its scrolling.
        // A document holding one empty line takes an appended line as
        // its first, so that case goes the general way below.
        const bool onlyEmpty = oldCount == 1 && lines_[0].empty();
        if (oldCount > 0 && !onlyEmpty && oldCount < newCount &&
            std::equal(lines_.begin(), lines_.end(), want.begin())) {
            for (std::size_t i = oldCount; i < newCount; ++i) {
                edit_->appendPlainText(ToQt(want[i]));
            }
            return;
        }
        if (oldCount == 0 || newCount == 0) {
            edit_->setPlainText(ToQt(model_.JoinedText()));
            return;
        }
        // Otherwise only the block of lines between the common beginning and
        // the common end is replaced.
        std::size_t head = 0;
        while (head < oldCount && head < newCount && lines_[head] == want[head]) {
            ++head;
        }
        std::size_t tail = 0;
        while (tail < oldCount - head && tail < newCount - head &&
               lines_[oldCount - 1 - tail] == want[newCount - 1 - tail]) {
            ++tail;
        }
        const std::size_t oldEnd = oldCount - tail; // lines [head, oldEnd) go
        const std::size_t newEnd = newCount - tail; // lines [head, newEnd) come
        QString text;
        for (std::size_t i = head; i < newEnd; ++i) {
            if (i > head) {
                text += QChar('\n');
            }
            text += ToQt(want[i]);
        }
        QTextDocument* doc = edit_->document();
        QTextCursor cursor(doc);
        if (oldEnd > head) {
            // Replaced lines: their text from the start of the first to the
            // end of the last.
            cursor.setPosition(doc->findBlockByNumber(int(head)).position());
            QTextBlock last = doc->findBlockByNumber(int(oldEnd - 1));
            cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
            if (newEnd == head) {
                // Removed only: with the line break after them, or before
                // them at the end of the text.
                if (oldEnd < oldCount) {
                    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                } else {
                    const int end = cursor.position();
                    cursor.setPosition(doc->findBlockByNumber(int(head)).position() - 1);
                    cursor.setPosition(end, QTextCursor::KeepAnchor);
                }
                cursor.removeSelectedText();
                return;
            }
            cursor.insertText(text);
        } else if (head < oldCount) {
            // Inserted before line head.
            cursor.setPosition(doc->findBlockByNumber(int(head)).position());
            cursor.insertText(text + QChar('\n'));
        } else {
            // Inserted after the last line.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QChar('\n') + text);
        }
    }

    // The text of a block as a line of the model: as the whole text reads it
    // (a no-break space as a blank), without a carriage return at the end.
    static std::string LineOf(const QTextBlock& block) {
        QString text = block.text();
        text.replace(QChar::Nbsp, QChar(' '));
        std::string line = FromQt(text);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        return line;
    }

    // The user changed the text from position on, added characters long:
    // the lines of the blocks from the one holding position to the one
    // holding its end replace as many lines as the document lost or gained
    // besides them.
    void TakeEdit(int position, int added) {
        QTextDocument* doc = edit_->document();
        const int blocks = doc->blockCount();
        const int shownCount = std::max<int>(int(lines_.size()), 1); // no lines: one empty block
        const int end = std::min(position + added, doc->characterCount() - 1);
        const QTextBlock first = doc->findBlock(std::max(position, 0));
        const QTextBlock last = doc->findBlock(std::max(end, 0));
        const int from = first.blockNumber();
        const int to = last.blockNumber(); // the new lines are [from, to]
        const int oldTo = to - (blocks - shownCount);
        std::vector<std::string> taken;
        bool whole = !first.isValid() || !last.isValid() || oldTo < from - 1 || oldTo >= shownCount;
        for (QTextBlock b = first; !whole && b.isValid() && b.blockNumber() <= to; b = b.next()) {
            // A line break inside a block makes a line of its own in the text.
            whole = b.text().contains(QChar::LineSeparator);
            taken.push_back(LineOf(b));
        }
        if (whole || !inStep_) {
            model_.SetJoinedText(FromQt(edit_->toPlainText()));
            lines_ = model_.Lines;
            CheckStep();
            return;
        }
        // The model's lines are those the widget showed (each change of them
        // is pulled before the user can edit); set anew should they not be.
        const bool inStep = model_.Lines.size() == lines_.size();
        Splice(lines_, from, oldTo + 1, taken);
        if (inStep) {
            Splice(model_.Lines, from, oldTo + 1, taken);
        } else {
            model_.Lines = lines_;
        }
    }

    // Whether the blocks of the document are the lines one by one: not when
    // a line holds a line break of its own.
    void CheckStep() {
        inStep_ =
            std::max<std::size_t>(lines_.size(), 1) == std::size_t(edit_->document()->blockCount());
    }

    // Lines [from, to) of what the widget showed replaced by taken.
    static void Splice(std::vector<std::string>& lines, int from, int to,
                       const std::vector<std::string>& taken) {
        if (lines.empty()) {
            lines.emplace_back();
        }
        lines.erase(lines.begin() + from, lines.begin() + to);
        lines.insert(lines.begin() + from, taken.begin(), taken.end());
        if (lines.size() == 1 && lines[0].empty()) {
            lines.clear(); // an empty text has no lines
        }
    }

    Memo& model_;
    QPlainTextEdit* edit_;
    // The lines the widget shows.
    std::vector<std::string> lines_;
    bool pulling_ = false;
    bool inStep_ = true;
};

// Panels and labels are labels: a panel has a raised frame and centres its
// caption.
class LabelBinding : public ControlBinding {
public:
    LabelBinding(Control& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QLabel(parent), w), label_(static_cast<QLabel*>(widget_)) {
        if (c.Kind() == ControlKind::Panel) {
            label_->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label_->setAlignment(Qt::AlignCenter);
        } else {
            label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }

protected:
    void PullKind() override {
        if (label_->text() != ToQt(control_.Caption)) {
            label_->setText(ToQt(control_.Caption));
        }
        if (auto* l = dynamic_cast<Label*>(&control_)) {
            label_->setWordWrap(l->WordWrap);
        }
    }

private:
    QLabel* label_;
};

class GroupBoxBinding : public ControlBinding {
public:
    GroupBoxBinding(GroupBox& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QGroupBox(parent), w), box_(static_cast<QGroupBox*>(widget_)) {}

protected:
    void PullKind() override {
        if (box_->title() != ToQt(control_.Caption)) {
            box_->setTitle(ToQt(control_.Caption));
        }
    }

private:
    QGroupBox* box_;
};

class ButtonBinding : public ControlBinding {
public:
    ButtonBinding(Button& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QPushButton(parent), w),
          button_(static_cast<QPushButton*>(widget_)) {
        connect(button_, &QPushButton::clicked, this, [this] { Fire(control_.OnClick); });
    }

protected:
    void PullKind() override {
        if (button_->text() != ToQt(control_.Caption)) {
            button_->setText(ToQt(control_.Caption));
        }
    }

private:
    QPushButton* button_;
};

class ScrollBarBinding : public ControlBinding {
public:
    ScrollBarBinding(ScrollBar& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QScrollBar(parent), w), model_(c),
          bar_(static_cast<QScrollBar*>(widget_)) {
        connect(bar_, &QScrollBar::valueChanged, this, [this](int value) {
            model_.Position = value;
            Fire(model_.OnChange);
        });
    }

protected:
    void PullKind() override {
        bar_->setOrientation(model_.Orientation == ScrollBarKind::Horizontal ? Qt::Horizontal
                                                                             : Qt::Vertical);
        bar_->setRange(model_.Min, model_.Max);
        bar_->setSingleStep(model_.SmallChange);
        bar_->setPageStep(model_.LargeChange);
        if (bar_->value() != model_.Position) {
            bar_->setValue(model_.Position);
        }
    }

private:
    ScrollBar& model_;
    QScrollBar* bar_;
};

class ImageBinding : public ControlBinding {
public:
    ImageBinding(Image& c, QWidget* parent, FormWindow& w)
        : ControlBinding(c, new QLabel(parent), w), model_(c),
          label_(static_cast<QLabel*>(widget_)) {}

protected:
    void PullKind() override {
        label_->setScaledContents(model_.Stretch);
        auto shown =
            std::make_tuple(model_.PictureWidth, model_.PictureHeight, model_.PictureRevision);
        if (shown == shown_) {
            return;
        }
        shown_ = shown;
        int w = model_.PictureWidth, h = model_.PictureHeight;
        if (w <= 0 || h <= 0 || model_.Pixels.size() < std::size_t(w) * std::size_t(h)) {
            label_->clear();
            return;
        }
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                Color c = model_.Pixels[std::size_t(y) * std::size_t(w) + std::size_t(x)];
                line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
            }
        }
        label_->setPixmap(QPixmap::fromImage(image));
    }

private:
    Image& model_;
    QLabel* label_;
    std::tuple<int, int, std::uint64_t> shown_{-1, -1, 0};
};

} // namespace

// ---------------------------------------------------------------------------

struct ControlBinding::Common {
    int left, top, width, height;
    bool visible, enabled;
    std::string tooltip;
    Color color;
    FontSpec font;
    bool operator==(const Common&) const = default;
};

ControlBinding::ControlBinding(Control& control, QWidget* widget, FormWindow& window)
    : control_(control), widget_(widget), window_(window) {
    widget_->setObjectName(ToQt(control.Name()));
    widget_->installEventFilter(this);
}

ControlBinding::~ControlBinding() = default;

void ControlBinding::Pull() {
    QSignalBlocker block(widget_);
    PullCommon();
    PullKind();
}

void ControlBinding::PullCommon() {
    Common now{control_.Left,
               control_.Top,
               control_.Width,
               control_.Height,
               control_.Visible,
               control_.Enabled,
               control_.ShowHint ? control_.Hint : std::string(),
               control_.Color,
               control_.Font};
    if (last_ && *last_ == now) {
        return;
    }
    widget_->setGeometry(now.left, now.top, now.width, now.height);
    widget_->setVisible(now.visible);
    widget_->setEnabled(now.enabled);
    widget_->setToolTip(ToQt(now.tooltip));
    QFont font =
        widget_->parentWidget() != nullptr ? widget_->parentWidget()->font() : widget_->font();
    if (!now.font.name.empty()) {
        font.setFamily(ToQt(now.font.name));
    }
    if (now.font.size > 0) {
        font.setPointSize(now.font.size);
    }
    font.setBold(now.font.style.bold);
    font.setItalic(now.font.style.italic);
    font.setUnderline(now.font.style.underline);
    font.setStrikeOut(now.font.style.strikeout);
    widget_->setFont(font);
    QPalette pal = widget_->palette();
    QColor text = ToQColor(now.font.color);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    if (now.color != ColorDefault) {
        QColor back = ToQColor(now.color);
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        widget_->setAutoFillBackground(true);
    }
    widget_->setPalette(pal);
    last_ = std::make_unique<Common>(std::move(now));
}

void ControlBinding::Fire(const std::function<void()>& slot) {
    if (slot) {
        slot();
    }
    window_.AfterEvent();
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        Fire(control_.OnDblClick);
        break;
    case QEvent::MouseButtonRelease:
        // Controls without a click signal of their own.
        if (control_.Kind() == ControlKind::Panel || control_.Kind() == ControlKind::Label ||
            control_.Kind() == ControlKind::Image || control_.Kind() == ControlKind::GroupBox) {
            Fire(control_.OnClick);
        }
        // An edit that asks its value in a dialog when clicked.
        if ((control_.Kind() == ControlKind::Edit || control_.Kind() == ControlKind::MaskEdit) &&
            control_.OnClick) {
            Fire(control_.OnClick);
        }
        break;
    case QEvent::FocusIn:
        Fire(control_.OnEnter);
        break;
    case QEvent::FocusOut:
        Fire(control_.OnExit);
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        QString text = key->text();
        if (!control_.OnKeyPress || text.size() != 1 || text[0].unicode() > 127) {
            break;
        }
        char original = static_cast<char>(text[0].unicode());
        char k = original;
        control_.OnKeyPress(k);
        window_.AfterEvent();
        if (k == '\0') {
            return true; // swallowed
        }
        if (k != original) {
            QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString(QChar(k)));
            auto slot = std::exchange(control_.OnKeyPress, nullptr);
            QCoreApplication::sendEvent(watched, &replaced);
            control_.OnKeyPress = std::move(slot);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

std::unique_ptr<ControlBinding> MakeBinding(Control& control, QWidget* parent, FormWindow& window) {
    switch (control.Kind()) {
    case ControlKind::CheckBox:
        return std::make_unique<CheckBoxBinding>(static_cast<CheckBox&>(control), parent, window);
    case ControlKind::Edit:
    case ControlKind::MaskEdit:
        return std::make_unique<EditBinding>(static_cast<Edit&>(control), parent, window);
    case ControlKind::RadioGroup:
        return std::make_unique<RadioGroupBinding>(static_cast<RadioGroup&>(control), parent,
                                                   window);
    case ControlKind::ComboBox:
        return std::make_unique<ComboBinding>(static_cast<ComboBox&>(control), parent, window);
    case ControlKind::ListBox:
        return std::make_unique<ListBinding>(static_cast<ListBox&>(control), parent, window);
    case ControlKind::CheckListBox:
        return std::make_unique<CheckListBinding>(static_cast<CheckListBox&>(control), parent,
                                                  window);
    case ControlKind::StringGrid:
        return std::make_unique<GridBinding>(static_cast<StringGrid&>(control), parent, window);
    case ControlKind::TreeView:
        return std::make_unique<TreeBinding>(static_cast<TreeView&>(control), parent, window);
    case ControlKind::Memo:
        return std::make_unique<MemoBinding>(static_cast<Memo&>(control), parent, window);
    case ControlKind::Panel:
    case ControlKind::Label:
        return std::make_unique<LabelBinding>(control, parent, window);
    case ControlKind::GroupBox:
        return std::make_unique<GroupBoxBinding>(static_cast<GroupBox&>(control), parent, window);
    case ControlKind::Button:
        return std::make_unique<ButtonBinding>(static_cast<Button&>(control), parent, window);
    case ControlKind::ScrollBar:
        return std::make_unique<ScrollBarBinding>(static_cast<ScrollBar&>(control), parent, window);
    case ControlKind::Image:
        return std::make_unique<ImageBinding>(static_cast<Image&>(control), parent, window);
    }
    return nullptr;
}

} // namespace vanzo
