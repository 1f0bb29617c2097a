/*
 * Feeds the cells of a string grid to a Qt view and writes the user's edits back. The size, the
 * fixed counts and the revision are copies that Sync takes, while cell texts are read from the
 * grid on each request. Sync compares those copies with the grid to decide what to tell the view.
 * After Detach, reads give empty values and edits are refused, though the last known size stays.
 */
#include "qt/grid_model.h"

#include "platform/ui/controls.h"
#include "qt/qt_text.h"

namespace vanzo {

ShownCell ShowCell(const std::string& text) {
    // "  42" gives lead 2 and comes back as "42", right-aligned. An empty or all-blank text gives
    // npos and is returned unchanged, left-aligned.
    std::size_t lead = text.find_first_not_of(' ');
    if (lead != 0 && lead != std::string::npos) {
        return {text.substr(lead), true};
    }
    return {text, false};
}

GridModel::GridModel(StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid) {}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

bool GridModel::IsFixed(int col, int row) const {
    return col < fixedCols_ || row < fixedRows_;
}

void GridModel::Detach() {
    // The callback goes with the grid, so an editor that commits late reaches neither.
    grid_ = nullptr;
    OnCellEdited = nullptr;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || grid_ == nullptr) {
        return {};
    }
    const int col = index.column(), row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return ToQt(ShowCell(grid_->Cell(col, row)).text);
    case Qt::TextAlignmentRole: {
        const bool right = ShowCell(grid_->Cell(col, row)).rightAligned;
        return int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
        return IsFixed(col, row) ? QVariant(fixedBrush_) : QVariant();
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || grid_ == nullptr) {
        return false;
    }
    const int col = index.column(), row = index.row();
    std::string text = FromQt(value.toString());
    if (text == grid_->Cell(col, row)) {
        // An unchanged text counts as accepted, but writes nothing and does not run OnCellEdited.
        return true;
    }
    // The table already knows this change; one made elsewhere since the
    // last Sync is still for Sync to report.
    const bool inStep = revision_ == grid_->CellRevision();
    grid_->SetCell(col, row, std::move(text));
    // If both stood at 7 before the write, the table adopts the number SetCell left. If the grid
    // was already at 9, the 7 stays and the next Sync still sees a difference.
    if (inStep) {
        revision_ = grid_->CellRevision();
    }
    emit dataChanged(index, index);
    if (OnCellEdited) {
        OnCellEdited(col, row);
    }
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    if (IsFixed(index.column(), index.row())) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void GridModel::Sync() {
    if (grid_ == nullptr) {
        return;
    }
    const int cols = grid_->ColCount(), rows = grid_->RowCount();
    // The sizes change between the begin and end calls, as Qt requires of a reset. The view then
    // reads everything anew, so no dataChanged is needed.
    if (cols != cols_ || rows != rows_) {
        beginResetModel();
        cols_ = cols;
        rows_ = rows;
        fixedCols_ = grid_->FixedCols;
        fixedRows_ = grid_->FixedRows;
        revision_ = grid_->CellRevision();
        endResetModel();
        return;
    }
    const bool fixedChanged = fixedCols_ != grid_->FixedCols || fixedRows_ != grid_->FixedRows;
    if (!fixedChanged && revision_ == grid_->CellRevision()) {
        return;
    }
    // New fixed counts at the same size alter only flags and background, so they go out as changed
    // cells.
    fixedCols_ = grid_->FixedCols;
    fixedRows_ = grid_->FixedRows;
    revision_ = grid_->CellRevision();
    // An empty table has no corner cells to name in a range.
    if (rows_ > 0 && cols_ > 0) {
        // The view repaints only what it shows of the range.
        emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
    }
}

} // namespace vanzo
