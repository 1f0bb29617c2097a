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

Adjacency ReversedAdjacency(const Adjacency& a, vint n) {
    Adjacency r;
    r.start.assign(static_cast<std::size_t>(n) + 2, 0);
    for (const vint w : a.to)
        ++r.start[static_cast<std::size_t>(w) + 1];
    for (vint v = 1; v <= n + 1; ++v)
        r.start[static_cast<std::size_t>(v)] += r.start[static_cast<std::size_t>(v) - 1];
    r.to.resize(a.to.size());
    std::vector<std::int64_t> next(r.start.begin(), r.start.end() - 1);
    for (vint v = 1; v <= n; ++v)
        for (const vint* w = a.begin(v); w != a.end(v); ++w)
            r.to[static_cast<std::size_t>(next[static_cast<std::size_t>(*w)]++)] = v;
    return r;
}

LeavingLines LeavingLinesOf(const net1& net) {
    const vint n = net.dimen;
    LeavingLines r;
    r.start.assign(static_cast<std::size_t>(n) + 2, 0);
    auto tails = [](const lines& line, auto f) {
        if (line.edge) {
            f(line.i);
            if (line.j != line.i)
                f(line.j);
        } else {
            f(line.smer ? line.i : line.j);
        }
    };
    ForEachLine(net, [&](const lines& line) {
        tails(line, [&](vint v) { ++r.start[static_cast<std::size_t>(v) + 1]; });
    });
    for (vint v = 1; v <= n + 1; ++v)
        r.start[static_cast<std::size_t>(v)] += r.start[static_cast<std::size_t>(v) - 1];
    r.line.resize(static_cast<std::size_t>(r.start[static_cast<std::size_t>(n) + 1]));
    r.to.resize(r.line.size());
    std::vector<std::int64_t> next(r.start.begin(), r.start.end() - 1);
    ForEachLine(net, [&](const lines& line) {
        tails(line, [&](vint v) {
            const auto k = static_cast<std::size_t>(next[static_cast<std::size_t>(v)]++);
            r.line[k] = const_cast<linesp>(&line);
            r.to[k] = OtherEnd(&line, v);
        });
    });
    return r;
}

} // namespace vanzo
