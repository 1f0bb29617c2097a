// The cells of a StringGrid as a Qt table model. Cells are read from the
// grid when the view asks for them, so a grid of millions of cells costs the
// view only the rows it shows.
#pragma once

#include <QAbstractTableModel>
#include <QBrush>

#include <cstdint>

#include <functional>
#include <string>

namespace vanzo {

class StringGrid;

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(StringGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Brings the table to the grid: a new size or new fixed rows/columns
    // reset the table, changed cells are reported as one changed range.
    // Costs no walk over the cells.
    void Sync();
    // Lets go of the grid: the table may outlive it (an editor still open
    // hands its text over when the widgets go).
    void Detach();
    void SetFixedBrush(const QBrush& brush) { fixedBrush_ = brush; }
    // Runs after the user's text has gone into a cell.
    std::function<void(int col, int row)> OnCellEdited;

private:
    bool IsFixed(int col, int row) const;

    StringGrid* grid_; // null once detached
    // What the table shows, as of the last Sync.
    int cols_ = 0, rows_ = 0, fixedCols_ = 0, fixedRows_ = 0;
    std::uint64_t revision_ = 0;
    QBrush fixedBrush_;
};

// A cell's text as shown: a text padded with blanks in front is a
// right-aligned number, shown without the blanks so that a narrow column
// loses the blanks, not the digits.
struct ShownCell {
    std::string text;
    bool rightAligned = false;
};
ShownCell ShowCell(const std::string& text);

} // namespace vanzo
