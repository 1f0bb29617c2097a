#include "analysis/adjacency.h"

#include <algorithm>

namespace vanzo {

namespace {

// Which ends of a line the filter lets a search leave from: an arc passes
// "leaving" at its tail and "entering" at its head; edges pass everywhere.
// A loop is one entry at its vertex, as its ring holds it once.
template <class F> void EndsPassing(const net1& net, const lines& line, int filter, F at) {
    const bool loop = line.i == line.j;
    if (line.edge || (filter != 0 && filter != 1)) {
        at(line.i, line.j);
        if (!loop)
            at(line.j, line.i);
        return;
    }
    const vint tail = ArcTail(net, &line);
    const vint head = ArcHead(net, &line);
    if (filter == 1)
        at(tail, head);
    else
        at(head, tail);
}

// Counts per vertex become the first position of each vertex's lines.
void PrefixSums(std::vector<std::int64_t>& start) {
    std::int64_t sum = 0;
    for (std::int64_t& x : start) {
        const std::int64_t c = x;
        x = sum;
        sum += c;
    }
}

// After filling, each start[v] stands where v's lines end, which is where
// the next vertex's begin: moving the table one place up restores it.
void ShiftBack(std::vector<std::int64_t>& start) {
    for (std::size_t v = start.size() - 1; v >= 1; --v)
        start[v] = start[v - 1];
    start[1] = 0;
}

// Below this many entries the table and its counters stay in cache, and the
// ends are written straight to their places.
constexpr std::size_t DirectFillLimit = std::size_t{1} << 20;

// Writing each end straight to its vertex's place scatters the writes over
// the whole table, and nearly every write misses the cache. Instead the ends
// are first written by blocks of 2^shift vertices (one running position per
// block: a few hundred places that move forward), each with its vertex's
// place in the block beside it; then each block, small enough for the cache,
// is spread to its vertices. The lines at each vertex keep the order of the
// walk.
template <class Each> void FillByBlocks(Adjacency& a, vint n, Each each) {
    const auto vertices = static_cast<std::size_t>(n);
    int shift = 0;
    while (shift < 16 && (vertices >> shift) >= 512)
        ++shift;
    const std::size_t blocks = (vertices >> shift) + 1;
    std::vector<std::int64_t> bounds(blocks + 1);
    for (std::size_t b = 0; b < blocks; ++b)
        bounds[b] = a.start[b << shift];
    bounds[blocks] = a.start[vertices + 1];
    std::vector<std::int64_t> cursor(bounds);
    std::vector<std::uint16_t> low(a.to.size());
    each([&](vint v, vint w) {
        const std::size_t b = static_cast<std::size_t>(v) >> shift;
        const auto p = static_cast<std::size_t>(cursor[b]++);
        a.to[p] = w;
        low[p] = static_cast<std::uint16_t>(static_cast<std::size_t>(v) - (b << shift));
    });
    std::int64_t largest = 0;
    for (std::size_t b = 0; b < blocks; ++b)
        largest = std::max(largest, bounds[b + 1] - bounds[b]);
    std::vector<vint> block(static_cast<std::size_t>(largest));
    for (std::size_t b = 0; b < blocks; ++b) {
        const auto from = static_cast<std::size_t>(bounds[b]);
        const auto to = static_cast<std::size_t>(bounds[b + 1]);
        std::copy(a.to.begin() + static_cast<std::ptrdiff_t>(from),
                  a.to.begin() + static_cast<std::ptrdiff_t>(to), block.begin());
        const std::size_t base = b << shift;
        for (std::size_t k = from; k < to; ++k)
            a.to[static_cast<std::size_t>(a.start[base + low[k]]++)] = block[k - from];
    }
}

} // namespace

Adjacency RingOrderAdjacency(const net1& net, int filter, bool markedOnly) {
    const vint n = net.dimen;
    Adjacency a;
    a.start.assign(static_cast<std::size_t>(n) + 2, 0);
    ForEachLine(net, [&](const lines& line) {
        if (markedOnly && line.k <= 0)
            return;
        EndsPassing(net, line, filter,
                    [&](vint v, vint) { ++a.start[static_cast<std::size_t>(v)]; });
    });
    PrefixSums(a.start);
    a.to.resize(static_cast<std::size_t>(a.start[static_cast<std::size_t>(n) + 1]));
    WalkAllRings(net, filter, [&](vint v, const lines* line) {
        if (markedOnly && line->k <= 0)
            return;
        a.to[static_cast<std::size_t>(a.start[static_cast<std::size_t>(v)]++)] = OtherEnd(line, v);
    });
    ShiftBack(a.start);
    return a;
}

Adjacency UnorderedAdjacency(const net1& net, int filter, bool markedOnly) {
    const vint n = net.dimen;
    Adjacency a;
    a.start.assign(static_cast<std::size_t>(n) + 2, 0);
    auto each = [&](auto at) {
        ForEachLine(net, [&](const lines& line) {
            if (markedOnly && line.k <= 0)
                return;
            EndsPassing(net, line, filter, at);
        });
    };
    each([&](vint v, vint) { ++a.start[static_cast<std::size_t>(v)]; });
    PrefixSums(a.start);
    const std::size_t total = static_cast<std::size_t>(a.start[static_cast<std::size_t>(n) + 1]);
    a.to.resize(total);
    if (total < DirectFillLimit) {
        each([&](vint v, vint w) {
            a.to[static_cast<std::size_t>(a.start[static_cast<std::size_t>(v)]++)] = w;
        });
    } else {
        FillByBlocks(a, n, each);
    }
    ShiftBack(a.start);
    return a;
}

Adjacency AdjacencyOfArcs(vint n, const std::vector<vint>& tails, const std::vector<vint>& heads) {
    Adjacency a;
    a.start.assign(static_cast<std::size_t>(n) + 2, 0);
    auto each = [&](auto at) {
        for (std::size_t k = 0; k < tails.size(); ++k)
            at(tails[k], heads[k]);
    };
    each([&](vint v, vint) { ++a.start[static_cast<std::size_t>(v)]; });
    PrefixSums(a.start);
    a.to.resize(tails.size());
    if (tails.size() < DirectFillLimit) {
        each([&](vint v, vint w) {
            a.to[static_cast<std::size_t>(a.start[static_cast<std::size_t>(v)]++)] = w;
        });
    } else {
        FillByBlocks(a, n, each);
    }
    ShiftBack(a.start);
    return a;
}

} // namespace vanzo
