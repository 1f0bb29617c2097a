/*
 * Tests and orders networks through flat neighbour lists. The lists given to FastTopologicalOrder
 * must hold leaving lines; IsAcyclic builds its own and drops the order.
 */
#include "analysis/acyclic_order.h"

namespace vanzo {

bool FastTopologicalOrder(const net1& net, const Adjacency& leaving, IntArray& order,
                          IntArray& inDegree) {
    return TopologicalOrderOf(
        net.dimen,
        [&](vint v, auto f) {
            for (const vint* w = leaving.begin(v); w != leaving.end(v); ++w)
                f(*w);
        },
        order, inDegree);
}

bool IsAcyclic(const net1& net) {
    IntArray order;
    IntArray inDegree;
    return FastTopologicalOrder(net, UnorderedAdjacency(net, OutputMode), order, inDegree);
}

Adjacency ReversedAdjacency(const Adjacency& a, vint n) {
    Adjacency r;
    r.start.assign(static_cast<std::size_t>(n) + 2, 0);
    // Counting one slot up makes the running sum leave in start[v] the number of entries for
    // vertices below v.
    for (const vint w : a.to)
        ++r.start[static_cast<std::size_t>(w) + 1];
    for (vint v = 1; v <= n + 1; ++v)
        r.start[static_cast<std::size_t>(v)] += r.start[static_cast<std::size_t>(v) - 1];
    r.to.resize(a.to.size());
    // The copy advances while start stays intact; each vertex's new neighbours come out in
    // increasing number.
    std::vector<std::int64_t> next(r.start.begin(), r.start.end() - 1);
    for (vint v = 1; v <= n; ++v)
        for (const vint* w = a.begin(v); w != a.end(v); ++w)
            r.to[static_cast<std::size_t>(next[static_cast<std::size_t>(*w)]++)] = v;
    return r;
}

} // namespace vanzo
