/*
 * Finds islands, connected groups of vertices within a size range that stand above their
 * surroundings, by line values or by vertex values. Both computations add lines or vertices from
 * the highest value down and record each joining of groups in a merge tree. A second pass walks
 * that tree from the last node back, so that a parent is settled before its children, and numbers
 * the topmost groups that qualify. The two command procedures run a computation on the current
 * objects, then store the partition, the titles, the reported count and the log line.
 */
#include "analysis/islands.h"

#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/clock.h"
#include "transform/network_command.h"

namespace vanzo {

namespace {

// A node of a merge tree; 0 is no node.
struct IslandNode {
    vint size = 1;
    vint a = 0, b = 0; // line version: that line's ends
    double value = 0;  // line version: that line's value
    vint child1 = 0;   // line version: the two joined roots
    vint child2 = 0;
    vint firstChild = 0; // vertex version: the child list
    vint nextSibling = 0;
    vint parent = 0; // line version: set in the numbering pass only
    // The shape of the group, kept for the simple form: 0 when all its values are equal, 1 when it
    // has one peak, 2 when it has more. A group in state 2 is refused as a simple island.
    std::uint8_t state = 0;
    // False when the node above has the same value. Such a group is only part of a larger one at
    // that level and cannot be an island itself. A root keeps true.
    bool strict = true;
};

// Reports the progress of a pass at most every 10 seconds.
class TenSecondProgress {
public:
    // The clock starts at construction, so a pass shorter than 10 seconds reports nothing.
    TenSecondProgress(Session& s) : s_(s), last_(RunClock(s).MonotonicMilliseconds()) {}
    void At(double percent) {
        const std::int64_t now = RunClock(s_).MonotonicMilliseconds();
        if (now - last_ <= 10000)
            return;
        last_ = now;
        std::string elapsed = ElapsedSinceCommandStart(s_);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s_, RealToString(percent, 7, 2) + "% finished. Time spent: " + elapsed);
    }

private:
    Session& s_;
    std::int64_t last_;
};

// The bracket stays open: 2 and 5 give " [2,5", and the caller adds either "]" or the network mode
// and "]".
std::string Bounds(vint minSize, vint maxSize) {
    return " [" + IntToString(minSize) + "," + IntToString(maxSize);
}

} // namespace

LineIslands ComputeLineIslands(const net1& net, const IslandOptions& o) {
    const vint n = net.dimen;
    LineIslands r;
    r.island.assign(VertexSlot(n) + 1, 0);
    r.height.assign(VertexSlot(n) + 1, 0.0);
    // The line values sorted descending, with each line's ends moved along:
    // the comparisons and moves are those of sorting the lines themselves,
    // so equal values keep that sort's order. Ordinary pages: huge ones
    // would make later runs quicker, but the first run in a program, the one
    // a user waits for, pays for the system assembling them.
    struct Ends {
        vint i, j;
    };
    std::vector<double> keys;
    std::vector<Ends> ends;
    keys.reserve(net.arena.LiveCount() + 1);
    ends.reserve(net.arena.LiveCount() + 1);
    // Entry 0 is filler in both arrays, so that the ranks run from 1 to m.
    keys.push_back(0);
    ends.push_back({});
    ForEachLine(net, [&](const lines& line) {
        keys.push_back(line.val);
        ends.push_back({line.i, line.j});
    });
    const vint m = static_cast<vint>(keys.size()) - 1;
    WirthHeapSortAlong(keys, ends, m, [](double x, double y) { return x <= y; });
    // Joining n vertices takes at most n - 1 merges, so node numbers reach at most 2n - 1. The
    // full size is allocated at once, which also keeps the reference nb valid while other nodes
    // are used.
    const std::size_t nodes = VertexSlot(n) + VertexSlot(n > 0 ? n : 1);
    std::vector<IslandNode> node(nodes, IslandNode{});
    auto value = [&](vint x) { return node[VertexSlot(x)].value; };
    // A union-find forest over the vertices, joined by size, every search
    // compressing its path; 0 is no parent. top[v] of a root v is the merge
    // node of its set.
    std::vector<vint> up(VertexSlot(n) + 1, 0);
    std::vector<vint> top(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        top[VertexSlot(v)] = v;
    auto root = [&](vint x) {
        vint found = x;
        while (up[VertexSlot(found)] != 0)
            found = up[VertexSlot(found)];
        // The second walk hangs each vertex passed directly under the root, so later searches from
        // them are short.
        while (x != found) {
            const vint next = up[VertexSlot(x)];
            up[VertexSlot(x)] = found;
            x = next;
        }
        return found;
    };
    vint made = n;
    for (vint rank = 1; rank <= m; ++rank) {
        if (o.progress && (rank & 4095) == 0)
            o.progress(static_cast<double>(rank) / static_cast<double>(m) * 100);
        // The ends of a later line are fetched ahead: the searches wait on memory.
        if (rank + 16 <= m) {
            __builtin_prefetch(&up[VertexSlot(ends[VertexSlot(rank + 16)].i)]);
            __builtin_prefetch(&up[VertexSlot(ends[VertexSlot(rank + 16)].j)]);
        }
        const Ends& line = ends[VertexSlot(rank)];
        const double level = keys[VertexSlot(rank)];
        const vint su = root(line.i);
        const vint sw = root(line.j);
        // The ends are already joined by lines at least as strong. Loops and parallel lines also
        // end here, and no node is made for them.
        if (su == sw)
            continue;
        const vint ru = top[VertexSlot(su)];
        const vint rw = top[VertexSlot(sw)];
        const vint b = ++made;
        IslandNode& nb = node[VertexSlot(b)];
        nb.size = node[VertexSlot(ru)].size + node[VertexSlot(rw)].size;
        nb.a = line.i;
        nb.b = line.j;
        nb.value = level;
        nb.child1 = ru;
        nb.child2 = rw;
        nb.strict = true;
        auto flat = [&](vint x) {
            // A side is flat at this level when it is a single vertex or when all its joining
            // lines equal the current value.
            return node[VertexSlot(x)].state == 0 && (x <= n || value(x) == level);
        };
        if (o.simple) {
            const bool fu = flat(ru);
            const bool fw = flat(rw);
            if (fu && fw)
                nb.state = 0;
            else if ((fu && node[VertexSlot(rw)].state != 2) ||
                     (fw && node[VertexSlot(ru)].state != 2))
                nb.state = 1;
            else
                nb.state = 2;
        }
        // Only now is the level at which each side is absorbed known, so its strictness is decided
        // here.
        for (vint x : {ru, rw})
            node[VertexSlot(x)].strict = x <= n || value(x) > level;
        // The union-find root and the merge node are separate: the smaller set goes under the
        // larger one's root vertex, and that root then points to the new merge node.
        const bool uBigger = node[VertexSlot(ru)].size >= node[VertexSlot(rw)].size;
        up[VertexSlot(uBigger ? sw : su)] = uBigger ? su : sw;
        top[VertexSlot(uBigger ? su : sw)] = b;
    }
    for (vint a = made; a > n; --a) {
        IslandNode& na = node[VertexSlot(a)];
        vint island = 0;
        vint heir = 0;
        if (na.parent == 0) {
            // A group that is too small settles its whole subtree as 0, since its parts are
            // smaller still. A group refused for another reason leaves heir 0, so its children are
            // judged on their own.
            if (na.size < o.minSize) {
                heir = a;
            } else if (na.size <= o.maxSize && na.strict && (!o.simple || na.state != 2)) {
                island = ++r.count;
                heir = a;
            }
        } else {
            heir = na.parent;
            // The heir was visited earlier and wrote its island to its own line's ends, so one of
            // them gives the number for everything below it.
            island = r.island[VertexSlot(node[VertexSlot(heir)].a)];
        }
        // The height is the value of the island's top merge, the weakest line needed to hold it
        // together.
        const double height = island != 0 ? node[VertexSlot(heir)].value : 0.0;
        // Writing just two ends is enough, because a vertex's first merge uses a line ending at
        // it. That merge is visited last among those above the vertex, so its value stands. A
        // vertex in no merge keeps 0, even with a minimum size of 1.
        for (vint v : {na.a, na.b}) {
            r.island[VertexSlot(v)] = island;
            r.height[VertexSlot(v)] = height;
        }
        node[VertexSlot(na.child1)].parent = heir;
        node[VertexSlot(na.child2)].parent = heir;
    }
    return r;
}

vint ComputeVertexIslands(const net1& net, const std::vector<double>& values,
                          const IslandOptions& o, IntArray& island) {
    const vint n = net.dimen;
    island.assign(VertexSlot(n) + 1, 0);
    // The sort works on a copy because value() still reads the original values by vertex. The
    // vector must hold n + 1 entries, with entry 0 unused.
    std::vector<double> keys(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n) + 1);
    std::vector<vint> at(VertexSlot(n) + 1, 0); // at[q]: the vertex at position q
    HeapSortDescending(keys, at, n);
    std::vector<vint> position(VertexSlot(n) + 1, 0);
    for (vint q = 1; q <= n; ++q)
        position[VertexSlot(at[VertexSlot(q)])] = q;
    std::vector<IslandNode> node(VertexSlot(n) + 1, IslandNode{});
    auto value = [&](vint q) { return values[VertexSlot(at[VertexSlot(q)])]; };
    for (vint q = 1; q <= n; ++q) {
        if (o.progress && (q & 4095) == 0)
            o.progress(static_cast<double>(q) / static_cast<double>(n) * 100);
        const vint v = at[VertexSlot(q)];
        IslandNode& nq = node[VertexSlot(q)];
        const linesp entry = net.vl[VertexSlot(v)];
        for (linesp line = FirstIncidentLine(entry, v, AnyDirection); line != nullptr;
             line = NextIncidentLine(entry, line, v, AnyDirection)) {
            const vint w = position[VertexSlot(OtherEnd(line, v))];
            // Only neighbours already placed, with a value at least as high, are joined now. A
            // later neighbour handles the line at its own turn, and a loop gives w equal to q.
            if (w >= q)
                continue;
            vint x = w;
            // While the tree is built, parent serves as a search path and is redirected to q on
            // the way up. The real tree survives in the child lists, which the numbering pass
            // uses.
            while (node[VertexSlot(x)].parent != 0) {
                const vint up = node[VertexSlot(x)].parent;
                node[VertexSlot(x)].parent = q;
                x = up;
            }
            if (x == q)
                continue;
            IslandNode& nx = node[VertexSlot(x)];
            nx.parent = q;
            nx.nextSibling = nq.firstChild;
            nq.firstChild = x;
            nq.size += nx.size;
            nx.strict = value(x) > value(q);
            if (o.simple) {
                // A higher child adds a peak: the first one in state 0 or 1 gives 1, a second
                // gives 2. A child of equal value belongs to the same level, so the peak counts
                // are added and capped at 2.
                if (value(x) > value(q))
                    nq.state = nq.state != 0 || nx.state == 2 ? 2 : 1;
                else if (value(x) == value(q))
                    nq.state = static_cast<std::uint8_t>(std::min(nq.state + nx.state, 2));
            }
        }
    }
    vint count = 0;
    // On a path 1-2-3 with values 5, 3, 4 and sizes 1..2, vertex 2 comes last and its group of 3
    // is too large, so it gets 0. Vertex 3 then becomes island 1 and vertex 1 island 2. Unlike in
    // the line version, a single vertex can be an island.
    for (vint g = n; g >= 1; --g) {
        IslandNode& ng = node[VertexSlot(g)];
        vint value0 = 0;
        vint heir = 0;
        if (ng.parent == 0) {
            if (ng.size < o.minSize) {
                heir = g;
            } else if (ng.size <= o.maxSize && ng.strict && (!o.simple || ng.state != 2)) {
                value0 = ++count;
                heir = g;
            }
        } else {
            value0 = island[VertexSlot(at[VertexSlot(ng.parent)])];
            heir = g;
        }
        island[VertexSlot(at[VertexSlot(g)])] = value0;
        // This replaces the search paths left in parent before the children are visited, since
        // each child has a lower position than g.
        for (vint c = ng.firstChild; c != 0; c = node[VertexSlot(c)].nextSibling)
            node[VertexSlot(c)].parent = heir;
    }
    return count;
}

void FindIslandsByLineWeights(Session& s, vint minSize, vint maxSize, bool simple,
                              int networkMode) {
    BeginCommand(s, "Computing islands [Line Weights]");
    TenSecondProgress progress(s);
    IslandOptions o{minSize, maxSize, simple, [&](double p) { progress.At(p); }};
    const net1& source = *s.CurrentNetwork;
    const vint n = source.dimen;
    // The number is kept now because the titles and the log must name the source network even
    // after a new one becomes current.
    const std::int32_t c = source.oznaka_tabele;
    LineIslands r = ComputeLineIslands(source, o);
    if (n > 1000000)
        ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& height = *s.CurrentVector;
    for (vint v = 1; v <= n; ++v) {
        part.p[VertexSlot(v)] = r.island[VertexSlot(v)];
        height.p[VertexSlot(v)] = r.height[VertexSlot(v)];
    }
    if (networkMode == 0 || networkMode == 1) {
        if (networkMode == 1)
            EnlargeNetwork(s, s.CurrentNetwork, 0, true);
        RemoveLinesWhere(*s.CurrentNetwork, [&](const lines& line) {
            const vint a = r.island[VertexSlot(line.i)];
            const vint b = r.island[VertexSlot(line.j)];
            // A line stays only inside one island and at or above its height: with height 4, a
            // line of 4 stays and one of 3 goes.
            return (a == 0 && b == 0) || a != b || line.val < r.height[VertexSlot(line.i)];
        });
    }
    ResetReportedConstants(s, 1);
    SetReportedConstant(s, 1, static_cast<double>(r.count));
    const std::string sText = simple ? " /Simple" : "";
    const std::string tail = "] in N" + IntToString(c) + Bounds(minSize, maxSize) + "] (" +
                             IntToString(n) + ", Islands=" + IntToString(r.count) + ")";
    part.vsebina = IntToString(part.oznaka_tabele) + ". Islands [Line Weights" + sText + tail;
    height.vsebina =
        IntToString(height.oznaka_tabele) + ". Height of Islands [Line Weights" + sText + tail;
    if (networkMode == 0 || networkMode == 1)
        s.CurrentNetwork->vsebina =
            IntToString(s.CurrentNetwork->oznaka_tabele) + ". Islands [Line Weights" + sText + tail;
    AppendLogLine(
        s, (simple ? LineIslands1Code : LineIslands2Code).Head(IntToString(part.oznaka_tabele)) +
               IntToString(c) + Bounds(minSize, maxSize) + "," + IntToString(networkMode) + "] (" +
               IntToString(n) + ")");
    EndCommandWithTime(s);
}

void FindIslandsByVertexWeights(Session& s, vint minSize, vint maxSize, bool simple) {
    BeginCommand(s, "Computing islands [Vertex Weights]");
    TenSecondProgress progress(s);
    IslandOptions o{minSize, maxSize, simple, [&](double p) { progress.At(p); }};
    const net1& net = *s.CurrentNetwork;
    // The vector needs as many vertices as the network; the command's need checks that before the
    // run.
    const vec& weights = *s.CurrentVector;
    const vint n = net.dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    IntArray island;
    const vint k = ComputeVertexIslands(net, weights.p, o, island);
    if (n > 1000000)
        ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    for (vint v = 1; v <= n; ++v)
        part.p[VertexSlot(v)] = island[VertexSlot(v)];
    ResetReportedConstants(s, 1);
    SetReportedConstant(s, 1, static_cast<double>(k));
    const std::string c = IntToString(net.oznaka_tabele);
    const std::string vText = IntToString(weights.oznaka_tabele);
    part.vsebina = IntToString(part.oznaka_tabele) + ". Islands [Vertex Weights" +
                   (simple ? " /Simple" : "") + "] in N" + c + " according to V" + vText +
                   Bounds(minSize, maxSize) + "] (" + IntToString(n) +
                   ", Islands=" + IntToString(k) + ")";
    AppendLogLine(
        s,
        (simple ? VertexIslands1Code : VertexIslands2Code).Head(IntToString(part.oznaka_tabele)) +
            c + " " + vText + Bounds(minSize, maxSize) + "] (" + IntToString(n) + ")");
    EndCommandWithTime(s);
}

} // namespace vanzo
