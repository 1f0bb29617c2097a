/*
 * Keeps the grid in one fixed block of MaxSize by MaxSize cells; resizing moves only the visible
 * bounds, which reading and writing check.
 */
#include "core/frame/prespecification_grid.h"

#include <algorithm>

namespace vanzo {

namespace {

std::size_t At(int col, int row) {
    // The stride is MaxSize, not the current width, so cells keep their place when resized: column
    // 3, row 2 is always 203.
    return static_cast<std::size_t>(row * PrespecificationGrid::MaxSize + col);
}

const std::string& Empty() {
    // Static, so the reference handed out by Cell stays valid.
    static const std::string empty;
    return empty;
}

} // namespace

void PrespecificationGrid::Resize(int cols, int rows) {
    cols_ = std::clamp(cols, 2, MaxSize);
    rows_ = std::clamp(rows, 2, MaxSize);
}

const std::string& PrespecificationGrid::Cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return Empty();
    return cells_[At(col, row)];
}

void PrespecificationGrid::SetCell(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return;
    cells_[At(col, row)] = std::move(text);
}

char PrespecificationGrid::Kind(int row, int col) const {
    if (row < 1 || col < 1)
        return ' ';
    // Cell takes the column first, the reverse of this method.
    const std::string& c = Cell(col, row);
    return c == "P" || c == "N" || c == "0" ? c[0] : ' ';
}

void PrespecificationGrid::Fill(const std::string& text) {
    for (int row = 1; row < rows_; ++row)
        for (int col = 1; col < cols_; ++col)
            cells_[At(col, row)] = text;
}

} // namespace vanzo
