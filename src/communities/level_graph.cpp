/*
 * Builds and reshapes the compact graphs that community detection runs on. A network is first
 * flattened into offset, end and value arrays; a partition of that graph can then be merged into a
 * smaller graph of the same form, or be cut into its connected parts. Vertices and clusters count
 * from 1, and the entries of a vertex lie next to each other.
 */
#include "communities/level_graph.h"

#include "core/base/vertex_array.h"
#include "core/model/network_walks.h"

namespace vanzo {

namespace {} // namespace

LevelGraph LevelGraphOf(const net1& net) {
    LevelGraph g;
    g.n = net.dimen;
    g.first.assign(VertexSlot(g.n) + 2, 0);
    // A line lies in the rings of both its ends (a loop in one): counted
    // along the ring of all lines, which is cheaper to walk.
    ForEachLine(net, [&](const lines& line) {
        // The count of v goes one place up, into first[v + 1], so that the running sum below turns
        // counts into starts. Two vertices with 2 and 3 entries give first = 0, 0, 2, 5: vertex 1
        // has entries 0..1, vertex 2 entries 2..4.
        ++g.first[VertexSlot(line.i) + 1];
        if (line.j != line.i)
            ++g.first[VertexSlot(line.j) + 1];
    });
    for (vint v = 1; v <= g.n; ++v)
        g.first[VertexSlot(v) + 1] += g.first[VertexSlot(v)];
    // Entry 0 is unused: first[1] = 0 entries before vertex 1.
    std::vector<std::int64_t> next(g.first.begin(), g.first.end());
    g.to.resize(static_cast<std::size_t>(g.first[VertexSlot(g.n) + 1]));
    g.w.resize(g.to.size());
    // next[v] is the place of v's next entry. This walk must meet exactly the lines counted above,
    // or entries would run into those of the following vertex.
    WalkAllRings(net, AllMode, [&](vint v, const lines* line) {
        const auto e = static_cast<std::size_t>(next[VertexSlot(v)]++);
        g.to[e] = OtherEnd(line, v);
        g.w[e] = line->val;
    });
    return g;
}

// Groups the vertices by cluster with a counting sort, then sums the entries of one cluster at a
// time. The labels index arrays sized by k, so they must lie in 1..k.
LevelGraph CoarsenLevel(const LevelGraph& g, const IntArray& partition, vint k, bool separateSigns,
                        const std::function<void()>& live) {
    // The vertices of each cluster together, in vertex order.
    std::vector<std::int64_t> start(VertexSlot(k) + 2, 0);
    for (vint v = 1; v <= g.n; ++v)
        ++start[VertexSlot(partition[v]) + 1];
    for (vint c = 1; c <= k; ++c)
        start[VertexSlot(c) + 1] += start[VertexSlot(c)];
    std::vector<vint> members(VertexSlot(g.n));
    {
        // The copy is advanced while filling; start itself must stay intact, as it bounds each
        // cluster's members below.
        std::vector<std::int64_t> at(start.begin(), start.end());
        for (vint v = 1; v <= g.n; ++v)
            members[static_cast<std::size_t>(at[VertexSlot(partition[v])]++)] = v;
    }
    LevelGraph h;
    h.n = k;
    h.first.assign(VertexSlot(k) + 2, 0);
    h.to.reserve(g.to.size() / 2 + VertexSlot(k));
    h.w.reserve(g.to.size() / 2 + VertexSlot(k));
    // Sums per neighbouring cluster; mark[d] = c while cluster c collects.
    std::vector<double> pos(VertexSlot(k) + 1, 0.0), neg(VertexSlot(k) + 1, 0.0);
    std::vector<vint> mark(VertexSlot(k) + 1, 0), met;
    for (vint c = 1; c <= k; ++c) {
        met.clear();
        for (std::int64_t p = start[VertexSlot(c)]; p < start[VertexSlot(c) + 1]; ++p) {
            if (live && (p & 1023) == 0)
                live();
            const vint v = members[static_cast<std::size_t>(p)];
            for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
                const vint u = g.to[static_cast<std::size_t>(e)];
                const vint d = partition[u];
                // A loop is one entry, a line inside the cluster two: both
                // add twice the line's value, halved below.
                const double w = g.w[static_cast<std::size_t>(e)] * (u == v ? 2 : 1);
                // Sums are cleared only when cluster c first meets d, so the work follows the
                // lines and not k times k. Clusters start at 1, so the initial mark 0 matches
                // none.
                if (mark[VertexSlot(d)] != c) {
                    mark[VertexSlot(d)] = c;
                    pos[VertexSlot(d)] = neg[VertexSlot(d)] = 0;
                    met.push_back(d);
                }
                (separateSigns && w < 0 ? neg : pos)[VertexSlot(d)] += w;
            }
        }
        for (vint d : met) {
            // A loop of 3 and an inner line of 2 collect 6 + 2 + 2 = 10, and the merged loop gets
            // 5. A line to another cluster is seen once from c and needs no halving.
            const double half = d == c ? 0.5 : 1.0;
            if (!separateSigns) {
                h.to.push_back(d);
                h.w.push_back(pos[VertexSlot(d)] * half);
                continue;
            }
            if (pos[VertexSlot(d)] > 0) {
                h.to.push_back(d);
                h.w.push_back(pos[VertexSlot(d)] * half);
            }
            if (neg[VertexSlot(d)] < 0) {
                h.to.push_back(d);
                h.w.push_back(neg[VertexSlot(d)] * half);
            }
        }
        h.first[VertexSlot(c) + 1] = static_cast<std::int64_t>(h.to.size());
    }
    return h;
}

vint SplitIntoConnectedParts(const LevelGraph& g, IntArray& partition,
                             const std::function<void()>& live) {
    IntArray part = MakeIntArray(g.n);
    std::vector<vint> stack;
    vint count = 0;
    std::int64_t taken = 0;
    for (vint root = 1; root <= g.n; ++root) {
        if (part[root] != 0)
            continue;
        part[root] = ++count;
        stack.push_back(root);
        while (!stack.empty()) {
            const vint v = stack.back();
            stack.pop_back();
            if (live && (++taken & 1023) == 0)
                live();
            for (std::int64_t e = g.Begin(v); e < g.End(v); ++e) {
                const vint u = g.to[static_cast<std::size_t>(e)];
                // Marked when pushed, not when popped, so no vertex enters the stack twice.
                if (part[u] == 0 && partition[u] == partition[v]) {
                    part[u] = count;
                    stack.push_back(u);
                }
            }
        }
    }
    // Replaced only now, because the walk compares the old labels up to its end.
    partition = std::move(part);
    return count;
}

} // namespace vanzo
