#include "layout/layout_graph.h"

#include "core/model/drawing_walks.h"

namespace vanzo {

namespace {

// The neighbours of every line walk(f) gives as f(i, j) (local ends, i <= j):
// counted in start, then laid down with start[v + 1] as the cursor of v's
// run (it ends one run further on), so no other array is made. walk is
// called twice.
template <class Walk> void BuildAdjacency(LayoutGraph& g, Walk walk) {
    const std::size_t n = static_cast<std::size_t>(g.n);
    g.start.assign(n + 2, 0);
    std::size_t* start = g.start.data();
    walk([&](vint i, vint j) {
        ++start[static_cast<std::size_t>(i) + 1];
        if (j != i)
            ++start[static_cast<std::size_t>(j) + 1];
    });
    // start[v + 1] becomes where v's run starts; filling moves it to its end.
    std::size_t at = 0;
    for (std::size_t v = 1; v <= n; ++v) {
        const std::size_t d = start[v + 1];
        start[v + 1] = at;
        at += d;
    }
    g.adjacency.resize(at);
    vint* adjacency = g.adjacency.data();
    walk([&](vint i, vint j) {
        adjacency[start[static_cast<std::size_t>(i) + 1]++] = j;
        if (j != i)
            adjacency[start[static_cast<std::size_t>(j) + 1]++] = i;
    });
}

// ForEachLine, reading ahead: lines made one after the other lie one after
// the other, so the records some way ahead in memory are mostly the next
// ones of the ring.
template <class F> void ForEachLineAhead(const net1& net, F f) {
    ForEachLine(net, [&](const lines& l) {
        __builtin_prefetch(reinterpret_cast<const char*>(&l) + 1024);
        f(l);
    });
}

// Vertex v's record, or nullptr where the network has none.
datav* RecordOf(const net1& net, vint v) {
    return net.vd.size() > static_cast<std::size_t>(v) ? net.vd[static_cast<std::size_t>(v)].get()
                                                       : nullptr;
}

// The graph of the vertices v with kept(v), numbered in their order, and the
// lines among them; local(v) is v's new number (0 when not kept).
template <class Kept, class Local>
LayoutGraph MakeLayoutGraph(const net1& net, Kept kept, Local local) {
    LayoutGraph g;
    g.vertex.reserve(static_cast<std::size_t>(net.dimen) + 1);
    g.record.reserve(static_cast<std::size_t>(net.dimen) + 1);
    g.lines.reserve(net.arena.LiveCount());
    g.vertex.push_back(0);
    g.record.push_back(nullptr);
    for (vint v = 1; v <= net.dimen; ++v)
        if (kept(v)) {
            ++g.n;
            g.vertex.push_back(v);
            g.record.push_back(RecordOf(net, v));
        }
    const double last = net.l != nullptr ? net.l->val : 0;
    ForEachLineAhead(net, [&](const lines& l) {
        if (l.val != last)
            g.allValuesEqual = false;
        const vint a = local(l.i), b = local(l.j);
        if (a != 0 && b != 0)
            g.lines.push_back({a, b, l.val});
    });
    BuildAdjacency(g, [&](auto f) {
        for (const LayoutGraph::Line& l : g.lines)
            f(l.i, l.j);
    });
    return g;
}

} // namespace

LayoutGraph PartLayoutGraph(const net1& net, const std::vector<bool>& keep) {
    std::vector<vint> local(static_cast<std::size_t>(net.dimen) + 1, 0);
    vint next = 0;
    for (vint v = 1; v <= net.dimen; ++v)
        if (keep[static_cast<std::size_t>(v)])
            local[static_cast<std::size_t>(v)] = ++next;
    return MakeLayoutGraph(
        net, [&](vint v) { return keep[static_cast<std::size_t>(v)]; },
        [&](vint v) { return local[static_cast<std::size_t>(v)]; });
}

// Every vertex keeps its number.
LayoutGraph WholeLayoutGraph(const net1& net) {
    return MakeLayoutGraph(
        net, [](vint) { return true; }, [](vint v) { return v; });
}

LayoutGraph HopLayoutGraph(const net1& net) {
    LayoutGraph g;
    g.n = net.dimen;
    BuildAdjacency(g, [&](auto f) { ForEachLineAhead(net, [&](const lines& l) { f(l.i, l.j); }); });
    return g;
}

std::vector<datav*> WholeRecords(const net1& net) {
    std::vector<datav*> record;
    record.reserve(static_cast<std::size_t>(net.dimen) + 1);
    record.push_back(nullptr);
    for (vint v = 1; v <= net.dimen; ++v)
        record.push_back(RecordOf(net, v));
    return record;
}

void HopDistances(const LayoutGraph& g, vint s, std::vector<std::int32_t>& dist,
                  std::vector<vint>& queue) {
    dist.assign(static_cast<std::size_t>(g.n) + 1, -1);
    queue.resize(static_cast<std::size_t>(g.n) + 1);
    std::size_t head = 0, tail = 0;
    dist[static_cast<std::size_t>(s)] = 0;
    queue[tail++] = s;
    while (head < tail) {
        const vint u = queue[head++];
        const std::int32_t du = dist[static_cast<std::size_t>(u)];
        for (std::size_t k = g.start[static_cast<std::size_t>(u)];
             k < g.start[static_cast<std::size_t>(u) + 1]; ++k) {
            const vint w = g.adjacency[k];
            if (dist[static_cast<std::size_t>(w)] < 0) {
                dist[static_cast<std::size_t>(w)] = du + 1;
                queue[tail++] = w;
            }
        }
    }
}

} // namespace vanzo
