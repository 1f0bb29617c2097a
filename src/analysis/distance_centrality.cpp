/*
 * Computes betweenness, closeness and proximity prestige by breadth-first searches from every
 * vertex, shared among threads. Closeness and prestige both go through Sums, which searches from
 * up to 64 sources at a time and returns counts and distance sums; betweenness searches from one
 * source at a time because it must also count paths. The threads take sources from an atomic
 * counter, while a watch reports progress and can stop them. Each command adds its result objects
 * first, then computes, and takes those objects away again when the computation was stopped.
 */
#include "analysis/distance_centrality.h"

#include "analysis/adjacency.h"
#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "analysis/long_computation.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/object_steps.h"
#include "core/frame/session.h"
#include "core/model/object_lists.h"
#include "core/numeric/watched_side_by_side.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/processors.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace vanzo {

namespace {

// Threads pay off only when the searches are long enough.
std::size_t PartsFor(vint n, const Adjacency& adj) {
    // A search costs at most about one step per vertex and per stored neighbour, so n searches
    // cost n * (n + neighbours). With 1000 vertices and 2000 stored neighbours that is 3e6, below
    // the limit, and one part does it all; with 3000 it is 4e6 and a team is used.
    const double work =
        static_cast<double>(n) * (static_cast<double>(n) + static_cast<double>(adj.to.size()));
    if (work < 4e6)
        return 1;
    return TeamSize(16);
}

// The progress hooks of the searches: progress(k) for each multiple k of
// step among the sources done, watch(done) while the threads work.
class SourceCount {
public:
    SourceCount(vint step, const std::function<void(vint)>& progress,
                const std::function<bool(vint)>& watch)
        : step_(step), progress_(progress), watch_(watch) {}
    std::atomic<vint> done{0};
    std::atomic<bool> stop{false};
    // Reports first, then asks the watch; false asks the threads to stop. An empty watch never
    // stops them.
    bool Watch() {
        const vint now = done.load();
        Passed(now);
        return !watch_ || watch_(now);
    }
    void Passed(vint now) {
        // One call can catch up on several multiples: with step 200, 200 already reported and 650
        // done, it reports 400 and 600. reported_ is a plain number, so two threads must not run
        // this at once.
        if (progress_)
            for (vint k = reported_ + step_; k <= now; k += step_) {
                progress_(k);
                reported_ = k;
            }
    }

private:
    vint step_;
    vint reported_ = 0;
    const std::function<void(vint)>& progress_;
    const std::function<bool(vint)>& watch_;
};

// work(part, source) for every source 1..n, the parts taking one source at
// a time on threads of their own; false when the watch stopped them.
template <class Work>
bool ForEverySource(vint n, vint step, std::size_t parts, Work work,
                    const std::function<void(vint)>& progress,
                    const std::function<bool(vint)>& watch) {
    SourceCount count(step, progress, watch);
    std::atomic<vint> next{1};
    const bool done = WatchedSideBySide(
        std::min<std::size_t>(parts, static_cast<std::size_t>(std::max<vint>(n, 1))), count.stop,
        [&](std::size_t part) {
            // Each part draws the next source when it is free, so long and short searches even
            // out. The counter may run past n, by up to one for each part, which the loop test
            // catches.
            for (vint source = next++; source <= n && !count.stop; source = next++) {
                work(part, source);
                ++count.done;
            }
        },
        [&] { return count.Watch(); });
    // The last watch may have come before the last sources were done; this reports the multiples
    // still owed.
    if (done)
        count.Passed(n);
    return done;
}

// Breadth-first searches from up to 64 sources at once, one bit per source:
// a line is followed once for all the sources whose search reaches its
// tail at the same distance. seen, frontier and next hold one word per
// vertex; the lists name the vertices whose words are not 0.
struct MultiSearch {
    // The words must all be 0 between runs. Run counts on it at its start and restores it at its
    // end, so one object serves many groups without clearing whole arrays.
    explicit MultiSearch(vint n)
        : seen(VertexSlot(n) + 1, 0), frontier(VertexSlot(n) + 1, 0), next(VertexSlot(n) + 1, 0) {}
    std::vector<std::uint64_t> seen, frontier, next;
    std::vector<vint> active, touched, visited;

    // From the sources first .. first + count - 1 through adj, at most
    // maxDistance (> 0) steps: reached[b] and sum[b] of source first + b,
    // the source itself left out.
    void Run(const Adjacency& adj, vint first, int count, std::int64_t maxDistance,
             std::int64_t* reached, std::int64_t* sum) {
        active.clear();
        visited.clear();
        // count must not exceed 64, the bits of a word. The sources are distinct vertices, so
        // plain assignment loses no bit.
        for (int b = 0; b < count; ++b) {
            const vint source = first + b;
            seen[VertexSlot(source)] = frontier[VertexSlot(source)] = std::uint64_t{1} << b;
            active.push_back(source);
            visited.push_back(source);
            reached[b] = sum[b] = 0;
        }
        // A maxDistance of 0 or less means no limit. The search also ends when a level brings no
        // source to a new vertex.
        for (std::int64_t d = 1; !active.empty() && (maxDistance <= 0 || d <= maxDistance); ++d) {
            touched.clear();
            for (vint v : active) {
                const std::uint64_t f = frontier[VertexSlot(v)];
                for (const vint* w = adj.begin(v); w != adj.end(v); ++w) {
                    std::uint64_t& x = next[VertexSlot(*w)];
                    // A word still 0 marks the first touch on this level, so each vertex enters
                    // the list once, however many lines lead to it.
                    if (x == 0)
                        touched.push_back(*w);
                    x |= f;
                }
            }
            // The old frontier must go before the new one is written, since a vertex can be in
            // both for different sources.
            for (vint v : active)
                frontier[VertexSlot(v)] = 0;
            active.clear();
            for (vint w : touched) {
                std::uint64_t& s = seen[VertexSlot(w)];
                // Keeps the sources that had not reached w before: with seen 0011 and next 0110 in
                // binary, fresh is 0100. This makes the distance counted below the shortest one,
                // and keeps a source from counting itself.
                const std::uint64_t fresh = next[VertexSlot(w)] & ~s;
                next[VertexSlot(w)] = 0;
                if (fresh == 0)
                    continue;
                // Must be tested before the new bits go in, or the vertex would be missed when
                // seen is cleared at the end.
                if (s == 0)
                    visited.push_back(w);
                s |= fresh;
                frontier[VertexSlot(w)] = fresh;
                active.push_back(w);
                // x & (x - 1) drops the lowest set bit, so the loop turns once for each fresh
                // source. With fresh 0101 at distance 2, sources first and first + 2 each gain one
                // vertex and 2 in their sums.
                for (std::uint64_t x = fresh; x != 0; x &= x - 1) {
                    const int b = __builtin_ctzll(x);
                    ++reached[b];
                    sum[b] += d;
                }
            }
        }
        // Vertices are left here only when the distance limit ended the search; their words must
        // not leak into the next run.
        for (vint v : active)
            frontier[VertexSlot(v)] = 0;
        for (vint v : visited)
            seen[VertexSlot(v)] = 0;
    }
};

ReachSums Sums(const net1& net, DirectionModes direction, std::int64_t maxDistance, vint step,
               const std::function<void(vint)>& progress, const std::function<bool(vint)>& watch) {
    const vint n = net.dimen;
    Adjacency adj;
    WatchedCall([&] { adj = UnorderedAdjacency(net, direction); },
                [&] { return watch && watch(0); });
    ReachSums r;
    r.reached.assign(VertexSlot(n) + 1, 0);
    r.sum.assign(VertexSlot(n) + 1, 0);
    const std::size_t parts = PartsFor(n, adj);
    std::vector<std::optional<MultiSearch>> searches(parts);
    // Groups of 64 sources, handed out one by one.
    constexpr vint Group = 64;
    SourceCount count(step, progress, watch);
    std::atomic<vint> next{1};
    r.completed = WatchedSideBySide(
        parts, count.stop,
        [&](std::size_t part) {
            for (vint from = next.fetch_add(Group); from <= n && !count.stop;
                 from = next.fetch_add(Group)) {
                // The last group may be short: with 130 vertices it starts at 129 and holds 2
                // sources.
                const int size = static_cast<int>(std::min<vint>(Group, n - from + 1));
                if (!searches[part])
                    searches[part].emplace(n);
                // The groups do not overlap, so the parts write to separate stretches of the two
                // arrays and need no lock.
                searches[part]->Run(adj, from, size, maxDistance, &r.reached[VertexSlot(from)],
                                    &r.sum[VertexSlot(from)]);
                count.done += size;
            }
        },
        [&] { return count.Watch(); });
    if (!r.completed)
        return r;
    count.Passed(n);
    // One source that does not reach all the others, within the distance limit if there is one,
    // makes connected false.
    for (vint v = 1; v <= n; ++v)
        r.connected = r.connected && r.reached[VertexSlot(v)] == n - 1;
    return r;
}

bool HasArcs(const net1& net) {
    bool arcs = false;
    ForEachLine(net, [&](const lines& line) { arcs = arcs || !line.edge; });
    return arcs;
}

// The progress line after k of n sources, with the estimate of the time
// left once the command has run a second.
std::function<void(vint)> ProgressLines(Session& s, vint n, LongWorkWatch& watch) {
    // Holds s and watch by reference, so the returned function must not be used after either is
    // gone.
    return [&s, n, &watch](vint k) {
        std::string elapsed = ElapsedSinceCommandStart(s);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s, RealToString(static_cast<double>(k) / static_cast<double>(n) * 100, 5, 2) +
                          "% finished. Time spent: " + elapsed + TimeLeftText(s, k, n));
        watch.Wrote();
    };
}

// A stopped command makes nothing: the count vectors it has just added go
// again (their numbers are given again) and the current one is as before.
void DropNewVectors(Session& s, int count, vec* before) {
    // Removes from the end of the list, so it must run before anything else is added there.
    for (int k = 0; k < count; ++k) {
        vec* last = s.VectorList;
        while (last != nullptr && last->nasl != nullptr)
            last = last->nasl;
        DisposeVector(s, s.VectorList, last, false, true);
    }
    s.CurrentVector = before;
}

std::function<bool(vint)> Watching(LongWorkWatch& watch) {
    return [&watch](vint done) { return watch(done); };
}

void RuledLine(Session& s, const std::string& text, std::size_t width) {
    const std::string rule(width, '-');
    ReportLine(s, rule);
    ReportLine(s, text);
    ReportLine(s, rule);
}

} // namespace

// Searches from every source, so a pair of vertices counts once in each direction. The result is
// empty when the watch stopped the work; otherwise it holds raw sums that the caller must scale.
RealArray BetweennessValues(const net1& net, const std::function<void(vint)>& progress,
                            const std::function<bool(vint)>& watch) {
    const vint n = net.dimen;
    Adjacency out;
    WatchedCall([&] { out = UnorderedAdjacency(net, OutputMode); },
                [&] { return watch && watch(0); });
    const std::size_t parts = PartsFor(n, out);
    // What one search keeps per vertex, side by side so that a visit reads
    // one place in memory.
    struct Node {
        double sigma = 0; // shortest paths from the source
        double delta = 0; // the source's dependency on the vertex
        vint distance = -1;
    };
    struct Work {
        explicit Work(vint n) : node(VertexSlot(n) + 1), value(VertexSlot(n) + 1, 0) {
            order.reserve(VertexSlot(n));
        }
        std::vector<Node> node;
        std::vector<vint> order;
        // The lines of the shortest-path graph, by tail in search order:
        // those of order[k] are successor[first[k] .. first[k + 1] - 1].
        std::vector<vint> successor;
        std::vector<std::size_t> first;
        std::vector<double> value;
    };
    // Each part makes its own memory on its thread, so that the calling
    // thread goes on watching.
    std::vector<std::optional<Work>> works(parts);
    const bool done = ForEverySource(
        n, 200, parts,
        [&](std::size_t part, vint source) {
            if (!works[part])
                works[part].emplace(n);
            Work& w = *works[part];
            // Only the vertices of this part's previous search need resetting, so small searches
            // in a large network stay cheap. It must come before order is cleared.
            for (vint u : w.order)
                w.node[VertexSlot(u)] = Node{};
            w.order.clear();
            w.successor.clear();
            w.first.clear();
            w.node[VertexSlot(source)] = Node{1, 0, 0};
            w.order.push_back(source);
            // Breadth first, counting the paths as the lines are met: every
            // line from a vertex one step nearer is one more way in,
            // parallel lines included.
            for (std::size_t head = 0; head < w.order.size(); ++head) {
                const vint v = w.order[head];
                const Node& at = w.node[VertexSlot(v)];
                const vint next = at.distance + 1;
                const double paths = at.sigma;
                w.first.push_back(w.successor.size());
                for (const vint* x = out.begin(v); x != out.end(v); ++x) {
                    Node& to = w.node[VertexSlot(*x)];
                    if (to.distance < 0) {
                        to.distance = next;
                        to.sigma = paths;
                        w.order.push_back(*x);
                        w.successor.push_back(*x);
                    } else if (to.distance == next) {
                        to.sigma += paths;
                        w.successor.push_back(*x);
                    }
                }
            }
            // Closes the range of the last vertex, so that first[k + 1] exists for every k.
            w.first.push_back(w.successor.size());
            // Farthest first, each vertex gathers from its successors.
            for (std::size_t k = w.order.size(); k-- > 1;) {
                // The loop stops before order[0], the source, which is no inner vertex of its own
                // paths. Farthest first means that the delta of each successor is final when it is
                // read.
                Node& at = w.node[VertexSlot(w.order[k])];
                double share = 0;
                for (std::size_t q = w.first[k]; q < w.first[k + 1]; ++q) {
                    const Node& to = w.node[VertexSlot(w.successor[q])];
                    // When two middle vertices both lead from the source to an end vertex, that
                    // end has sigma 2 and delta 0; each middle one gets a share of (1 + 0) / 2 =
                    // 0.5 and, with sigma 1, a delta of 0.5.
                    share += (1 + to.delta) / to.sigma;
                }
                at.delta = at.sigma * share;
                w.value[VertexSlot(w.order[k])] += at.delta;
            }
        },
        progress, watch);
    if (!done)
        return {};
    RealArray values(VertexSlot(n) + 1, 0);
    for (const std::optional<Work>& w : works)
        if (w)
            for (vint v = 1; v <= n; ++v)
                values[VertexSlot(v)] += w->value[VertexSlot(v)];
    return values;
}

ReachSums ClosenessSums(const net1& net, DirectionModes direction,
                        const std::function<void(vint)>& progress,
                        const std::function<bool(vint)>& watch) {
    return Sums(net, direction, 0, 200, progress, watch);
}

ReachSums DomainSums(const net1& net, DirectionModes direction, std::int64_t maxDistance,
                     const std::function<void(vint)>& progress,
                     const std::function<bool(vint)>& watch) {
    return Sums(net, direction, maxDistance, 2000, progress, watch);
}

bool BetweennessCentralityCommand(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    vec* const before = s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    ResetReportedConstants(s, 1);
    BeginCommand(s, "Betweenness centrality of " + net.vsebina);
    ClearStop(s);
    LongWorkWatch watch(s, n, 5);
    v.p = BetweennessValues(net, ProgressLines(s, n, watch), Watching(watch));
    if (v.p.empty()) {
        DropNewVectors(s, 1, before);
        watch.EndStopped();
        return false;
    }
    if (n > 2) {
        const double nn = static_cast<double>(n);
        double max = 0;
        double sum = 0;
        for (vint i = 1; i <= n; ++i) {
            double& x = v.p[VertexSlot(i)];
            // There are (n - 1)(n - 2) ordered pairs of other vertices, so the value becomes a
            // share of them; an n of 1 or 2 would divide by 0.
            x = x / (nn - 1) / (nn - 2);
            max = std::max(max, x);
            sum += x;
        }
        // Adds up how far each value lies below the largest, then scales. The values 1, 0, 0, 0, 0
        // give (5 - 1) / 4 = 1.
        const double c = (max * nn - sum) / (nn - 1);
        SetReportedConstant(s, 1, c);
        RuledLine(s, "Network Betweenness Centralization = " + RealToString(c, 0, 8), 47);
    }
    EndCommandWithTime(s);
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    v.vsebina = number + ". Betweenness centrality in N" + netNumber + SizeText(n);
    AppendLogLine(s, BetweennessCode.Head(number) + netNumber + SizeText(n));
    return true;
}

bool ClosenessCentralityCommand(Session& s, DirectionModes direction) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    vec* const before = s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    ResetReportedConstants(s, 1);
    const std::string word = DirectionWord(direction);
    BeginCommand(s, word + "closeness centrality of " + net.vsebina);
    ClearStop(s);
    LongWorkWatch watch(s, n, 5);
    const ReachSums r = ClosenessSums(net, direction, ProgressLines(s, n, watch), Watching(watch));
    if (!r.completed) {
        DropNewVectors(s, 1, before);
        watch.EndStopped();
        return false;
    }
    const double nn = static_cast<double>(n);
    double max = 0;
    double sum = 0;
    for (vint i = 1; i <= n; ++i) {
        const double reached = static_cast<double>(r.reached[VertexSlot(i)]);
        // This is reached / sum, the inverse mean distance, times (reached + 1) / n, the share of
        // the network in reach, the vertex itself included. With n = 5, 2 reached and a sum of 3
        // it gives 2 * 3 / (3 * 5) = 0.4; a vertex that reaches none gets 0 rather than 0 / 0.
        const double x =
            reached > 0 ? reached * (reached + 1) / (static_cast<double>(r.sum[VertexSlot(i)]) * nn)
                        : 0;
        v.p[VertexSlot(i)] = x;
        max = std::max(max, x);
        sum += x;
    }
    if (n > 2) {
        if (r.connected) {
            const bool arcs = HasArcs(net);
            // The first divisor is the total shortfall in a star of edges: with n = 5 the centre
            // has 1 and each leaf 4 / 7, so the four leaves fall short by 3 / 7 each, 12 / 7 in
            // all, which is 4 * 3 / 7.
            const double d =
                !arcs || direction == AllMode ? (nn - 1) * (nn - 2) / (2 * nn - 3) : nn - 1;
            const double c = (max * nn - sum) / d;
            SetReportedConstant(s, 1, c);
            RuledLine(s, "Network " + word + "Closeness Centralization = " + RealToString(c, 0, 8),
                      52);
        } else {
            RuledLine(s,
                      std::string("Closeness Centralization cannot be computed since the network "
                                  "is not ") +
                          (direction == AllMode ? "weakly" : "strongly") + " connected!",
                      88);
        }
    }
    EndCommandWithTime(s);
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    v.vsebina = number + ". " + word + "closeness centrality in N" + netNumber + SizeText(n);
    AppendLogLine(s, ClosenessCode.Head(number) + netNumber + " [" + IntToString(direction) + "]" +
                         SizeText(n));
    return true;
}

bool ProximityPrestigeCommand(Session& s, DirectionModes direction, std::int64_t maxDistance) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    // Leaves before anything is added to the lists; further down n - 1 is a divisor.
    if (n < 2)
        return false;
    clu1* const partitionBefore = s.CurrentPartition;
    vec* const before = s.CurrentVector;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& size = *s.CurrentPartition;
    // Each NewVector makes its vector the current one, so each reference is taken at once;
    // prestige comes last and stays current.
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& normalized = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& average = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& prestige = *s.CurrentVector;
    std::string d = DirectionWord(direction);
    // Drops the blank that ends the word, since the texts below put in their own.
    d.pop_back();
    if (maxDistance > 0)
        d += " [" + IntToString(maxDistance) + "]";
    BeginCommand(s, d + " Proximity Prestige");
    ClearStop(s);
    LongWorkWatch watch(s, n, 5);
    const ReachSums r =
        DomainSums(net, direction, maxDistance, ProgressLines(s, n, watch), Watching(watch));
    if (!r.completed) {
        DropNewVectors(s, 3, before);
        clu1* made = s.CurrentPartition;
        DisposePartitionOrPermutation(s, s.PartitionList, made, "partition ", false, true);
        s.CurrentPartition = partitionBefore;
        watch.EndStopped();
        return false;
    }
    const double zeroByZero = s.Options.ZeroByZeroResult;
    for (vint i = 1; i <= n; ++i) {
        const std::size_t k = VertexSlot(i);
        size.p[k] = static_cast<vint>(r.reached[k]);
        const double count = static_cast<double>(r.reached[k]);
        average.p[k] = count > 0 ? static_cast<double>(r.sum[k]) / count : zeroByZero;
        normalized.p[k] = count / static_cast<double>(n - 1);
        // With n = 5, 2 reached and a sum of 3, the normalized size is 0.5, the average 1.5 and
        // the prestige 0.333. An empty domain has ZeroByZeroResult as its average; if that is 0,
        // the prestige takes it too.
        if (average.p[k] != 0)
            prestige.p[k] = normalized.p[k] / average.p[k];
        else
            prestige.p[k] = normalized.p[k] == 0 ? zeroByZero : s.Options.DivideByZeroResult;
    }
    EndCommandWithTime(s);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string in = " Domain in N" + netNumber + SizeText(n);
    size.vsebina = IntToString(size.oznaka_tabele) + ". Size of " + d + in;
    normalized.vsebina = IntToString(normalized.oznaka_tabele) + ". Normalized Size of " + d + in;
    average.vsebina = IntToString(average.oznaka_tabele) + ". Average Distance from " + d + in;
    prestige.vsebina = IntToString(prestige.oznaka_tabele) + ". " + d + " Proximity Prestige of N" +
                       netNumber + SizeText(n);
    AppendLogLine(s, ProximityPrestigeCode.Head(IntToString(prestige.oznaka_tabele)) + netNumber +
                         " [" + IntToString(maxDistance) + "," + IntToString(direction) + "]" +
                         SizeText(n));
    return true;
}

} // namespace vanzo
