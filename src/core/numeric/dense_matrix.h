// A dense matrix of doubles kept column by column: the plain type in which
// the layouts hand matrices to the units that do their linear algebra, so
// that only those units parse the matrix library.
#pragma once

#include "platform/huge_pages.h"

#include <cstddef>
#include <vector>

namespace vanzo {

// For a computation's working arrays: from a quarter of a huge page on, the
// block is made whole huge pages. A fresh small page costs a page fault at
// its first write, which in a virtual machine can cost far more than
// writing the page; a huge page costs one fault for 512 of them.
template <class T> struct WorkAllocator {
    using value_type = T;
    static constexpr std::size_t Least = std::size_t{256} << 10;
    static constexpr std::size_t Huge = std::size_t{2} << 20;
    WorkAllocator() = default;
    template <class U> WorkAllocator(const WorkAllocator<U>&) {}
    static std::size_t Bytes(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        return bytes >= Least && bytes < Huge ? Huge : bytes;
    }
    T* allocate(std::size_t n) { return static_cast<T*>(AcquireHugePages(Bytes(n))); }
    void deallocate(T* p, std::size_t n) { ReleaseHugePages(p, Bytes(n)); }
    template <class U> bool operator==(const WorkAllocator<U>&) const { return true; }
};

template <class T> using WorkVector = std::vector<T, WorkAllocator<T>>;

struct DenseMatrix {
    std::size_t rows = 0, cols = 0;
    // Column j is data[j * rows .. (j + 1) * rows).
    WorkVector<double> data;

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
