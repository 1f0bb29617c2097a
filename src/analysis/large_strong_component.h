// One large strong component found before the depth-first search: sweeps
// forward and back over the neighbour lists in storage order read many
// places at once, which the processor overlaps, where the depth-first
// search is a chain of reads each waiting for the one before. The search
// then only has the rest to walk.
#pragma once

#include "analysis/adjacency.h"
#include "core/base/vertex_array.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vanzo {

// One bit for each of the vertices 0..n: small enough to stay in the caches
// where a table of numbers would not.
class VertexBits {
public:
    explicit VertexBits(vint n) : words_(VertexSlot(n) / 64 + 1, 0) {}
    bool Has(vint v) const { return (words_[VertexSlot(v) >> 6] >> (VertexSlot(v) & 63) & 1) != 0; }
    void Add(vint v) { words_[VertexSlot(v) >> 6] |= std::uint64_t{1} << (VertexSlot(v) & 63); }
    std::vector<std::uint64_t>& Words() { return words_; }
    const std::vector<std::uint64_t>& Words() const { return words_; }

private:
    std::vector<std::uint64_t> words_;
};

// f(v) for every vertex of bits, in increasing order.
template <class F> void ForEachVertexIn(const VertexBits& bits, F f) {
    const std::vector<std::uint64_t>& words = bits.Words();
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::uint64_t w = words[i]; w != 0; w &= w - 1)
            f(static_cast<vint>(i * 64 + static_cast<std::size_t>(__builtin_ctzll(w))));
}

// The strong component of the vertex with the most lines leaving it (the
// first such), over the lines of out (each vertex's lines leaving it):
// adds its vertices to members and returns their number. Returns 0 and
// adds nothing when the sweeps would cost more than a few passes over the
// lines (long paths whose vertex numbers go up and down).
vint FindLargeStrongComponent(const Adjacency& out, vint n, VertexBits& members);

} // namespace vanzo
