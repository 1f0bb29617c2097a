// The topological order of a large acyclic network read through flat
// neighbour lists: the same rule as ComputeTopologicalOrder (the vertices
// without entering lines first in increasing number, then each vertex when
// its last entering line has been taken), with the lines of a vertex taken
// in memory order rather than ring order, which is several times quicker on
// large networks. For work that any topological order serves.
#pragma once

#include "analysis/adjacency.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

// heads(v, f) calls f(w) for the other end w of every line leaving v.
// order[1..n]; inDegree[v] the number of entering lines. False when the
// network has a cycle (an edge or a loop included).
template <class Heads>
bool TopologicalOrderOf(vint n, Heads heads, IntArray& order, IntArray& inDegree) {
    const auto slots = static_cast<std::size_t>(n) + 1;
    order.assign(slots, 0);
    inDegree.assign(slots, 0);
    for (vint v = 1; v <= n; ++v)
        heads(v, [&](vint w) { ++inDegree[static_cast<std::size_t>(w)]; });
    IntArray left(inDegree);
    vint tail = 0;
    for (vint v = 1; v <= n; ++v)
        if (left[static_cast<std::size_t>(v)] == 0)
            order[static_cast<std::size_t>(++tail)] = v;
    for (vint head = 1; head <= tail; ++head)
        heads(order[static_cast<std::size_t>(head)], [&](vint w) {
            if (--left[static_cast<std::size_t>(w)] == 0)
                order[static_cast<std::size_t>(++tail)] = w;
        });
    return tail == n;
}

bool FastTopologicalOrder(const net1& net, const Adjacency& leaving, IntArray& order,
                          IntArray& inDegree);

// Whether the network has no cycle (an edge or a loop counts as one).
bool IsAcyclic(const net1& net);

// The same lines seen from their other ends (the entering lines of the
// leaving ones), made from the lists alone without reading a line again.
Adjacency ReversedAdjacency(const Adjacency& a, vint n);

} // namespace vanzo
