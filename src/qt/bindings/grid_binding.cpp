#include "qt/bindings/bindings.h"

#include "platform/ui/controls.h"
#include "qt/form_window.h"
#include "qt/grid_model.h"
#include "qt/qt_text.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <utility>

namespace vanzo {

namespace {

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
        // Rows are as high as the model says, also below the height the
        // header would keep for its font.
        if (model_.DefaultRowHeight > 0 &&
            table_->verticalHeader()->minimumSectionSize() > model_.DefaultRowHeight) {
            table_->verticalHeader()->setMinimumSectionSize(model_.DefaultRowHeight);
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

} // namespace

std::unique_ptr<ControlBinding> MakeGridBinding(StringGrid& control, QWidget* parent,
                                                FormWindow& window) {
    return std::make_unique<GridBinding>(control, parent, window);
}

} // namespace vanzo
