#include "analysis/components.h"

#include "analysis/adjacency.h"
#include "analysis/info_helpers.h"
#include "analysis/large_strong_component.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/live_work.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "platform/huge_pages.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <span>

namespace vanzo {

namespace {

// Tarjan's search over the adjacency without recursion: roots in increasing
// vertex number, lines in adjacency order. closed(members) is called when a
// component closes, its members still on the component stack (the closing
// vertex first). Every line reads the visit number of its other end, which
// lies anywhere, and every vertex entered reads where its lines begin: both
// stand side by side in one record per vertex, so that a vertex costs one
// cache miss where two tables would cost two, and the records of a network
// of a million vertices take half the cache a pair of tables and a list of
// 64-bit positions would. A vertex's end of lines, visit number and low
// number are needed only while it is on the search path, so they stay in
// its frame, at the top of the path, not in tables read again after every
// subtree. A vertex whose component has closed gets the largest visit
// number, so that "visited earlier and still on the stack" is one
// comparison. The vertices of done (a component found before) count as
// closed from the start, and the visit numbers begin after them.
template <class Closed>
void StrongSearch(const Adjacency& adj, vint n, const ComponentsProgress& progress, Closed closed,
                  const VertexBits* done = nullptr, vint doneCount = 0) {
    struct Vertex {
        AdjacencyIndex start;
        vint visit;
    };
    struct Frame {
        AdjacencyIndex next, end;
        vint v, visit, low;
    };
    constexpr vint Done = std::numeric_limits<vint>::max();
    // Entry n + 1 holds only the end of vertex n's lines.
    UnsetTable<Vertex> vertex(VertexSlot(n) + 2);
    for (std::size_t v = 0; v < vertex.size(); ++v)
        vertex[v] = {adj.start[v], 0};
    std::vector<vint> stack;
    std::vector<Frame> search;
    const vint* to = adj.to.data();
    if (done != nullptr)
        ForEachVertexIn(*done, [&](vint v) { vertex[VertexSlot(v)].visit = Done; });
    vint counter = doneCount + 1;
    auto enter = [&](vint v) {
        if (progress.at)
            progress.at(counter);
        vertex[VertexSlot(v)].visit = counter;
        stack.push_back(v);
        const AdjacencyIndex first = vertex[VertexSlot(v)].start;
        const AdjacencyIndex end = vertex[VertexSlot(v) + 1].start;
        // The records of the first lines' other ends are asked for at
        // once, those of the lines further on by the line walk: in a deep
        // search nearly every line enters a new vertex.
        for (AdjacencyIndex k = first; k < std::min<AdjacencyIndex>(first + 8, end); ++k)
            __builtin_prefetch(&vertex[VertexSlot(to[k])]);
        search.push_back({first, end, v, counter, counter});
        ++counter;
    };
    for (vint root = 1; root <= n; ++root) {
        if (vertex[VertexSlot(root)].visit != 0)
            continue;
        enter(root);
        while (!search.empty()) {
            Frame& f = search.back();
            if (f.next < f.end) {
                if (f.end - f.next > 8)
                    __builtin_prefetch(&vertex[VertexSlot(to[f.next + 8])]);
                const vint w = to[f.next++];
                const vint seen = vertex[VertexSlot(w)].visit;
                if (seen == 0)
                    enter(w);
                else if (seen < f.visit)
                    f.low = std::min(f.low, seen);
                continue;
            }
            const vint v = f.v;
            const vint vLow = f.low;
            if (vLow == f.visit) {
                std::size_t from = stack.size();
                do
                    --from;
                while (stack[from] != v);
                const std::span<const vint> members(stack.data() + from, stack.size() - from);
                closed(members);
                for (vint w : members)
                    vertex[VertexSlot(w)].visit = Done;
                stack.resize(from);
            }
            search.pop_back();
            if (!search.empty()) {
                vint& p = search.back().low;
                p = std::min(p, vLow);
                // Backing up mostly goes on down the path, and each frame
                // below goes on with lines that left the caches while its
                // subtree was searched: the list of the frame six below and
                // the next lines' records of the frame three below are
                // asked for now, so that their misses overlap.
                constexpr std::size_t ListAhead = 6, RecordsAhead = 3;
                constexpr AdjacencyIndex RecordLines = 6;
                const std::size_t depth = search.size();
                if (depth > ListAhead) {
                    const Frame& g = search[depth - 1 - ListAhead];
                    if (g.next < g.end)
                        __builtin_prefetch(&to[g.next]);
                }
                if (depth > RecordsAhead) {
                    const Frame& g = search[depth - 1 - RecordsAhead];
                    const AdjacencyIndex end =
                        std::min<AdjacencyIndex>(g.next + RecordLines, g.end);
                    for (AdjacencyIndex k = g.next; k < end; ++k)
                        __builtin_prefetch(&vertex[VertexSlot(to[k])]);
                }
            }
        }
    }
}

// Weak components join the two ends of every line, so each closes whole at
// its smallest vertex: a union of ends with the smaller vertex as root gives
// the same numbers.
ComponentsResult WeakSearch(const net1& net, IntArray& comp, vint minSize,
                            const ComponentsProgress& progress, bool markedOnly) {
    const vint n = net.dimen;
    UnsetTable<vint> parent(VertexSlot(n) + 1);
    std::iota(parent.begin(), parent.end(), vint{0});
    auto root = [&](vint v) {
        while (parent[VertexSlot(v)] != v) {
            parent[VertexSlot(v)] = parent[VertexSlot(parent[VertexSlot(v)])];
            v = parent[VertexSlot(v)];
        }
        return v;
    };
    // The parents of the ends lie anywhere in the table: those of a line
    // further on are asked for in advance.
    ForEachLineLookingAhead(net, [&](const lines& line, const lines& ahead) {
        __builtin_prefetch(&parent[VertexSlot(ahead.i)]);
        __builtin_prefetch(&parent[VertexSlot(ahead.j)]);
        if (markedOnly && line.k <= 0)
            return;
        const vint a = root(line.i);
        const vint b = root(line.j);
        if (a < b)
            parent[VertexSlot(b)] = a;
        else if (b < a)
            parent[VertexSlot(a)] = b;
    });
    // Sizes at the roots, then the numbers in root order.
    std::vector<vint>& size = comp;
    std::fill(size.begin(), size.end(), 0);
    for (vint v = 1; v <= n; ++v) {
        parent[VertexSlot(v)] = root(v);
        ++size[VertexSlot(parent[VertexSlot(v)])];
    }
    ComponentsResult r;
    for (vint v = 1; v <= n; ++v) {
        if (progress.at)
            progress.at(v);
        if (parent[VertexSlot(v)] != v)
            continue;
        const vint s = size[VertexSlot(v)];
        if (s >= minSize) {
            size[VertexSlot(v)] = ++r.count;
            r.largest = std::max(r.largest, s);
        } else {
            size[VertexSlot(v)] = 0;
        }
    }
    // Roots hold their numbers now, and every root is below its members.
    for (vint v = 1; v <= n; ++v)
        comp[VertexSlot(v)] = comp[VertexSlot(parent[VertexSlot(v)])];
    return r;
}

// comp[v] := the closing number of v's strong component, 0 below minSize;
// the vertices of done are left as they are.
ComponentsResult NumberStrongComponents(const Adjacency& adj, vint n, IntArray& comp, vint minSize,
                                        const ComponentsProgress& progress,
                                        const VertexBits* done = nullptr, vint doneCount = 0) {
    ComponentsResult r;
    StrongSearch(
        adj, n, progress,
        [&](std::span<const vint> members) {
            const vint s = static_cast<vint>(members.size());
            if (s < minSize)
                return;
            ++r.count;
            for (vint w : members)
                comp[VertexSlot(w)] = r.count;
            r.largest = std::max(r.largest, s);
        },
        done, doneCount);
    return r;
}

// The strong components numbered in any order: a large component is found
// first (large_strong_component.h), numbered after the others, and the
// search walks only the rest.
ComponentsResult NumberStrongComponentsLargeFirst(const Adjacency& adj, vint n, IntArray& comp,
                                                  vint minSize,
                                                  const ComponentsProgress& progress) {
    VertexBits large(n);
    const vint size = FindLargeStrongComponent(adj, n, large);
    if (size == 0)
        return NumberStrongComponents(adj, n, comp, minSize, progress);
    if (progress.at)
        progress.at(size);
    ComponentsResult r = NumberStrongComponents(adj, n, comp, minSize, progress, &large, size);
    if (size >= minSize) {
        const vint number = ++r.count;
        ForEachVertexIn(large, [&](vint v) { comp[VertexSlot(v)] = number; });
        r.largest = std::max(r.largest, size);
    }
    return r;
}

void Resize(IntArray& a, vint n) {
    a.assign(VertexSlot(n) + 1, 0);
}

std::string ComponentsWord(ComponentKind kind) {
    return kind == StrongComponents ? "Strong Components" : "Weak Components";
}

} // namespace

ComponentsResult ComputeComponents(const net1& net, IntArray& comp, ComponentKind kind,
                                   vint minSize, const ComponentsProgress& progress,
                                   bool markedOnly) {
    const vint n = net.dimen;
    Resize(comp, n);
    if (kind != StrongComponents)
        return WeakSearch(net, comp, minSize, progress, markedOnly);
    return NumberStrongComponents(RingOrderAdjacency(net, OutputMode, markedOnly), n, comp, minSize,
                                  progress);
}

ComponentsResult ComputeComponentsOfAdjacency(const Adjacency& adj, vint n, IntArray& comp,
                                              vint minSize) {
    Resize(comp, n);
    return NumberStrongComponents(adj, n, comp, minSize, {});
}

ComponentsResult ComputeComponentsPartition(const net1& net, IntArray& comp, ComponentKind kind,
                                            vint minSize, const ComponentsProgress& progress,
                                            bool markedOnly) {
    const vint n = net.dimen;
    Resize(comp, n);
    if (kind != StrongComponents)
        return WeakSearch(net, comp, minSize, progress, markedOnly);
    const ComponentsResult r = NumberStrongComponentsLargeFirst(
        UnorderedAdjacency(net, OutputMode, markedOnly), n, comp, minSize, progress);
    // By first appearance in vertex order; 0 stays 0.
    std::vector<vint> renumber(VertexSlot(r.count) + 1, 0);
    vint next = 0;
    for (vint v = 1; v <= n; ++v) {
        vint& c = comp[VertexSlot(v)];
        if (c == 0)
            continue;
        if (renumber[VertexSlot(c)] == 0)
            renumber[VertexSlot(c)] = ++next;
        c = renumber[VertexSlot(c)];
    }
    return r;
}

void ReportComponentsSearched(Session& s, vint n) {
    if (n > 1000000)
        VertexProgress(s, n).Done();
}

vint MakeComponentsPartition(Session& s, ComponentKind kind, vint minSize, bool log) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, ComponentsWord(kind));
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    ComponentsResult r;
    RunBesideTheWindows(s, n, [&](const StepsDone& at) {
        r = ComputeComponentsPartition(net, p.p, kind, minSize, {at});
    });
    ReportComponentsSearched(s, n);
    const vint count = r.count;
    const vint largest = r.largest;
    ResetReportedConstants(s, 3);
    SetReportedConstant(s, 1, static_cast<double>(count));
    SetReportedConstant(s, 2, static_cast<double>(largest));
    const double share = n > 0 ? static_cast<double>(largest) / static_cast<double>(n) : 0.0;
    SetReportedConstant(s, 3, share);
    ReportLine(s, " Number of components: " + IntToString(count));
    ReportLine(s, " Size of the largest component: " + IntToString(largest) + " vertices (" +
                      RealToString(share * 100, 0, 3) + "%).");
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    p.vsebina = number + ". " + ComponentsWord(kind) + " of N" + netNumber +
                " [>=" + IntToString(minSize) + "] (" + IntToString(n) +
                ", comp.=" + IntToString(count) + ")";
    if (log)
        AppendLogLine(s, ComponentsCode.Head(number) + netNumber + " [" +
                             IntToString(kind == StrongComponents ? 1 : 2) + "] [" +
                             IntToString(minSize) + "] (" + IntToString(n) + ")");
    EndCommandWithTime(s);
    return count;
}

vint ComputePeriodicComponents(const net1& net, IntArray& classes, IntArray& comp, vint minSize,
                               const ComponentsProgress& progress) {
    const vint n = net.dimen;
    Resize(classes, n);
    Resize(comp, n);
    const Adjacency adj = RingOrderAdjacency(net, OutputMode);
    vint t = 1;
    std::vector<vint> queue;
    StrongSearch(adj, n, progress, [&](std::span<const vint> members) {
        if (static_cast<vint>(members.size()) < minSize)
            return;
        for (vint w : members) {
            comp[VertexSlot(w)] = t;
            classes[VertexSlot(w)] = -1; // the level, not yet known
        }
        // Levels by a breadth-first search inside the component from its
        // closing vertex; the period is the gcd of level differences + 1
        // over the lines inside it.
        const vint r = members.front();
        classes[VertexSlot(r)] = 0;
        queue.assign(1, r);
        vint e = 0;
        for (std::size_t head = 0; head < queue.size() && e != 1; ++head) {
            const vint f = queue[head];
            for (const vint* w = adj.begin(f); w != adj.end(f); ++w) {
                if (comp[VertexSlot(*w)] != t)
                    continue;
                if (classes[VertexSlot(*w)] == -1) {
                    classes[VertexSlot(*w)] = classes[VertexSlot(f)] + 1;
                    queue.push_back(*w);
                } else {
                    e = std::gcd(e, classes[VertexSlot(f)] - classes[VertexSlot(*w)] + 1);
                    if (e == 1)
                        break;
                }
            }
        }
        if (e <= 1) {
            for (vint w : members)
                classes[VertexSlot(w)] = t;
            t += 1;
        } else {
            for (vint w : members)
                classes[VertexSlot(w)] = classes[VertexSlot(w)] % e + t;
            t += e;
        }
    });
    return t - 1;
}

vint MakePeriodicStrongComponents(Session& s, vint minSize) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Periodic Strong Components");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    IntArray comp;
    vint count = 0;
    RunBesideTheWindows(s, n, [&](const StepsDone& at) {
        count = ComputePeriodicComponents(net, p.p, comp, minSize, {at});
    });
    ReportComponentsSearched(s, n);
    ResetReportedConstants(s, 1);
    SetReportedConstant(s, 1, static_cast<double>(count));
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    p.vsebina = number + ". Periodic Strong Components of N" + netNumber +
                " [>=" + IntToString(minSize) + "] (" + IntToString(n) +
                ", comp.=" + IntToString(count) + ")";
    AppendLogLine(s, PeriodicComponentsCode.Head(number) + netNumber + " [" + IntToString(minSize) +
                         "] (" + IntToString(n) + ")");
    EndCommandWithTime(s);
    return count;
}

} // namespace vanzo
