/*
 * Finds the longest shortest path in two stages. Bit-parallel breadth-first searches give the
 * eccentricities of a batch of start vertices, and a plain search is repeated just for a start
 * that beats the best so far, to learn its far end. Side-by-side workers write separate ranges of
 * one shared array; the comparison runs afterwards on the calling thread in vertex order, so the
 * thread count cannot change the result. The command around it asks for confirmation, reports
 * progress and, after a complete search, stores and logs the diameter; an interrupted search
 * returns before that.
 */
#include "analysis/diameter.h"

#include "analysis/adjacency.h"
#include "analysis/info_helpers.h"
#include "analysis/long_computation.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/watched_side_by_side.h"
#include "core/text/number_text.h"
#include "platform/processors.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace vanzo {

namespace {

// Spaces the progress reports and also sizes the eccentricity array, so a batch may not hold more
// starts than this. The first batch has 999 (1 to 999), later full ones 1000 (1000 to 1999).
constexpr vint Batch = 1000;

// One search's arrays: dist (-1 unreached) and the queue, which also tells
// which entries to clear before the next search.
struct Search {
    // A vertex is queued at most once per search, so this reserve covers the longest possible
    // queue.
    explicit Search(vint n) : dist(VertexSlot(n) + 1, -1) { queue.reserve(VertexSlot(n)); }
    std::vector<std::int32_t> dist;
    std::vector<vint> queue;

    // The farthest vertex from start: the last one taken from the queue.
    vint Run(const Adjacency& adj, vint start) {
        for (vint u : queue)
            dist[VertexSlot(u)] = -1;
        queue.clear();
        dist[VertexSlot(start)] = 0;
        queue.push_back(start);
        // Walked by index because the queue grows inside the loop. Distances never fall along the
        // queue, so its last entry is a farthest vertex; for a start that leads nowhere it is the
        // start itself.
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const vint v = queue[head];
            const std::int32_t next = dist[VertexSlot(v)] + 1;
            const vint* end = adj.end(v);
            for (const vint* w = adj.begin(v); w != end; ++w) {
                if (dist[VertexSlot(*w)] < 0) {
                    dist[VertexSlot(*w)] = next;
                    queue.push_back(*w);
                }
            }
        }
        return queue.back();
    }
};

// The eccentricities of up to 64 start vertices at once: one bit per start
// in every vertex's words, so one pass over a line serves all of them.
struct GroupSearch {
    explicit GroupSearch(vint n)
        : seen(VertexSlot(n) + 1, 0), frontier(VertexSlot(n) + 1, 0), next(VertexSlot(n) + 1, 0) {}
    // Bit k belongs to start k: seen marks the vertices it has reached, frontier those reached at
    // the previous level, next those of the level in progress. Run refills seen but relies on
    // frontier and next being zero on entry, which a finished run leaves behind.
    std::vector<std::uint64_t> seen, frontier, next;
    std::vector<vint> now, later;

    // ecc[k] := the largest finite distance from starts[k].
    void Run(const Adjacency& adj, const vint* starts, int count, std::int32_t* ecc) {
        std::fill(seen.begin(), seen.end(), 0);
        now.clear();
        for (int k = 0; k < count; ++k) {
            // Needs k below 64, hence the limit on count.
            const std::uint64_t bit = std::uint64_t{1} << k;
            const vint v = starts[k];
            if (frontier[VertexSlot(v)] == 0)
                now.push_back(v);
            seen[VertexSlot(v)] |= bit;
            frontier[VertexSlot(v)] |= bit;
            ecc[k] = 0;
        }
        // On the path 1 -> 2 -> 3 with starts 1 and 2 (bits 01 and 10), level 1 passes 01 to
        // vertex 2 and 10 to vertex 3, level 2 passes 01 to vertex 3, and level 3 finds nothing:
        // the eccentricities are 2 and 1.
        for (std::int32_t level = 1; !now.empty(); ++level) {
            later.clear();
            for (vint v : now) {
                const std::uint64_t f = frontier[VertexSlot(v)];
                const vint* end = adj.end(v);
                for (const vint* w = adj.begin(v); w != end; ++w) {
                    const std::uint64_t fresh = f & ~seen[VertexSlot(*w)];
                    if (fresh != 0) {
                        if (next[VertexSlot(*w)] == 0)
                            later.push_back(*w);
                        next[VertexSlot(*w)] |= fresh;
                    }
                }
            }
            // Cleared before the new bits move in, because a vertex can be in both now and later.
            // The move waits for the end of the pass, or a vertex could hand on bits gained at
            // this same level and distances would come out short.
            for (vint v : now)
                frontier[VertexSlot(v)] = 0;
            std::uint64_t reached = 0;
            for (vint w : later) {
                seen[VertexSlot(w)] |= next[VertexSlot(w)];
                frontier[VertexSlot(w)] = next[VertexSlot(w)];
                reached |= next[VertexSlot(w)];
                next[VertexSlot(w)] = 0;
            }
            // Each round drops the lowest set bit. Later levels overwrite earlier ones, so the
            // last level that reached something new stays as the eccentricity.
            for (; reached != 0; reached &= reached - 1)
                ecc[std::countr_zero(reached)] = level;
            now.swap(later);
        }
    }
};

// Vertex 0, which stands for both ends in a network without vertices, and vertices without a
// record get an empty label.
std::string Label(const net1& net, vint v) {
    if (v >= 1 && static_cast<std::size_t>(v) < net.vd.size() && net.vd[VertexSlot(v)] != nullptr)
        return net.vd[VertexSlot(v)]->id;
    return std::string();
}

std::string End(const net1& net, vint v, const std::string& gap) {
    return Label(net, v) + gap + "(" + IntToString(v) + ")";
}

} // namespace

Diameter ComputeDiameter(const net1& net, const DiameterOptions& options) {
    const vint n = net.dimen;
    Diameter d;
    if (n < 1)
        return d;
    const Adjacency adj = RingOrderAdjacency(net, OutputMode);
    unsigned threads = options.threads;
    if (threads == 0) {
        // Threads pay off only when the searches are long enough.
        const double work =
            static_cast<double>(n) * (static_cast<double>(n) + static_cast<double>(adj.to.size()));
        // With 1000 vertices, 2000 neighbour entries make 3e6 and one thread, 4000 make 5e6 and a
        // team.
        threads = work < 4e6 ? 1 : static_cast<unsigned>(TeamSize(64));
    }
    threads = std::clamp(threads, 1u, 64u);
    const std::size_t parts = std::min<std::size_t>(threads, VertexSlot(Batch));
    // A batch splits into at most 16 groups (1063 / 64), so more than 16 sets of arrays would
    // never be used.
    std::vector<GroupSearch> groupSearches(
        std::min<std::size_t>(parts, (VertexSlot(Batch) + 63) / 64), GroupSearch(n));
    Search search(n);
    std::vector<std::int32_t> length(VertexSlot(Batch));
    // Batches end before the multiples of 1000, where progress is reported.
    for (vint first = 1; first <= n;) {
        if (first % Batch == 0 && options.progress && !options.progress(first, d)) {
            d.completed = false;
            return d;
        }
        // From 1 this gives 999, from 1000 it gives 1999; with 2500 vertices the last batch is
        // 2000 to 2500.
        const vint last = std::min<vint>(n, (first / Batch + 1) * Batch - 1);
        const vint count = last - first + 1;
        const std::size_t used =
            std::min<std::size_t>(groupSearches.size(), VertexSlot((count + 63) / 64));
        // The eccentricities first, 64 start vertices at a time, the groups
        // handed out one by one so that a thread that shares its core with
        // others does not hold up the batch; then, in order, a plain search
        // from each start that could be the new longest, for its far end.
        const vint groups = (count + 63) / 64;
        std::atomic<vint> nextGroup{0};
        std::atomic<vint> groupsDone{0};
        std::atomic<bool> stop{false};
        const bool went = WatchedSideBySide(
            used, stop,
            [&](std::size_t part) {
                GroupSearch& group = groupSearches[part];
                std::vector<vint> starts(64);
                // The atomic counter gives a group to one worker only. The stop flag is read
                // between groups, so a group under way is finished first.
                for (vint g = nextGroup++; g < groups && !stop; g = nextGroup++) {
                    const vint from = first + g * 64;
                    const int size = static_cast<int>(std::min<vint>(64, last - from + 1));
                    for (int k = 0; k < size; ++k)
                        starts[static_cast<std::size_t>(k)] = from + k;
                    // Groups start 64 slots apart in length, so workers need no lock.
                    group.Run(adj, starts.data(), size, length.data() + (from - first));
                    ++groupsDone;
                }
            },
            [&] {
                // The last group may be short: with first 1000 and all 16 groups done the sum is
                // 2023, cut back to 1999.
                const vint done = std::min<vint>(first - 1 + groupsDone * 64, last);
                return !options.watch || options.watch(done);
            });
        if (!went) {
            d.completed = false;
            return d;
        }
        for (vint i = first; i <= last; ++i) {
            // The strict comparison keeps the smallest start on ties. As best begins at -1, vertex
            // 1 is taken even when its eccentricity is 0.
            if (d.best < length[VertexSlot(i - first)]) {
                d.best = length[VertexSlot(i - first)];
                d.from = i;
                d.to = search.Run(adj, i);
            }
        }
        first = last + 1;
    }
    return d;
}

bool DiameterInfo(Session& s) {
    ResetReportedConstants(s, 1);
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    if (!ConfirmLongComputation(s, n))
        return false;
    ClearStop(s);
    BeginCommand(s, "Searching the longest shortest path in " + net.vsebina);
    DiameterOptions options;
    LongWorkWatch watch(s, n, 5);
    options.progress = [&s, &net, n, &watch](vint i, const Diameter& d) {
        const double share = static_cast<double>(i) / static_cast<double>(n) * 100;
        ReportLine(s, IntToString(static_cast<std::int64_t>(std::nearbyint(share))) +
                          "% finished. From " + End(net, d.from, "") + " to " + End(net, d.to, "") +
                          " is distance " + IntToString(d.best) + ".");
        ReportLine(s, " Time spent:  " + ElapsedForProgress(s) + TimeLeftText(s, i, n));
        watch.Wrote();
        return GoOn(s);
    };
    options.watch = [&watch](vint done) { return watch(done); };
    const Diameter d = ComputeDiameter(net, options);
    if (!d.completed) {
        watch.EndStopped();
        return false;
    }
    // A network without vertices leaves best at -1, which is stored and printed as minus Infinity.
    const double best = d.best < 0 ? -static_cast<double>(Infinity) : static_cast<double>(d.best);
    SetReportedConstant(s, 1, best);
    const std::string bestText = d.best < 0 ? IntToString(-Infinity) : IntToString(d.best);
    ReportLine(s, " ");
    ReportLine(s, "           Result:   ");
    ReportLine(s, " The longest shortest path from " + End(net, d.from, " ") + " to " +
                      End(net, d.to, " ") + ". Diameter is " + bestText + ".");
    const std::string number = IntToString(net.oznaka_tabele);
    AppendLogLine(s, DiameterCode.Head(number) + number + " (" + IntToString(n) + ")");
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
