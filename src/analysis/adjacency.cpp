#include "analysis/adjacency.h"

#include "analysis/block_fill.h"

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

// start[v] := the number of ends passing the filter at v. The counters lie
// anywhere in a table larger than the caches.
template <class Starts>
void CountEnds(const net1& net, int filter, bool markedOnly, Starts& start) {
    std::int64_t* count = start.data();
    ForEachLineLookingAhead(net, [&](const lines& line, const lines& ahead) {
        __builtin_prefetch(count + ahead.i, 1);
        __builtin_prefetch(count + ahead.j, 1);
        if (markedOnly && line.k <= 0)
            return;
        EndsPassing(net, line, filter, [&](vint v, vint) { ++count[v]; });
    });
}

// Counts per vertex become the first position of each vertex's lines.
template <class Starts> void PrefixSums(Starts& start) {
    std::int64_t sum = 0;
    for (std::int64_t& x : start) {
        const std::int64_t c = x;
        x = sum;
        sum += c;
    }
}

// After filling, each start[v] stands where v's lines end, which is where
// the next vertex's begin: moving the table one place up restores it.
template <class Starts> void ShiftBack(Starts& start) {
    for (std::size_t v = start.size() - 1; v >= 1; --v)
        start[v] = start[v - 1];
    start[1] = 0;
}

} // namespace

Adjacency RingOrderAdjacency(const net1& net, int filter, bool markedOnly) {
    const vint n = net.dimen;
    Adjacency a;
    a.start.assign(static_cast<std::size_t>(n) + 2, 0);
    CountEnds(net, filter, markedOnly, a.start);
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
    CountEnds(net, filter, markedOnly, a.start);
    PrefixSums(a.start);
    const std::size_t total = static_cast<std::size_t>(a.start[static_cast<std::size_t>(n) + 1]);
    a.to.resize(total);
    FillByVertex(a.start, a.to.data(), n, each);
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
    FillByVertex(a.start, a.to.data(), n, each);
    ShiftBack(a.start);
    return a;
}

} // namespace vanzo
