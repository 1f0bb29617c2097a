#include "layout/layout_graph.h"

#include "draw/draw_walks.h"

namespace vanzo {

namespace {

void BuildAdjacency(LayoutGraph& g) {
    const std::size_t n = static_cast<std::size_t>(g.n);
    std::vector<std::size_t> degree(n + 2, 0);
    for (const LayoutGraph::Line& l : g.lines) {
        ++degree[static_cast<std::size_t>(l.i)];
        if (l.j != l.i)
            ++degree[static_cast<std::size_t>(l.j)];
    }
    g.start.assign(n + 2, 0);
    for (std::size_t v = 1; v <= n; ++v)
        g.start[v + 1] = g.start[v] + degree[v];
    g.adjacency.assign(g.start[n + 1], 0);
    std::vector<std::size_t> fill(g.start.begin(), g.start.end());
    for (const LayoutGraph::Line& l : g.lines) {
        g.adjacency[fill[static_cast<std::size_t>(l.i)]++] = l.j;
        if (l.j != l.i)
            g.adjacency[fill[static_cast<std::size_t>(l.j)]++] = l.i;
    }
}

} // namespace

LayoutGraph PartLayoutGraph(const net1& net, const std::vector<bool>& keep) {
    LayoutGraph g;
    std::vector<vint> local(static_cast<std::size_t>(net.dimen) + 1, 0);
    g.vertex.push_back(0);
    g.record.push_back(nullptr);
    for (vint v = 1; v <= net.dimen; ++v)
        if (keep[static_cast<std::size_t>(v)]) {
            local[static_cast<std::size_t>(v)] = ++g.n;
            g.vertex.push_back(v);
            g.record.push_back(net.vd.size() > static_cast<std::size_t>(v)
                                   ? net.vd[static_cast<std::size_t>(v)].get()
                                   : nullptr);
        }
    const double last = net.l != nullptr ? net.l->val : 0;
    ForEachLine(net, [&](const lines& l) {
        if (l.val != last)
            g.allValuesEqual = false;
        const vint a = local[static_cast<std::size_t>(l.i)],
                   b = local[static_cast<std::size_t>(l.j)];
        if (a != 0 && b != 0)
            g.lines.push_back({a, b, l.val});
    });
    BuildAdjacency(g);
    return g;
}

LayoutGraph WholeLayoutGraph(const net1& net) {
    return PartLayoutGraph(net, std::vector<bool>(static_cast<std::size_t>(net.dimen) + 1, true));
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
