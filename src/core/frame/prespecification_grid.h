// The prespecification grid of the signed-network page: the block kinds the
// user prescribes for prespecified balance partitioning. Row 0 and column 0
// are the headings; the cell in row i and column j (both from 1) holds the
// kind of the block of (row) cluster i and (column) cluster j: "P" positive,
// "N" negative, "0" null, anything else (normally empty) not prescribed.
// The grid lives as long as the run; the settings file does not keep it.
#pragma once

#include <string>
#include <vector>

namespace vanzo {

class PrespecificationGrid {
public:
    static constexpr int MaxSize = 100; // rows and columns, headings included

    int RowCount() const { return rows_; }
    int ColCount() const { return cols_; }
    // Cells that stay inside keep their text; those outside are kept for a
    // later enlargement. Sizes are held in 2..MaxSize.
    void Resize(int cols, int rows);

    // Outside the grid: an empty text (reading) or ignored (writing).
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);

    // The kind of block (i, j): 'P', 'N', '0', or ' ' when the cell
    // prescribes none or lies outside the grid.
    char Kind(int row, int col) const;

    // Every cell of rows 1..last and columns 1..last := text.
    void Fill(const std::string& text);

private:
    int rows_ = MaxSize;
    int cols_ = MaxSize;
    std::vector<std::string> cells_ =
        std::vector<std::string>(static_cast<std::size_t>(MaxSize * MaxSize));
};

} // namespace vanzo
