// Arrays with one entry for each vertex, indexed by the vertex numbers 1..n.
// Entry 0 is there and unused, as in the objects' value arrays (clu1::p,
// vec::p), so an array moves into an object as it is.
#pragma once

#include "core/base/edition.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace vanzo {

// The position of vertex v in an array laid out as the objects' arrays.
constexpr std::size_t VertexSlot(vint v) {
    return static_cast<std::size_t>(v);
}

template <class T> class VertexArray {
public:
    using reference = typename std::vector<T>::reference;
    using const_reference = typename std::vector<T>::const_reference;

    VertexArray() = default;
    // Vertices 1..n, each with value.
    explicit VertexArray(vint n, const T& value = T()) : values_(VertexSlot(n) + 1, value) {}

    reference operator[](vint v) { return values_[VertexSlot(v)]; }
    const_reference operator[](vint v) const { return values_[VertexSlot(v)]; }

    // The number of vertices n (0 when empty).
    vint Count() const { return values_.empty() ? 0 : static_cast<vint>(values_.size() - 1); }
    void Assign(vint n, const T& value = T()) { values_.assign(VertexSlot(n) + 1, value); }

    // The plain array, entry 0 first.
    std::vector<T>& Values() { return values_; }
    const std::vector<T>& Values() const { return values_; }
    // The plain array given away, for an object's payload.
    std::vector<T> Release() && { return std::move(values_); }

private:
    std::vector<T> values_;
};

} // namespace vanzo
