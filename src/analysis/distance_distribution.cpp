/*
 * Counts how many ordered pairs of vertices lie at each distance from a set of sources and stores
 * the counts as a vector. The command gathers the sources; the computation builds the adjacency
 * and lets threads draw batches of sources from a shared atomic counter, with separate counts per
 * thread that are added up afterwards. A second, plain search then names the far end of the
 * longest distance. A stop ends the command before a vector is made.
 */
#include "analysis/distance_distribution.h"

#include "analysis/adjacency.h"
#include "analysis/info_helpers.h"
#include "analysis/source_progress.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/numeric/watched_side_by_side.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"
#include "platform/processors.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <string>
#include <thread>

namespace vanzo {

namespace {

// One thread's share: counts by distance and the number of sources searched.
struct Partial {
    // Indexed by distance; slot 0 stays 0, since a source is not counted as a pair with itself.
    std::vector<std::int64_t> counts;
    std::int64_t sources = 0;
};

// The searches from up to 64 sources at a time, side by side: bit b of a
// vertex's word says that source b has reached it. Each level spreads the
// bits new at the last level along the arcs, so a line is read once per
// level for all the sources of the batch that reached its tail then.
// far[k] := the largest distance reached from the source at position k.
void SearchSources(const Adjacency& adj, vint n, const std::vector<vint>& sources,
                   std::atomic<std::size_t>& next, std::atomic<std::int64_t>& done,
                   const std::atomic<bool>& stop, Partial& part, std::vector<vint>& far) {
    // One bit of a 64-bit word per source.
    constexpr std::size_t Batch = 64;
    part.counts.assign(VertexSlot(n) + 1, 0);
    std::vector<std::uint64_t> seen(VertexSlot(n) + 1, 0);
    std::vector<std::uint64_t> front(VertexSlot(n) + 1, 0);
    std::vector<std::uint64_t> reached(VertexSlot(n) + 1, 0);
    std::vector<vint> active;  // the vertices some source reached at the last level
    std::vector<vint> touched; // the vertices the lines from them lead to
    std::int64_t* count = part.counts.data();
    const AdjacencyIndex* start = adj.start.data();
    const vint* to = adj.to.data();
    for (;;) {
        // Looked at between batches, so a batch once begun is finished and its counts are whole.
        if (stop.load(std::memory_order_relaxed))
            return;
        // Every call gets its own range: 150 sources give batches from 0, 64 and 128, and a thread
        // that draws 192 leaves. As the ranges do not overlap, threads write to far without a
        // lock.
        const std::size_t from = next.fetch_add(Batch);
        if (from >= sources.size())
            return;
        const std::size_t end = std::min(sources.size(), from + Batch);
        // Clearing seen is enough: front is zeroed as its vertex is expanded and reached as
        // touched is read, so both are zero again when a batch ends.
        std::fill(seen.begin(), seen.end(), 0);
        std::uint64_t batch = 0;
        for (std::size_t k = from; k < end; ++k) {
            const vint s = sources[k];
            // A source outside 1..n is skipped: its far stays -1 and it is left out of
            // part.sources.
            if (s < 1 || s > n)
                continue;
            const std::uint64_t bit = std::uint64_t{1} << (k - from);
            seen[VertexSlot(s)] |= bit;
            front[VertexSlot(s)] |= bit;
            batch |= bit;
            far[k] = 0;
            ++part.sources;
        }
        active.clear();
        // A vertex listed twice among the sources holds two bits in one word, so it becomes active
        // once and both bits travel together.
        for (std::size_t k = from; k < end; ++k)
            if (sources[k] >= 1 && sources[k] <= n && front[VertexSlot(sources[k])] != 0 &&
                std::find(active.begin(), active.end(), sources[k]) == active.end())
                active.push_back(sources[k]);
        // A shortest path has at most n - 1 lines, so even the last pass, which finds nothing, has
        // a level of at most n and stays inside count.
        for (vint level = 1; batch != 0 && !active.empty(); ++level) {
            touched.clear();
            for (const vint v : active) {
                const std::uint64_t f = front[VertexSlot(v)];
                front[VertexSlot(v)] = 0;
                for (std::int64_t k = start[v]; k < start[v + 1]; ++k) {
                    // New bits gather in reached, not in front; otherwise a bit could cross two
                    // lines within one level and get too short a distance. A zero word means w is
                    // met for the first time at this level, which keeps touched free of
                    // duplicates.
                    std::uint64_t& r = reached[VertexSlot(to[k])];
                    if (r == 0)
                        touched.push_back(to[k]);
                    r |= f;
                }
            }
            active.clear();
            std::uint64_t grown = 0;
            std::int64_t found = 0;
            for (const vint w : touched) {
                // With reached 0110 and seen 0010, fresh is 0100: one new pair. Parallel lines
                // merge in the OR, so they add no extra pairs.
                const std::uint64_t fresh = reached[VertexSlot(w)] & ~seen[VertexSlot(w)];
                reached[VertexSlot(w)] = 0;
                if (fresh != 0) {
                    seen[VertexSlot(w)] |= fresh;
                    front[VertexSlot(w)] = fresh;
                    active.push_back(w);
                    grown |= fresh;
                    found += std::popcount(fresh);
                }
            }
            count[level] += found;
            // g &= g - 1 drops the lowest set bit: grown 1010 sets far at from + 1 and from + 3.
            // Later levels overwrite the value, which leaves the largest.
            for (std::uint64_t g = grown; g != 0; g &= g - 1)
                far[from + static_cast<std::size_t>(std::countr_zero(g))] = level;
        }
        done.fetch_add(static_cast<std::int64_t>(end - from));
    }
}

// The vertex taken last from the queue of the breadth-first search from s
// (s itself when it reaches nothing).
vint LastReached(const Adjacency& adj, vint n, vint s) {
    std::vector<char> seen(VertexSlot(n) + 1, 0);
    std::vector<vint> queue{s};
    seen[VertexSlot(s)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (const vint* w = adj.begin(queue[head]); w != adj.end(queue[head]); ++w)
            if (seen[VertexSlot(*w)] == 0) {
                seen[VertexSlot(*w)] = 1;
                queue.push_back(*w);
            }
    // Vertices join the queue in order of distance that never falls, so the last one is as far
    // from s as any.
    return queue.back();
}

[[maybe_unused]] std::string VertexText(const net1& net, vint v) {
    if (FullVertexData) {
        if (VertexSlot(v) < net.vd.size() && net.vd[VertexSlot(v)] != nullptr)
            return net.vd[VertexSlot(v)]->id + " (" + IntToString(v) + ")";
    }
    return IntToString(v);
}

} // namespace

DistanceDistribution ComputeDistanceDistribution(const net1& net, const std::vector<vint>& sources,
                                                 const std::function<bool(std::int64_t)>& progress,
                                                 unsigned threads) {
    const vint n = net.dimen;
    const Adjacency adj = RingOrderAdjacency(net, OutputMode);
    if (threads == 0)
        threads = static_cast<unsigned>(TeamSize(64));
    // Small work is not worth a thread.
    const double work = static_cast<double>(sources.size()) *
                        static_cast<double>(n + static_cast<vint>(adj.to.size()));
    // 1000 sources with n plus the adjacency entries at 3000 make 3e6, which stays on one thread.
    if (work < 4e6)
        threads = 1;
    // Gives a thread at least 64 sources: 200 sources allow 3 threads, and fewer than 128 run on
    // one. The inner max keeps the count from falling to 0.
    threads = static_cast<unsigned>(
        std::min<std::size_t>(threads, std::max<std::size_t>(1, sources.size() / 64)));
    std::vector<Partial> parts(threads);
    std::vector<vint> far(sources.size(), -1);
    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> stop{false};
    DistanceDistribution r;
    if (threads == 1 && !progress) {
        SearchSources(adj, n, sources, next, done, stop, parts[0], far);
    } else {
        // Asked once before the start, so a stop wanted already makes the searches return at their
        // first check. progress answers true to stop, hence the negation in the watch below.
        if (progress && progress(0))
            stop = true;
        WatchedSideBySide(
            threads, stop,
            [&](std::size_t t) { SearchSources(adj, n, sources, next, done, stop, parts[t], far); },
            [&] { return !(progress && progress(done.load())); });
        r.stopped = stop.load();
    }
    r.counts.assign(VertexSlot(n) + 1, 0);
    for (const Partial& p : parts) {
        for (std::size_t d = 0; d < p.counts.size(); ++d)
            r.counts[d] += p.counts[d];
        r.sources += p.sources;
    }
    // The first source, in order, that reaches the largest distance.
    vint farthest = -1;
    // The strict comparison keeps the earliest source on a tie. Starting from -1 lets a source
    // that reaches nothing (far 0) count, but not one that was skipped.
    for (std::size_t k = 0; k < far.size(); ++k)
        if (far[k] > farthest) {
            farthest = far[k];
            r.first = sources[k];
        }
    // LastReached needs a start within 1..n, which farthest >= 0 guarantees.
    if (farthest >= 0 && !r.stopped)
        r.last = LastReached(adj, n, r.first);
    for (vint d = n; d >= 1; --d)
        if (r.counts[VertexSlot(d)] > 0) {
            r.largest = d;
            break;
        }
    r.counts.resize(VertexSlot(r.largest) + 1);
    // Counts of 4 at distance 1 and 2 at distance 2 give 6 pairs and a sum of 8.
    for (vint d = 1; d <= r.largest; ++d) {
        r.pairs += r.counts[VertexSlot(d)];
        r.sum += static_cast<std::int64_t>(d) * r.counts[VertexSlot(d)];
    }
    // A searched source could reach n - 1 others: 3 sources among 10 vertices make 27 pairs.
    r.pairsConsidered = r.sources * static_cast<std::int64_t>(n > 0 ? n - 1 : 0);
    return r;
}

bool DistanceDistributionCommand(Session& s, bool fromCluster) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, fromCluster ? "Distribution of Distances from Vertices in Cluster"
                                : "Distribution of Distances");
    std::vector<vint> sources;
    if (fromCluster) {
        const skupina& cluster = *s.CurrentCluster;
        if (cluster.k != nullptr) {
            // The list is circular and k is one of its nodes: starting at its successor and
            // testing at the end visits k last, and works for a single member too.
            const stacktype* node = cluster.k->nasl;
            do {
                sources.push_back(node->id);
                node = node->nasl;
            } while (node != cluster.k->nasl);
        }
    } else {
        sources.resize(VertexSlot(n));
        for (vint v = 1; v <= n; ++v)
            sources[VertexSlot(v) - 1] = v;
    }
    // A "#" typed before this command began does not stop it.
    s.StopRequested = false;
    SourceProgress progress(s, static_cast<std::int64_t>(sources.size()));
    const DistanceDistribution r = ComputeDistanceDistribution(
        net, sources, [&progress](std::int64_t done) { return progress.After(done); });
    // Returning before NewVector leaves the current vector in place.
    if (r.stopped) {
        ReportLine(s, "Stopped.");
        EndCommandWithTime(s);
        return false;
    }
    NewVector(s, s.VectorList, s.CurrentVector, r.largest);
    // Taken after NewVector, so that v is the new vector; its entry d holds the number of pairs at
    // distance d.
    vec& v = *s.CurrentVector;
    for (vint d = 1; d <= r.largest; ++d)
        v.p[VertexSlot(d)] = static_cast<double>(r.counts[VertexSlot(d)]);
    ResetReportedConstants(s, 2);
    ReportLine(s, " Number of unreachable pairs: " + IntToString(r.pairsConsidered - r.pairs));
    // Without a reachable pair the average would divide by zero and there would be no two distant
    // vertices to name.
    if (r.pairs > 0) {
        const double average = static_cast<double>(r.sum) / static_cast<double>(r.pairs);
        ReportLine(s, " Average distance among reachable pairs: " + RealToString(average, 0, 5));
        SetReportedConstant(s, 1, average);
        SetReportedConstant(s, 2, static_cast<double>(r.largest));
        if (FullVertexData)
            ReportLine(s, " The most distant vertices: " + VertexText(net, r.first) + " and " +
                              VertexText(net, r.last) + ". Distance is " + IntToString(r.largest) +
                              ".");
        else
            ReportLine(s, " The most distant vertices: " + IntToString(r.first) + " and " +
                              IntToString(r.last) + ". Distance is " + IntToString(r.largest) +
                              ".");
    } else {
        SetReportedConstant(s, 2, 0);
        ReportLine(s, " No pair of vertices is reachable: there is no average distance.");
    }
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string cluster =
        fromCluster ? IntToString(s.CurrentCluster->oznaka_tabele) : std::string();
    v.vsebina = number + ". Distribution of Distances in N" + netNumber +
                (fromCluster ? " for vertices in Cluster" + cluster : std::string()) +
                SizeText(r.largest);
    if (fromCluster)
        AppendLogLine(s, ClusterDistanceDistributionCode.Head(number) + netNumber + " " + cluster +
                             SizeText(n));
    else
        AppendLogLine(s, DistanceDistributionCode.Head(number) + netNumber + SizeText(n));
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
