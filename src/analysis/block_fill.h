// Placing entries given vertex by vertex (in some walk's order) into one flat
// table where each vertex's entries lie together, in the order given.
#pragma once

#include "core/base/edition.h"
#include "platform/huge_pages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vanzo {

// Below this many entries the table and its counters stay in cache, and the
// entries are written straight to their places.
inline constexpr std::size_t DirectFillLimit = std::size_t{1} << 20;

// each(at) calls at(v, entry) for every entry; at[v] receives them from
// next[v] on, and next[v] (v = 1..n) ends where v's entries end.
//
// Writing each entry straight to its vertex's place scatters the writes over
// the whole table, and nearly every write misses the cache. Large tables
// are therefore first written by blocks of 2^shift vertices (one running
// position per block: a few hundred places that move forward), each entry
// with its vertex's place in the block beside it; then each block, small
// enough for the cache, is spread to its vertices.
template <class Next, class T, class Each>
void FillByVertex(Next& next, T* table, vint n, Each each) {
    const auto vertices = static_cast<std::size_t>(n);
    const auto total = static_cast<std::size_t>(next[vertices + 1]);
    if (total < DirectFillLimit) {
        each([&](vint v, const T& entry) {
            table[static_cast<std::size_t>(next[static_cast<std::size_t>(v)]++)] = entry;
        });
        return;
    }
    int shift = 0;
    while (shift < 16 && (vertices >> shift) >= 512)
        ++shift;
    const std::size_t blocks = (vertices >> shift) + 1;
    std::vector<std::int64_t> bounds(blocks + 1);
    for (std::size_t b = 0; b < blocks; ++b)
        bounds[b] = next[b << shift];
    bounds[blocks] = next[vertices + 1];
    std::vector<std::int64_t> cursor(bounds);
    UnsetTable<std::uint16_t> low(total);
    each([&](vint v, const T& entry) {
        const std::size_t b = static_cast<std::size_t>(v) >> shift;
        const auto p = static_cast<std::size_t>(cursor[b]++);
        table[p] = entry;
        low[p] = static_cast<std::uint16_t>(static_cast<std::size_t>(v) - (b << shift));
    });
    std::int64_t largest = 0;
    for (std::size_t b = 0; b < blocks; ++b)
        largest = std::max(largest, bounds[b + 1] - bounds[b]);
    UnsetTable<T> block(static_cast<std::size_t>(largest));
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto from = static_cast<std::size_t>(bounds[b]);
        const auto to = static_cast<std::size_t>(bounds[b + 1]);
        std::copy(table + from, table + to, block.begin());
        const std::size_t base = b << shift;
        for (std::size_t k = from; k < to; ++k)
            table[static_cast<std::size_t>(next[base + low[k]]++)] = block[k - from];
    }
}

} // namespace vanzo
