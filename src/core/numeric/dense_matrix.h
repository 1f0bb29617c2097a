// A dense matrix of doubles kept column by column: the plain type in which
// the layouts hand matrices to the units that do their linear algebra, so
// that only those units parse the matrix library.
#pragma once

#include "platform/huge_pages.h"

#include <cstddef>
#include <vector>

namespace vanzo {

struct DenseMatrix {
    std::size_t rows = 0, cols = 0;
    // Column j is data[j * rows .. (j + 1) * rows); large matrices lie in
    // huge pages (a fresh small page costs a page fault at its first write).
    std::vector<double, HugePageAllocator<double>> data;

    DenseMatrix() = default;
    DenseMatrix(std::size_t r, std::size_t c, double fill = 0)
        : rows(r), cols(c), data(r * c, fill) {}

    double& operator()(std::size_t i, std::size_t j) { return data[j * rows + i]; }
    double operator()(std::size_t i, std::size_t j) const { return data[j * rows + i]; }
    double* Col(std::size_t j) { return data.data() + j * rows; }
    const double* Col(std::size_t j) const { return data.data() + j * rows; }
    // r x c, what it held kept when the size stays.
    void Resize(std::size_t r, std::size_t c) {
        if (r != rows || c != cols) {
            rows = r;
            cols = c;
            data.assign(r * c, 0);
        }
    }
};

} // namespace vanzo
