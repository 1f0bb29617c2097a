/*
 * Turns the lines of a network into one total per vertex. The three public functions differ in the
 * number type and in the weight of a line; each hands both to Count, which clears the entries,
 * walks the lines once and lets CountLine decide which ends receive the weight.
 */
#include "core/model/degree_counts.h"

#include "core/model/network_walks.h"

#include <algorithm>

namespace vanzo {

namespace {

// add(vertex, times) for every count the table gives the line.
template <class Add>
void CountLine(const net1& net, const lines& line, DirectionModes mode, Add add) {
    if (line.i == line.j) {
        add(line.i, line.edge || mode == AllMode ? 2 : 1);
        return;
    }
    if (line.edge || mode == AllMode) {
        add(line.i, 1);
        add(line.j, 1);
        return;
    }
    // The ends come from helpers that are given the net, since a line's i and j alone do not tell
    // which way an arc runs.
    const vint tail = ArcTail(net, &line);
    const vint head = ArcHead(net, &line);
    add(mode == InputMode ? head : tail, 1);
}

template <class T, class Weight>
bool Count(const net1& net, std::vector<T>& out, DirectionModes mode, Weight weight) {
    const vint n = net.dimen;
    // The array grows but is not shortened; entries past n keep what they held.
    if (out.size() < static_cast<std::size_t>(n) + 1)
        out.resize(static_cast<std::size_t>(n) + 1);
    std::fill(out.begin() + 1, out.begin() + static_cast<std::ptrdiff_t>(n) + 1, T{});
    bool arcs = false;
    ForEachLine(net, [&](const lines& line) {
        arcs = arcs || !line.edge;
        const T w = weight(line);
        CountLine(net, line, mode, [&](vint v, int times) {
            out[static_cast<std::size_t>(v)] += static_cast<T>(times) * w;
        });
    });
    return arcs;
}

} // namespace

bool DegreesByDirection(const net1& net, IntArray& degrees, DirectionModes mode) {
    return Count(net, degrees, mode, [](const lines&) { return vint{1}; });
}

bool DegreesByDirectionAsReals(const net1& net, RealArray& values, DirectionModes mode) {
    return Count(net, values, mode, [](const lines&) { return 1.0; });
}

void WeightedDegrees(const net1& net, RealArray& sums, DirectionModes mode) {
    Count(net, sums, mode, [](const lines& line) { return line.val; });
}

} // namespace vanzo
