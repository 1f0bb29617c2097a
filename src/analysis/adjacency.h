// Flat neighbour lists of a network, built once for a search that visits
// every line several times (components, cores, periodic classes): reading
// an array is much cheaper than following the ring links of the lines.
#pragma once

#include "core/model/network_walks.h"
#include "transform/network_command.h"

#include <cstdint>
#include <vector>

namespace vanzo {

// The other ends of the lines at each vertex: those of v are
// to[start[v] .. start[v + 1] - 1]. A loop's other end is v itself.
struct Adjacency {
    std::vector<std::int64_t> start; // n + 2 entries
    std::vector<vint> to;
    const vint* begin(vint v) const { return to.data() + start[static_cast<std::size_t>(v)]; }
    const vint* end(vint v) const { return to.data() + start[static_cast<std::size_t>(v) + 1]; }
};

// The lines at each vertex that pass the direction filter (1 leaving,
// 0 entering, otherwise all; edges always pass), in the order
// FirstIncidentLine / NextIncidentLine give them; with markedOnly only
// lines whose mark is positive.
Adjacency RingOrderAdjacency(const net1& net, int filter, bool markedOnly = false);

// The same lines in the order of the ring of all lines (for work whose
// result does not depend on the order): read in memory order, which is
// much faster than walking the vertex rings.
Adjacency UnorderedAdjacency(const net1& net, int filter, bool markedOnly = false);

// The heads of the arcs tails[k] -> heads[k] at each tail, in the order
// given (for arcs already picked from the lines).
Adjacency AdjacencyOfArcs(vint n, const std::vector<vint>& tails, const std::vector<vint>& heads);

} // namespace vanzo
