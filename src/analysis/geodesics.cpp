/*
 * Computes, for every ordered pair of vertices, the length of the shortest path and the number of
 * such paths, and turns both matrices into networks. The network is first reduced to flat lists of
 * distinct successors, which the searches only read. One breadth-first search per source then
 * fills that source's row in both matrices, so searches can run side by side without locking. The
 * command confirms the size and memory first, and makes the two networks only after all rows are
 * complete. A separate function builds the dense matrix of line values.
 */
#include "analysis/geodesics.h"

#include "analysis/long_computation.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/numeric/side_by_side.h"
#include "core/text/number_text.h"
#include "platform/processors.h"
#include "transform/network_command.h"

#include <algorithm>
#include <string>

namespace vanzo {

namespace {

// The distinct vertices one step from each vertex: arcs tail to head, edges
// both ways, a loop to its own vertex.
struct Steps {
    // The successors of v are to[start[v]] up to but not including to[start[v + 1]]; the extra
    // entry at the end closes the list of vertex n.
    std::vector<std::int64_t> start;
    std::vector<vint> to;
};

Steps DistinctSteps(const net1& net) {
    const vint n = net.dimen;
    std::vector<std::vector<vint>> next(VertexSlot(n) + 1);
    ForEachLine(net, [&](const lines& line) {
        vint from = 0;
        vint to = 0;
        if (RunsFromI(net, &line)) {
            from = line.i;
            to = line.j;
        } else {
            from = line.j;
            to = line.i;
        }
        next[VertexSlot(from)].push_back(to);
        // An edge that is a loop is stored once, as its reverse step is the same step.
        if (line.edge && line.i != line.j)
            next[VertexSlot(to)].push_back(from);
    });
    Steps steps;
    steps.start.assign(VertexSlot(n) + 2, 0);
    for (vint v = 1; v <= n; ++v) {
        std::vector<vint>& list = next[VertexSlot(v)];
        // Sorting brings repeats together for unique to drop. Parallel lines thus make one step;
        // otherwise two arcs 1 to 2 would count as two shortest paths.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        steps.start[VertexSlot(v) + 1] =
            steps.start[VertexSlot(v)] + static_cast<std::int64_t>(list.size());
        steps.to.insert(steps.to.end(), list.begin(), list.end());
    }
    return steps;
}

// Row `source` of both matrices by a breadth-first search counting paths.
// A closed walk back to the source is the shortest path to a vertex one
// step before it, and one step more.
void SearchFrom(const Steps& steps, vint source, std::vector<vint>& queue, std::int32_t* length,
                double* count) {
    // The row must arrive filled with -1, since a negative length marks a vertex not yet reached.
    std::int32_t* d = length - 1; // 1-based
    double* c = count - 1;
    queue.clear();
    queue.push_back(source);
    d[source] = 0;
    c[source] = 1;
    std::int32_t closed = -1;
    double closedCount = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const vint v = queue[head];
        const std::int32_t next = d[v] + 1;
        const double paths = c[v];
        for (std::int64_t k = steps.start[VertexSlot(v)]; k < steps.start[VertexSlot(v) + 1]; ++k) {
            const vint w = steps.to[static_cast<std::size_t>(k)];
            // Vertices leave the queue in order of distance, so the first return to the source is
            // the shortest and later ones count only at equal length. With edges 1-2 and 1-3,
            // source 1 gets length 2 and count 2.
            if (w == source) {
                if (closed < 0)
                    closed = next;
                if (closed == next)
                    closedCount += paths;
            } else if (d[w] < 0) {
                d[w] = next;
                c[w] = paths;
                queue.push_back(w);
            } else if (d[w] == next) {
                // Another shortest way to w. With arcs 1-2, 1-3, 2-4 and 3-4, vertex 4 gets 1 from
                // 2 and 1 from 3. All of these additions come before w leaves the queue, so its
                // count is final when passed on.
                c[w] += paths;
            }
        }
    }
    // The 0 and 1 that started the search give way to the closed walk, or to -1 and 0 if there is
    // none.
    d[source] = closed;
    c[source] = closed < 0 ? 0 : closedCount;
}

} // namespace

// Row by row and 0-based: the cell of tail i and head j is (i - 1) * n + (j - 1). Values of
// parallel lines add up.
std::vector<double> ConvertNetworkToMatrix(const net1& net) {
    const std::size_t n = VertexSlot(net.dimen);
    std::vector<double> matrix(n * n, 0.0);
    ForEachLine(net, [&](const lines& line) {
        const std::size_t i = VertexSlot(line.i) - 1;
        const std::size_t j = VertexSlot(line.j) - 1;
        if (line.edge) {
            matrix[i * n + j] += line.val;
            matrix[j * n + i] += line.val;
        } else if (RunsFromI(net, &line)) {
            matrix[i * n + j] += line.val;
        } else {
            matrix[j * n + i] += line.val;
        }
    });
    return matrix;
}

Geodesics ComputeGeodesics(const net1& net, const std::function<bool(vint done)>& progress) {
    const vint n = net.dimen;
    Geodesics g;
    g.n = n;
    const std::size_t cells = VertexSlot(n) * VertexSlot(n);
    g.length.assign(cells, -1);
    g.count.assign(cells, 0.0);
    const Steps steps = DistinctSteps(net);
    // Threads pay off only when the searches are long enough.
    const double work =
        static_cast<double>(n) * (static_cast<double>(n) + static_cast<double>(steps.to.size()));
    // With 1000 vertices and 2000 steps the work is 3e6, so a single thread does it all.
    const std::size_t parts = work < 4e6 ? 1 : TeamSize(16);
    // One queue for each part, reused from search to search to save allocations.
    std::vector<std::vector<vint>> queues(parts);
    constexpr vint Step = 10;
    for (vint first = 1; first <= n; first += Step) {
        const vint last = std::min<vint>(n, first + Step - 1);
        const std::size_t used = std::min<std::size_t>(parts, VertexSlot(last - first + 1));
        SideBySide(used, [&](std::size_t part) {
            // Sources are dealt out in turn: with four parts, the block 11 to 20 gives part 0 the
            // vertices 11, 15 and 19.
            for (vint v = first + static_cast<vint>(part); v <= last;
                 v += static_cast<vint>(used)) {
                const std::size_t row = g.Cell(v, 1);
                SearchFrom(steps, v, queues[part], g.length.data() + row, g.count.data() + row);
            }
        });
        // Progress is reported between blocks, and only after full ones: for n = 25, after 10 and
        // 20. On a stop, the rows past last still hold -1 and 0.
        if (last % Step == 0 && progress && !progress(last)) {
            g.completed = false;
            return g;
        }
    }
    return g;
}

bool GeodesicsMatricesCommand(Session& s) {
    net1* input = s.CurrentNetwork;
    const vint n = input->dimen;
    if (!ConfirmLongComputation(s, n))
        return false;
    // Both matrices, then up to n^2 lines in each of the two networks.
    const std::int64_t cells = static_cast<std::int64_t>(n) * n;
    if (!CheckMemoryFor(
            s, cells,
            static_cast<std::int64_t>(sizeof(std::int32_t) + sizeof(double) + 2 * LineRecordSize()),
            "Not enough memory for the geodesics matrices!"))
        return false;
    ClearStop(s);
    BeginCommand(s, "Computing geodesics");
    // A false answer from either the progress report or the stop check ends the computation.
    const Geodesics g = ComputeGeodesics(
        *input, [&s, n](vint done) { return ReportProgressAndGoOn(s, done, n, 5) && GoOn(s); });
    if (!g.completed) {
        EndInterrupted(s);
        return false;
    }
    const std::string source = IntToString(input->oznaka_tabele);
    const std::string size = " (" + IntToString(n) + ")";
    // Both networks start from the input pointer, so the second is not built on the first.
    net1* lengths = input;
    EnlargeNetwork(s, lengths, 0, false);
    s.CurrentNetwork = lengths;
    for (vint i = 1; i <= n; ++i)
        for (vint k = 1; k <= n; ++k) {
            const std::int32_t d = g.Length(i, k);
            // Every pair gets a line, n * n in all; an unreachable one carries Infinity instead of
            // -1.
            AddLine(*lengths, i, k, 1, 1, d < 0 ? static_cast<double>(Infinity) : d, false);
        }
    lengths->vsebina =
        IntToString(lengths->oznaka_tabele) + ". Shortest Path Length Matrix of N" + source + size;
    net1* counts = input;
    EnlargeNetwork(s, counts, 0, false);
    s.CurrentNetwork = counts;
    for (vint i = 1; i <= n; ++i)
        for (vint k = 1; k <= n; ++k)
            if (g.Count(i, k) > 0)
                AddLine(*counts, i, k, 1, 1, g.Count(i, k), false);
    // The count network, which has lines only for reachable pairs, is made last and stays current;
    // the log line carries its number.
    counts->vsebina =
        IntToString(counts->oznaka_tabele) + ". Geodesics Count Matrix of N" + source + size;
    AppendLogLine(s, GeodesicsCode.Head(IntToString(counts->oznaka_tabele)) + source + size);
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
