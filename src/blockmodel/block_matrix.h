// The 0/1 matrix a blockmodeling run fits: one byte per cell. One-mode:
// n x n over the vertices. Two-mode: rows are the first-mode vertices 1..nr,
// columns the second-mode vertices, numbered 1..nc (vertex nr + c).
#pragma once

#include "core/model/network.h"

#include <cstdint>
#include <vector>

namespace vanzo {

struct BlockMatrix {
    BlockMatrix() = default;
    BlockMatrix(vint rowCount, vint colCount)
        : rows(rowCount), cols(colCount),
          cells(static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(colCount), 0) {}
    // Cells 1..rows x 1..cols.
    std::uint8_t At(vint i, vint j) const { return cells[Index(i, j)]; }
    void Set(vint i, vint j) { cells[Index(i, j)] = 1; }
    std::size_t Index(vint i, vint j) const {
        return static_cast<std::size_t>(i - 1) * static_cast<std::size_t>(cols) +
               static_cast<std::size_t>(j - 1);
    }

    vint rows = 0, cols = 0;
    std::vector<std::uint8_t> cells;
};

// The cells a line whose value is not 0 sets (a value that is not a number
// counts as not 0): an edge both (i, j) and (j, i), an arc (from, to).
BlockMatrix BuildBlockMatrix1M(const net1& net);
// A line whose value is not 0 sets (row i, column j - nr), i being its
// smaller and j its larger end, whatever its direction. A line within one
// mode sets nothing.
BlockMatrix BuildBlockMatrix2M(const net1& net);

} // namespace vanzo
