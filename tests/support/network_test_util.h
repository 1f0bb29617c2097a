// Small helpers of the network tests: rings read back as lists of lines.
#pragma once

#include "core/model/network.h"

#include <utility>
#include <vector>

namespace vanzo::testing {

// (tail, head) of a line.
inline std::pair<vint, vint> Ends(const net1& net, const lines* l) {
    vint from, to;
    LineEnds(net, l, from, to);
    return {from, to};
}

inline std::vector<std::pair<vint, vint>> FromEntry(const net1& net, vint v, int filter = 2) {
    std::vector<std::pair<vint, vint>> out;
    const LineFilter f = RingFilter(net, filter);
    for (linesp l = FirstIncidentLine(net.vl[v], v, f); l != nullptr;
         l = NextIncidentLine(net.vl[v], l, v, f))
        out.push_back(Ends(net, l));
    return out;
}

inline std::vector<std::pair<vint, vint>> InOrder(const net1& net, vint v, int filter = 2) {
    std::vector<std::pair<vint, vint>> out;
    const LineFilter f = RingFilter(net, filter);
    for (linesp l = FirstIncidentLineInOrder(net.vl[v], v, f); l != nullptr;
         l = NextIncidentLineInOrder(net.vl[v], l, v, f))
        out.push_back(Ends(net, l));
    return out;
}

// The lines of the ring of all lines, oldest first.
inline std::vector<const lines*> AllLines(const net1& net) {
    std::vector<const lines*> out;
    if (net.l == nullptr)
        return out;
    const lines* l = net.l->nextl;
    do {
        out.push_back(l);
        l = l->nextl;
    } while (l != net.l->nextl);
    return out;
}

using Pairs = std::vector<std::pair<vint, vint>>;

} // namespace vanzo::testing
