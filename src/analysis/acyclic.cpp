/*
 * Orders the vertices of an acyclic network and derives depths, longest paths and end vertices
 * from that order. The calculations share one scheme: count the lines entering each vertex, queue
 * those with none, and lower the counts along the leaving lines, so that a vertex is queued once
 * all its predecessors are done. Vertices on a cycle, or behind one, are never queued, which is
 * how a network that is not acyclic is detected. The commands on the Session run these
 * calculations on the current network and store the result as a new partition or permutation with
 * a log line.
 */
#include "analysis/acyclic.h"

#include "analysis/adjacency.h"
#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// visit(w, line) for every line leaving v (edges too), in ring order.
template <class Visit> void Leaving(const net1& net, vint v, Visit visit) {
    // The lines of v form a ring entered at entry, and both calls need the same vertex and filter
    // to walk it consistently. A vertex joined to v by parallel lines is visited once for each of
    // them.
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, OutputMode)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, OutputMode)))
        visit(OtherEnd(line, v), line);
}

template <class Visit> void Entering(const net1& net, vint v, Visit visit) {
    const linesp entry = net.vl[VertexSlot(v)];
    for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, InputMode)); line != nullptr;
         line = NextIncidentLine(entry, line, v, RingFilter(net, InputMode)))
        visit(OtherEnd(line, v), line);
}

// The partition of the vertices that no line enters (InputMode) or leaves
// (OutputMode), numbered 1, 2, ... in vertex order.
void SelectEnds(Session& s, DirectionModes mode) {
    const bool first = mode == InputMode;
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, first ? "Selecting First Vertices" : "Selecting Last Vertices");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& p = *s.CurrentPartition;
    IntArray degree;
    DegreesByDirection(net, degree, mode);
    vint next = 0;
    // Only vertices of degree 0 get a number: degrees 0, 2, 0, 1 give 1, 0, 2, 0.
    for (vint v = 1; v <= n; ++v)
        p.p[VertexSlot(v)] = degree[VertexSlot(v)] == 0 ? ++next : 0;
    const std::string number = IntToString(p.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    p.vsebina = number + (first ? ". First Vertices in N" : ". Last Vertices in N") + netNumber +
                SizeText(n);
    AppendLogLine(s, (first ? FirstVerticesCode : LastVerticesCode).Head(number) + netNumber +
                         SizeText(n));
    EndCommandWithTime(s);
}

} // namespace

// Returns false if the network has a cycle; order then holds only the vertices that could be
// placed, at its front. The array is enlarged when too short but never shrunk, and slot 0 is not
// used.
bool ComputeTopologicalOrder(const net1& net, IntArray& order) {
    const vint n = net.dimen;
    if (order.size() < VertexSlot(n) + 1)
        order.resize(VertexSlot(n) + 1);
    IntArray in;
    DegreesByDirection(net, in, InputMode);
    // The order itself is the queue: taken from its front, appended at its end.
    vint tail = 0;
    for (vint v = 1; v <= n; ++v)
        if (in[VertexSlot(v)] == 0)
            order[VertexSlot(++tail)] = v;
    // The bound tail grows while the loop runs, so vertices appended by the visit are themselves
    // processed later.
    for (vint head = 1; head <= tail; ++head)
        Leaving(net, order[VertexSlot(head)], [&](vint w, const lines*) {
            if (--in[VertexSlot(w)] == 0)
                order[VertexSlot(++tail)] = w;
        });
    return tail == n;
}

vint ComputeDepthLevels(const net1& net, const IntArray& order, IntArray& level) {
    const vint n = net.dimen;
    level.assign(VertexSlot(n) + 1, 0);
    vint depth = 0;
    for (vint i = 1; i <= n; ++i) {
        const vint v = order[VertexSlot(i)];
        if (level[VertexSlot(v)] == 0)
            level[VertexSlot(v)] = 1;
        Leaving(net, v, [&](vint w, const lines*) {
            level[VertexSlot(w)] = std::max(level[VertexSlot(v)] + 1, level[VertexSlot(w)]);
        });
        depth = std::max(depth, level[VertexSlot(v)]);
    }
    return depth;
}

bool ComputeLongestPathDepths(const net1& net, RealArray& earliest, RealArray& latest,
                              IntArray& work, bool useValues, vint& critical, RaisedLine raised) {
    const vint n = net.dimen;
    // One line can be given another value for this calculation without changing the network.
    auto weight = [&](const lines* line) {
        return line == raised.line ? raised.value : LineWeight(useValues, line);
    };
    earliest.assign(VertexSlot(n) + 1, 0.0);
    if (latest.size() < VertexSlot(n) + 1)
        latest.resize(VertexSlot(n) + 1);
    DegreesByDirection(net, work, InputMode);
    std::vector<vint> queue;
    queue.reserve(VertexSlot(n));
    for (vint v = 1; v <= n; ++v)
        if (work[VertexSlot(v)] == 0)
            queue.push_back(v);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const vint v = queue[head];
        Leaving(net, v, [&](vint w, const lines* line) {
            earliest[VertexSlot(w)] =
                std::max(earliest[VertexSlot(w)], earliest[VertexSlot(v)] + weight(line));
            if (--work[VertexSlot(w)] == 0)
                queue.push_back(w);
        });
    }
    // A count left above 0 means a cycle. The function stops here, before latest and critical are
    // calculated.
    for (vint v = 1; v <= n; ++v)
        if (work[VertexSlot(v)] >= 1)
            return false;
    DegreesByDirection(net, work, OutputMode);
    double c = 0;
    for (vint v = 1; v <= n; ++v)
        if (work[VertexSlot(v)] == 0)
            c = std::max(c, earliest[VertexSlot(v)]);
    critical = 0;
    queue.clear();
    for (vint v = n; v >= 1; --v) {
        // A huge start value lets the first leaving line set latest through the minimum.
        latest[VertexSlot(v)] = 1.7e308;
        if (work[VertexSlot(v)] == 0) {
            queue.push_back(v);
            latest[VertexSlot(v)] = c;
            // Exact comparison works here, as c is a copy of one of these earliest values.
            if (earliest[VertexSlot(v)] == c)
                work[VertexSlot(v)] = ++critical;
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const vint e = queue[head];
        Entering(net, e, [&](vint g, const lines* line) {
            latest[VertexSlot(g)] =
                std::min(latest[VertexSlot(g)], latest[VertexSlot(e)] - weight(line));
            if (--work[VertexSlot(g)] == 0) {
                // Sums and differences of reals may round differently, so a small tolerance
                // decides here. The count in work has just reached 0, so its slot is free for the
                // critical number.
                if (std::fabs(latest[VertexSlot(g)] - earliest[VertexSlot(g)]) < 1e-7)
                    work[VertexSlot(g)] = ++critical;
                queue.push_back(g);
            }
        });
    }
    return true;
}

// Returns 0 if the network has a cycle, and then adds no partition, because the order is tested
// before the node is appended.
vint MakeDepthPartition(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Depth Partition of acyclic network");
    IntArray order(VertexSlot(n) + 1, 0);
    vint depth = 0;
    if (ComputeTopologicalOrder(net, order)) {
        AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
        clu1& p = *s.CurrentPartition;
        depth = ComputeDepthLevels(net, order, p.p);
        ResetReportedConstants(s, 1);
        SetReportedConstant(s, 1, static_cast<double>(depth));
        const std::string number = IntToString(p.oznaka_tabele);
        const std::string netNumber = IntToString(net.oznaka_tabele);
        p.vsebina = number + ". Depth partition of N" + netNumber +
                    ", depth=" + IntToString(depth) + SizeText(n);
        AppendLogLine(s, DepthPartitionCode.Head(number) + netNumber + SizeText(n));
    }
    EndCommandWithTime(s);
    return depth;
}

bool MakeTopologicalOrdering(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Topological ordering of acyclic network");
    IntArray order(VertexSlot(n) + 1, 0);
    const bool complete = ComputeTopologicalOrder(net, order);
    if (complete) {
        AppendPartitionNode(s, s.PermutationList, s.CurrentPermutation, n, false);
        clu1& p = *s.CurrentPermutation;
        // Place i of the permutation holds the number of the vertex that comes i-th in the order.
        for (vint i = 1; i <= n; ++i)
            p.p[VertexSlot(i)] = order[VertexSlot(i)];
        const std::string number = IntToString(p.oznaka_tabele);
        const std::string netNumber = IntToString(net.oznaka_tabele);
        p.vsebina = number + ". Topological ordering of N" + netNumber + SizeText(n);
        AppendLogLine(s, TopologicalOrderCode.Head(number) + netNumber + SizeText(n));
    }
    EndCommandWithTime(s);
    return complete;
}

void SelectFirstVertices(Session& s) {
    SelectEnds(s, InputMode);
}

void SelectLastVertices(Session& s) {
    SelectEnds(s, OutputMode);
}

} // namespace vanzo
