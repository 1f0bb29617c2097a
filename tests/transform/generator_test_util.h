// Helpers of the generator tests: the lines of a network as (tail, head,
// edge) and counts of what a random network holds.
#pragma once

#include "core/model/network.h"
#include "support/network_test_util.h"

#include <cmath>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace vanzo::testing {

struct GenLine {
    vint from, to;
    bool edge;
};

inline std::vector<GenLine> Lines(const net1& net) {
    std::vector<GenLine> out;
    for (const lines* l : AllLines(net)) {
        const auto [a, b] = Ends(net, l);
        out.push_back({a, b, l->edge});
    }
    return out;
}

// Degrees (both ends of every line) of vertices 1..n.
inline std::vector<double> Degrees(const net1& net) {
    std::vector<double> deg(static_cast<std::size_t>(net.dimen) + 1, 0);
    for (const GenLine& l : Lines(net)) {
        deg[static_cast<std::size_t>(l.from)] += 1;
        deg[static_cast<std::size_t>(l.to)] += 1;
    }
    return deg;
}

inline std::pair<double, double> MeanAndVariance(const std::vector<double>& values,
                                                 std::size_t from = 1) {
    double sum = 0, squares = 0;
    const double count = static_cast<double>(values.size() - from);
    for (std::size_t i = from; i < values.size(); ++i) {
        sum += values[i];
        squares += values[i] * values[i];
    }
    const double mean = sum / count;
    return {mean, squares / count - mean * mean};
}

// True when some pair of vertices is joined twice (edges either way).
inline bool HasMultipleLines(const net1& net, bool undirected) {
    std::set<std::pair<vint, vint>> seen;
    for (const GenLine& l : Lines(net)) {
        std::pair<vint, vint> key{l.from, l.to};
        if (undirected && key.first > key.second)
            std::swap(key.first, key.second);
        if (!seen.insert(key).second)
            return true;
    }
    return false;
}

inline bool HasLoops(const net1& net) {
    for (const GenLine& l : Lines(net))
        if (l.from == l.to)
            return true;
    return false;
}

} // namespace vanzo::testing
