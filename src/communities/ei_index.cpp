/*
 * Sums a network's lines within and between clusters in one pass and turns each pair of sums into
 * an index, for all lines together or for positive and negative ones apart.
 */
#include "communities/ei_index.h"

#include "communities/line_ring.h"

#include <cmath>

namespace vanzo {

namespace {

double Index(double external, double internal) {
    const double sum = external + internal;
    return sum > 0 ? (external - internal) / sum : static_cast<double>(Infinity);
}

} // namespace

double ComputeEIIndex(const net1& net, const clu1& partition, bool weighted) {
    double external = 0, internal = 0;
    ForEachLine(net, [&](const lines& l) {
        const double w = weighted ? l.val : 1;
        (partition.p[l.i] == partition.p[l.j] ? internal : external) += w;
    });
    const double sum = external + internal;
    // Line values may be negative, so a sum below 0 still divides. External 3 and internal 1 give
    // 2 / 4 = 0.5.
    return sum != 0 ? (external - internal) / sum : 0;
}

SignedEIIndices ComputeSignedEIIndices(const net1& net, const clu1& partition, bool weighted) {
    double posExternal = 0, posInternal = 0, negExternal = 0, negInternal = 0;
    ForEachLine(net, [&](const lines& l) {
        const double w = weighted ? std::abs(l.val) : 1;
        const bool inside = partition.p[l.i] == partition.p[l.j];
        // A line of value 0 falls on the negative side, counting 1 unweighted and 0 weighted.
        if (l.val > 0)
            (inside ? posInternal : posExternal) += w;
        else
            (inside ? negInternal : negExternal) += w;
    });
    return {Index(posExternal, posInternal), Index(negExternal, negInternal)};
}

} // namespace vanzo
