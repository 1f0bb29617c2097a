// Flat neighbour lists of a network, built once for a search that visits
// every line several times (components, cores, periodic classes): reading
// an array is much cheaper than following the ring links of the lines.
#pragma once

#include "core/model/network_walks.h"
#include "platform/huge_pages.h"
#include "transform/network_command.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace vanzo {

// Positions in a table of neighbours: 32 bits where vertex numbers have 32
// bits (a table of starts read at random then fits the caches twice as
// well), 64 bits otherwise.
using AdjacencyIndex = std::conditional_t<sizeof(vint) == 4, std::uint32_t, std::int64_t>;

// The other ends of the lines at each vertex: those of v are
// to[start[v] .. start[v + 1] - 1]. A loop's other end is v itself. The
// table is filled whole when built, so it is never zeroed first.
struct Adjacency {
    std::vector<AdjacencyIndex, HugePageAllocator<AdjacencyIndex>> start; // n + 2 entries
    UnsetTable<vint> to;
    const vint* begin(vint v) const { return to.data() + start[static_cast<std::size_t>(v)]; }
    const vint* end(vint v) const { return to.data() + start[static_cast<std::size_t>(v) + 1]; }
};

// f(line, ahead) for every line in the order of the ring of all lines, as
// ForEachLine gives them, where ahead is the line a few places further on
// (the last line near the end): a pass that reads tables at the lines' ends
// can ask for those of ahead in advance, so that their cache misses overlap.
template <class F> void ForEachLineLookingAhead(const net1& net, F f) {
    if (net.l == nullptr)
        return;
    constexpr int Ahead = 16;
    const lines* ahead = net.l->nextl;
    for (int k = 0; k < Ahead && ahead != net.l; ++k)
        ahead = ahead->nextl;
    ForEachLine(net, [&](const lines& line) {
        f(line, *ahead);
        if (ahead != net.l)
            ahead = ahead->nextl;
    });
}

// The lines at each vertex that pass the direction filter (edges always
// pass), in the order
// FirstIncidentLine / NextIncidentLine give them; with markedOnly only
// lines whose mark is positive.
Adjacency RingOrderAdjacency(const net1& net, DirectionModes filter, bool markedOnly = false);

// The same lines in the order of the ring of all lines (for work whose
// result does not depend on the order): read in memory order, which is
// much faster than walking the vertex rings.
Adjacency UnorderedAdjacency(const net1& net, DirectionModes filter, bool markedOnly = false);

// The heads of the arcs tails[k] -> heads[k] at each tail, in the order
// given (for arcs already picked from the lines).
Adjacency AdjacencyOfArcs(vint n, const std::vector<vint>& tails, const std::vector<vint>& heads);

} // namespace vanzo
