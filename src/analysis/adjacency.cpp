#include "analysis/adjacency.h"

#include "analysis/block_fill.h"
#include "core/base/vertex_array.h"

#include <algorithm>
#include <limits>
#include <new>

namespace vanzo {

namespace {

// Which ends of a line the filter lets a search leave from: an arc passes
// "leaving" at its tail and "entering" at its head; edges pass everywhere.
// A loop is one entry at its vertex, as its ring holds it once.
template <class F>
void EndsPassing(const net1& net, const lines& line, DirectionModes filter, F at) {
    const bool loop = line.i == line.j;
    if (line.edge || filter == AllMode) {
        at(line.i, line.j);
        if (!loop)
            at(line.j, line.i);
        return;
    }
    const vint tail = ArcTail(net, &line);
    const vint head = ArcHead(net, &line);
    if (filter == OutputMode)
        at(tail, head);
    else
        at(head, tail);
}

// start[v] := the number of ends passing the filter at v. The counters lie
// anywhere in a table larger than the caches.
template <class Starts>
void CountEnds(const net1& net, DirectionModes filter, bool markedOnly, Starts& start) {
    auto* count = start.data();
    ForEachLineLookingAhead(net, [&](const lines& line, const lines& ahead) {
        __builtin_prefetch(count + ahead.i, 1);
        __builtin_prefetch(count + ahead.j, 1);
        if (markedOnly && line.k <= 0)
            return;
        EndsPassing(net, line, filter, [&](vint v, vint) { ++count[v]; });
    });
}

// A table of more entries than its positions can number (4,294,967,295 in
// the editions of 32-bit vertex numbers) is more than the memory holds.
void FitsAdjacencyIndex(std::size_t entries) {
    if (entries > static_cast<std::size_t>(std::numeric_limits<AdjacencyIndex>::max()))
        throw std::bad_alloc();
}

// Counts per vertex become the first position of each vertex's lines.
template <class Starts> void PrefixSums(Starts& start) {
    std::size_t sum = 0;
    for (auto& x : start) {
        const std::size_t c = x;
        x = static_cast<AdjacencyIndex>(sum);
        sum += c;
    }
    FitsAdjacencyIndex(sum);
}

// After filling, each start[v] stands where v's lines end, which is where
// the next vertex's begin: moving the table one place up restores it.
template <class Starts> void ShiftBack(Starts& start) {
    for (std::size_t v = start.size() - 1; v >= 1; --v)
        start[v] = start[v - 1];
    start[1] = 0;
}

// each(at) calls at(v, other end) for every end that passes, in the order
// of the ring of all lines.
auto PassingEnds(const net1& net, DirectionModes filter, bool markedOnly) {
    return [&net, filter, markedOnly](auto at) {
        ForEachLine(net, [&](const lines& line) {
            if (markedOnly && line.k <= 0)
                return;
            EndsPassing(net, line, filter, at);
        });
    };
}

// How far one vertex's ring agrees with the order of the ring of all lines:
// the successor in the ring of the line at the vertex read last, and how
// many of the vertex's ends that pass come before its ring's entry.
struct RingCheck {
    const lines* successor = nullptr;
    AdjacencyIndex turn = 0;
};

// start[v] := the number of ends passing the filter at v, as CountEnds;
// true when every vertex ring holds its lines in the order of the ring of
// all lines, from some line on round to it (as adding lines one by one
// leaves them), and then turn[v] := how many of v's ends that pass come
// before its ring's entry. The ring order is then that order turned round
// to begin at the entry.
template <class Starts>
bool CountEndsInRingOrder(const net1& net, DirectionModes filter, bool markedOnly, Starts& start,
                          std::vector<RingCheck, HugePageAllocator<RingCheck>>& ring) {
    auto* count = start.data();
    RingCheck* check = ring.data();
    const linesp* entry = net.vl.data();
    bool inOrder = true;
    ForEachLineLookingAhead(net, [&](const lines& line, const lines& ahead) {
        for (const vint v : {ahead.i, ahead.j}) {
            __builtin_prefetch(count + v, 1);
            __builtin_prefetch(check + v, 1);
            __builtin_prefetch(entry + v);
        }
        auto follow = [&](vint v) {
            RingCheck& c = check[VertexSlot(v)];
            if (c.successor != nullptr && c.successor != &line)
                inOrder = false;
            c.successor = NextAt(&line, v);
            if (entry[VertexSlot(v)] == &line)
                c.turn = count[v];
        };
        follow(line.i);
        if (line.j != line.i)
            follow(line.j);
        if (markedOnly && line.k <= 0)
            return;
        EndsPassing(net, line, filter, [&](vint v, vint) { ++count[v]; });
    });
    return inOrder;
}

} // namespace

Adjacency RingOrderAdjacency(const net1& net, DirectionModes filter, bool markedOnly) {
    const vint n = net.dimen;
    Adjacency a;
    a.start.assign(static_cast<std::size_t>(n) + 2, 0);
    std::vector<RingCheck, HugePageAllocator<RingCheck>> ring(VertexSlot(n) + 1);
    const bool inOrder = CountEndsInRingOrder(net, filter, markedOnly, a.start, ring);
    PrefixSums(a.start);
    a.to.resize(static_cast<std::size_t>(a.start[static_cast<std::size_t>(n) + 1]));
    if (inOrder) {
        // The ends in the order of the ring of all lines, each vertex's
        // then turned round to begin at its ring's entry.
        FillByVertex(a.start, a.to.data(), n, PassingEnds(net, filter, markedOnly));
        ShiftBack(a.start);
        vint* to = a.to.data();
        for (vint v = 1; v <= n; ++v) {
            vint* begin = to + a.start[VertexSlot(v)];
            std::rotate(begin, begin + ring[VertexSlot(v)].turn, to + a.start[VertexSlot(v) + 1]);
        }
        return a;
    }
    WalkAllRings(net, filter, [&](vint v, const lines* line) {
        if (markedOnly && line->k <= 0)
            return;
        a.to[static_cast<std::size_t>(a.start[static_cast<std::size_t>(v)]++)] = OtherEnd(line, v);
    });
    ShiftBack(a.start);
    return a;
}

Adjacency UnorderedAdjacency(const net1& net, DirectionModes filter, bool markedOnly) {
    const vint n = net.dimen;
    Adjacency a;
    a.start.assign(static_cast<std::size_t>(n) + 2, 0);
    CountEnds(net, filter, markedOnly, a.start);
    PrefixSums(a.start);
    const std::size_t total = static_cast<std::size_t>(a.start[static_cast<std::size_t>(n) + 1]);
    a.to.resize(total);
    FillByVertex(a.start, a.to.data(), n, PassingEnds(net, filter, markedOnly));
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
