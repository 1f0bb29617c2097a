/*
 * Counts the lines among each vertex's neighbours and turns the counts into clustering
 * coefficients. The lines are first gathered into a table of distinct neighbours with summed
 * weights, which both counting passes then read. The triangle pass reorders that table and the
 * distance-2 pass needs it whole, so the distance-2 pass has to run first. The passes ask goOn as
 * they go, and after a no they skip the remaining vertices, leaving their entries unfinished. The
 * command runs the computation beside the windows and only then puts the results into the session
 * as a partition, two vectors, constants and text.
 */
#include "analysis/clustering_coefficients.h"

#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "analysis/vertex_chunks.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/live_work.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/dialogs.h"
#include "transform/network_command.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace vanzo {

namespace {

// goOn as the progress of ForVerticesInChunks: once it says no, the
// remaining vertices are skipped.
class Stopper {
public:
    explicit Stopper(const std::function<bool(vint)>& goOn) : goOn_(goOn) {}
    // Relaxed order is enough because the flag publishes no other data: a thread that sees it late
    // merely handles a few more vertices.
    bool stopped() const { return stopped_.load(std::memory_order_relaxed); }
    std::function<void(vint)> progress() {
        // Calling an empty std::function throws, so an empty goOn gives an empty progress instead
        // of a wrapper around it.
        if (!goOn_)
            return {};
        return [this](vint v) {
            if (!goOn_(v))
                stopped_.store(true, std::memory_order_relaxed);
        };
    }

private:
    // Held by reference, and progress() captures this, so both goOn and the Stopper must outlive
    // the pass that uses them.
    const std::function<bool(vint)>& goOn_;
    std::atomic<bool> stopped_{false};
};

// The distinct other vertices joined to each vertex, each with the summed
// weight of the lines to it (an arc 1, an edge 2): v's are
// to[start[v] .. start[v] + count[v] - 1], in no particular order.
struct NeighbourTable {
    // Positions are laid out before merging, so v's room runs up to start[v + 1], and entry n + 1
    // closes vertex n's. After merging, the slots from end(v) to start[v + 1] are leftovers that
    // must not be read.
    std::vector<std::int64_t> start; // n + 2 entries
    std::vector<vint> count;
    std::vector<vint> to;
    std::vector<std::int32_t> weight;
    bool multiple = false; // some vertex's leaving lines reach one vertex twice
    bool stopped = false;  // goOn ended the building: the table is unfinished
    std::int64_t begin(vint v) const { return start[VertexSlot(v)]; }
    std::int64_t end(vint v) const { return start[VertexSlot(v)] + count[VertexSlot(v)]; }
};

// One pass over the lines copies their ends (loops apart); threads then
// fill each vertex's ends from their share of the copy, merge them by other
// vertex and check for a vertex reached twice by the lines leaving it.
NeighbourTable Neighbours(const net1& net, const std::function<bool(vint)>& goOn = {}) {
    const vint n = net.dimen;
    NeighbourTable a;
    auto stopHere = [&] {
        // Asked with 0 between the steps, since no vertex is finished yet; an empty goOn never
        // stops the building.
        a.stopped = goOn && !goOn(0);
        return a.stopped;
    };
    std::vector<std::uint8_t> loops(VertexSlot(n) + 1, 0);
    std::vector<vint> tails, heads;
    std::vector<std::uint8_t> edges;
    tails.reserve(net.arena.LiveCount());
    heads.reserve(net.arena.LiveCount());
    edges.reserve(net.arena.LiveCount());
    ForEachLine(net, [&](const lines& line) {
        if (line.i == line.j) {
            // Only "two or more" matters, so the count stays at 2 and cannot overflow its byte.
            // Loops are kept out of the ends because a vertex is not its own neighbour.
            if (loops[VertexSlot(line.i)] < 2)
                ++loops[VertexSlot(line.i)];
            return;
        }
        vint from = 0, to = 0;
        LineEnds(net, &line, from, to);
        tails.push_back(from);
        heads.push_back(to);
        edges.push_back(line.edge ? 1 : 0);
    });
    if (stopHere())
        return a;
    const std::size_t m = tails.size();
    const std::size_t ends = 2 * m;
    // Each filler holds n + 1 counters of 8 bytes, so their number is capped to keep all the
    // counters near 4e8. With n = 100 million the quotient 3.99 allows 3 fillers; a quotient below
    // 1 is raised to 1.
    const std::size_t fillers = std::max<std::size_t>(
        1, std::min(ThreadsFor(static_cast<double>(ends) * 8),
                    static_cast<std::size_t>(4e8 / (static_cast<double>(n) + 1))));
    // Each filler's count of ends per vertex becomes where it writes them.
    std::vector<std::vector<std::int64_t>> place(fillers);
    auto range = [&](std::size_t part, std::size_t& first, std::size_t& last) {
        // Neighbouring parts share a bound, so no line is missed or taken twice: 10 lines over 3
        // fillers split as 0-3, 3-6 and 6-10. Counting and filling must use the same split, or the
        // places worked out from the counts would not fit.
        first = m * part / fillers;
        last = m * (part + 1) / fillers;
    };
    SideBySide(fillers, [&](std::size_t part) {
        std::vector<std::int64_t>& c = place[part];
        c.assign(VertexSlot(n) + 1, 0);
        std::size_t first = 0, last = 0;
        range(part, first, last);
        for (std::size_t k = first; k < last; ++k) {
            ++c[VertexSlot(tails[k])];
            ++c[VertexSlot(heads[k])];
        }
    });
    if (stopHere())
        return a;
    a.start.assign(VertexSlot(n) + 2, 0);
    std::int64_t sum = 0;
    // A running sum over vertices, and within a vertex over fillers, gives each filler slots of
    // its own, so they write without locks. If two fillers counted 2 and 1 ends at vertex 1, they
    // write from 0 and from 2, and vertex 2 starts at 3.
    for (vint v = 1; v <= n; ++v) {
        a.start[VertexSlot(v)] = sum;
        for (std::size_t part = 0; part < fillers; ++part) {
            const std::int64_t c = place[part][VertexSlot(v)];
            place[part][VertexSlot(v)] = sum;
            sum += c;
        }
    }
    a.start[VertexSlot(n) + 1] = sum;
    a.to.resize(ends);
    a.weight.resize(ends);
    // Bit 0 of a code: the line leaves the vertex; bit 1: it is an edge.
    std::vector<std::uint8_t> code(ends);
    SideBySide(fillers, [&](std::size_t part) {
        std::vector<std::int64_t>& at = place[part];
        std::size_t first = 0, last = 0;
        range(part, first, last);
        for (std::size_t k = first; k < last; ++k) {
            const std::uint8_t edge = edges[k] ? 2 : 0;
            const std::size_t kf = static_cast<std::size_t>(at[VertexSlot(tails[k])]++);
            a.to[kf] = heads[k];
            // The tail's end always leaves its vertex, the head's end only if the line is an edge.
            // An arc therefore gives code 1 at its tail and 0 at its head, an edge 3 at both.
            code[kf] = static_cast<std::uint8_t>(1 | edge);
            const std::size_t kt = static_cast<std::size_t>(at[VertexSlot(heads[k])]++);
            a.to[kt] = tails[k];
            code[kt] = static_cast<std::uint8_t>((edges[k] ? 1 : 0) | edge);
        }
    });
    if (stopHere())
        return a;
    a.count.assign(VertexSlot(n) + 1, 0);
    const std::size_t parts = ThreadsFor(static_cast<double>(ends) * 8);
    struct Marks {
        std::vector<vint> seen, leaving;
        std::vector<std::int64_t> position;
    };
    std::vector<Marks> marks(parts);
    std::atomic<bool> multiple{false};
    Stopper stopper(goOn);
    ForVerticesInChunks(
        n, parts,
        [&](std::size_t part, vint v) {
            if (stopper.stopped())
                return;
            Marks& m = marks[part];
            // Allocated at a part's first vertex, so a part that gets none costs no memory. The
            // entries are stamps: one equal to v was set for v, and older ones simply differ, so
            // nothing is cleared between vertices. 0 can mean "never" because vertices start at 1.
            if (m.seen.empty()) {
                m.seen.assign(VertexSlot(n) + 1, 0);
                m.leaving.assign(VertexSlot(n) + 1, 0);
                m.position.assign(VertexSlot(n) + 1, 0);
            }
            // Two loops both leave v and reach v, which counts as multiple even though loops are
            // not in the ends.
            if (loops[VertexSlot(v)] >= 2)
                multiple = true;
            const std::int64_t first = a.start[VertexSlot(v)];
            std::int64_t out = first;
            // Merging happens in place: out never passes k, so no end is overwritten before it is
            // read.
            for (std::int64_t k = first; k < a.start[VertexSlot(v) + 1]; ++k) {
                const std::size_t e = static_cast<std::size_t>(k);
                const vint w = a.to[e];
                // An arc from v to w beside an edge between them leaves v twice and is multiple;
                // arcs v to w and w to v leave v only once and are not.
                if (code[e] & 1) {
                    if (m.leaving[VertexSlot(w)] == v)
                        multiple = true;
                    m.leaving[VertexSlot(w)] = v;
                }
                const std::int32_t weight = (code[e] & 2) ? 2 : 1;
                if (m.seen[VertexSlot(w)] == v) {
                    // A further line to w adds to the entry made by the first one. Two opposite
                    // arcs thus become one neighbour of weight 2, the same as a single edge.
                    a.weight[static_cast<std::size_t>(m.position[VertexSlot(w)])] += weight;
                    continue;
                }
                m.seen[VertexSlot(w)] = v;
                m.position[VertexSlot(w)] = out;
                a.to[static_cast<std::size_t>(out)] = w;
                a.weight[static_cast<std::size_t>(out++)] = weight;
            }
            a.count[VertexSlot(v)] = static_cast<vint>(out - first);
        },
        stopper.progress());
    a.multiple = multiple;
    a.stopped = stopper.stopped();
    return a;
}

// Entries 1..n: the lines among each vertex's neighbours, from the
// triangles of the neighbour graph. Each triangle is found once, from its
// vertex of lowest rank (distinct neighbours, then number), walking only
// towards higher ranks, so that a costly vertex keeps at most about
// sqrt(2m) forward neighbours.
std::vector<std::int64_t> TriangleCounts(NeighbourTable& g, vint n,
                                         const std::function<bool(vint)>& goOn) {
    // A strict total order, so each joined pair points one way only: with equal counts, vertex 3
    // comes before vertex 7. It reads g.count, which must stay unchanged through the whole pass.
    auto ahead = [&](vint a, vint b) {
        const vint da = g.count[VertexSlot(a)], db = g.count[VertexSlot(b)];
        return da < db || (da == db && a < b);
    };
    const std::size_t parts = ThreadsFor(static_cast<double>(g.to.size()) * 8);
    // The forward neighbours are moved to the front of each segment (the
    // table's other neighbours are not needed afterwards).
    std::vector<vint> forwardCount(VertexSlot(n) + 1, 0);
    ForVerticesInChunks(n, parts, [&](std::size_t, vint v) {
        std::int64_t out = g.begin(v);
        for (std::int64_t k = g.begin(v); k < g.end(v); ++k) {
            const vint w = g.to[static_cast<std::size_t>(k)];
            if (ahead(v, w)) {
                g.to[static_cast<std::size_t>(out)] = w;
                g.weight[static_cast<std::size_t>(out++)] = g.weight[static_cast<std::size_t>(k)];
            }
        }
        // The forward count is kept apart because g.count must still hold all distinct neighbours:
        // the ranking uses it here and the coefficients use it afterwards.
        forwardCount[VertexSlot(v)] = static_cast<vint>(out - g.begin(v));
    });
    const std::vector<vint>& forward = g.to;
    const std::vector<std::int32_t>& forwardWeight = g.weight;
    // Threads each keep counts of their own, so fewer of them on huge networks.
    std::size_t threads = parts;
    // Keeps the threads' own tables to about 2e9 bytes, taken as 16 per vertex and thread. With n
    // = 10 million each thread stands for 1.6e8, so at most 12 remain.
    while (threads > 1 && static_cast<double>(threads) * static_cast<double>(n) * 16 > 2e9)
        --threads;
    struct Part {
        std::vector<std::int64_t> count;
        std::vector<vint> mark;
        std::vector<std::int32_t> markWeight;
    };
    std::vector<Part> works(threads);
    Stopper stopper(goOn);
    ForVerticesInChunks(
        n, threads,
        [&](std::size_t part, vint u) {
            if (stopper.stopped())
                return;
            const std::int64_t ub = g.begin(u);
            const std::int64_t ue = ub + forwardCount[VertexSlot(u)];
            // The lowest corner of a triangle has both other corners ahead of it, so fewer than
            // two forward neighbours rule one out.
            if (ue - ub < 2)
                return;
            Part& p = works[part];
            if (p.count.empty()) {
                p.count.assign(VertexSlot(n) + 1, 0);
                p.mark.assign(VertexSlot(n) + 1, 0);
                p.markWeight.assign(VertexSlot(n) + 1, 0);
            }
            for (std::int64_t k = ub; k < ue; ++k) {
                const vint w = forward[static_cast<std::size_t>(k)];
                // Marking u's forward neighbours makes the test "is w also joined to u" a single
                // lookup, with the weight of that line at hand.
                p.mark[VertexSlot(w)] = u;
                p.markWeight[VertexSlot(w)] = forwardWeight[static_cast<std::size_t>(k)];
            }
            std::int64_t atU = 0;
            for (std::int64_t k = ub; k < ue; ++k) {
                const vint v = forward[static_cast<std::size_t>(k)];
                const std::int32_t uv = forwardWeight[static_cast<std::size_t>(k)];
                std::int64_t atV = 0;
                const std::int64_t vb = g.begin(v);
                const std::int64_t ve = vb + forwardCount[VertexSlot(v)];
                for (std::int64_t q = vb; q < ve; ++q) {
                    const vint w = forward[static_cast<std::size_t>(q)];
                    if (p.mark[VertexSlot(w)] != u)
                        continue;
                    // Each corner is credited with the line opposite it: u with v-w, v with u-w, w
                    // with u-v. With arcs between u and v and between u and w, and an edge between
                    // v and w, u gains 2 while v and w gain 1 each.
                    atU += forwardWeight[static_cast<std::size_t>(q)];
                    atV += p.markWeight[VertexSlot(w)];
                    p.count[VertexSlot(w)] += uv;
                }
                p.count[VertexSlot(v)] += atV;
            }
            p.count[VertexSlot(u)] += atU;
        },
        stopper.progress());
    // The same vertex can be a corner of triangles found by different threads, so each thread
    // counted into its own table and the tables are added up here.
    std::vector<std::int64_t> count(VertexSlot(n) + 1, 0);
    for (const Part& p : works)
        if (!p.count.empty())
            for (vint v = 1; v <= n; ++v)
                count[VertexSlot(v)] += p.count[VertexSlot(v)];
    return count;
}

// Entries 1..n: the lines among the vertices within distance 2 of each vertex.
std::vector<std::int64_t> SecondCounts(const NeighbourTable& g, vint n,
                                       const std::function<bool(vint)>& goOn) {
    // The sum of squared neighbour counts equals the number of entries read when every vertex
    // walks its neighbours' lists. It is a double so that large networks cannot overflow it.
    double work = 0;
    for (vint v = 1; v <= n; ++v)
        work += static_cast<double>(g.count[VertexSlot(v)]) *
                static_cast<double>(g.count[VertexSlot(v)]);
    const std::size_t parts = ThreadsFor(work);
    struct Part {
        std::vector<vint> mark;
        std::vector<vint> stack;
    };
    std::vector<Part> works(parts);
    std::vector<std::int64_t> count(VertexSlot(n) + 1, 0);
    Stopper stopper(goOn);
    ForVerticesInChunks(
        n, parts,
        [&](std::size_t part, vint i) {
            if (stopper.stopped())
                return;
            Part& p = works[part];
            if (p.mark.empty())
                p.mark.assign(VertexSlot(n) + 1, 0);
            p.stack.clear();
            auto collect = [&](vint w) {
                // Leaves out i and anything already stamped for i, so the stack holds each vertex
                // within distance 2 exactly once.
                if (w != i && p.mark[VertexSlot(w)] != i) {
                    p.mark[VertexSlot(w)] = i;
                    p.stack.push_back(w);
                }
            };
            for (std::int64_t k = g.begin(i); k < g.end(i); ++k)
                collect(g.to[static_cast<std::size_t>(k)]);
            // Fixed before the second walk, because collect appends to the same stack; looping to
            // its growing size would go on to distance 3 and beyond.
            const std::size_t first = p.stack.size();
            for (std::size_t k = 0; k < first; ++k) {
                const vint w = p.stack[k];
                for (std::int64_t q = g.begin(w); q < g.end(w); ++q)
                    collect(g.to[static_cast<std::size_t>(q)]);
            }
            std::int64_t c = 0;
            for (vint x : p.stack)
                for (std::int64_t q = g.begin(x); q < g.end(x); ++q) {
                    const vint y = g.to[static_cast<std::size_t>(q)];
                    // Each pair stands in the table from both sides with the same weight, so y > x
                    // counts it once. This relies on the full table, before TriangleCounts drops
                    // the backward neighbours. Lines to i are left out because i is never stamped
                    // with its own number.
                    if (y > x && p.mark[VertexSlot(y)] == i)
                        c += g.weight[static_cast<std::size_t>(q)];
                }
            count[VertexSlot(i)] = c;
        },
        stopper.progress());
    return count;
}

} // namespace

bool HasMultipleLeavingLines(const net1& net) {
    return Neighbours(net).multiple;
}

std::vector<std::int64_t> FirstNeighbourhoodLineCounts(const net1& net,
                                                       const std::function<bool(vint)>& goOn) {
    // Built without goOn, so only the counting can be stopped. Multiple lines are not refused
    // here; their weights just add up.
    NeighbourTable g = Neighbours(net);
    return TriangleCounts(g, net.dimen, goOn);
}

std::vector<std::int64_t> SecondNeighbourhoodLineCounts(const net1& net,
                                                        const std::function<bool(vint)>& goOn) {
    return SecondCounts(Neighbours(net), net.dimen, goOn);
}

ClusteringCoefficients ComputeClusteringCoefficients(const net1& net,
                                                     const ClusteringOptions& options) {
    const vint n = net.dimen;
    const bool second = options.secondNeighbourhood;
    ClusteringCoefficients r;
    std::function<bool(vint)> goOn;
    if (options.goOn)
        goOn = [&options](vint v) { return options.goOn(v); };
    NeighbourTable g = Neighbours(net, goOn);
    if (g.stopped) {
        r.completed = false;
        return r;
    }
    // The divisors below allow one leaving line per ordered pair of neighbours, so multiple lines
    // could push a coefficient above 1.
    if (g.multiple) {
        r.multipleLines = true;
        return r;
    }
    // The second neighbourhoods first: the triangle count reorders the table.
    std::vector<std::int64_t> wide;
    if (second) {
        wide = SecondCounts(g, n, goOn);
        // The counts come back without a stop flag, so goOn is asked once more. Once it has said
        // no it has to keep saying no, or an unfinished count would pass as complete.
        if (options.goOn && !options.goOn(n)) {
            r.completed = false;
            return r;
        }
    }
    // Needed for CC2 as well, where it is divided by the wider count.
    const std::vector<std::int64_t> first = TriangleCounts(g, n, goOn);
    if (options.goOn && !options.goOn(n)) {
        r.completed = false;
        return r;
    }
    r.among = second ? std::move(wide) : first;
    std::int64_t maxR = 0;
    for (vint v = 1; v <= n; ++v)
        maxR = std::max<std::int64_t>(maxR, g.count[VertexSlot(v)]);
    const double missing = static_cast<double>(MissingValue);
    r.cc.assign(VertexSlot(n) + 1, 0);
    r.ccPrime.assign(VertexSlot(n) + 1, 0);
    double sumCC = 0, sumCount = 0, sumPairs = 0;
    std::int64_t m = 0;
    for (vint x = 1; x <= n; ++x) {
        const std::size_t k = VertexSlot(x);
        const double rx = static_cast<double>(g.count[k]);
        double& c1 = r.cc[k];
        double& c2 = r.ccPrime[k];
        // With 0 or 1 neighbours there is no pair to join and the divisor would be 0. Past this
        // test maxR is at least 2, so dividing by it is fine too.
        if (g.count[k] < 2) {
            c1 = c2 = missing;
            continue;
        }
        if (!second) {
            const double c = static_cast<double>(first[k]);
            // Three neighbours with one edge among them give c = 2 and cc = 2 / 3 / 2 = 0.333. If
            // the largest neighbour count is 5, ccPrime is 2 / 5 / 2 = 0.2, which is cc scaled by
            // 3 / 5.
            c1 = c / rx / (rx - 1);
            c2 = c / static_cast<double>(maxR) / (rx - 1);
            ++m;
            sumCC += c1;
            sumCount += c;
            sumPairs += rx * (rx - 1);
        } else if (r.among[k] >= 1) {
            // The first neighbourhood lies inside the second, so the quotient is at most 1. For
            // example, 2 lines out of 8 give 0.25, and 3 neighbours against a largest count of 6
            // halve that to 0.125.
            c1 = static_cast<double>(first[k]) / static_cast<double>(r.among[k]);
            c2 = rx / static_cast<double>(maxR) * c1;
        } else {
            c1 = c2 = 0;
        }
    }
    // Every vertex counted in m added at least 2 to sumPairs, so neither divisor is 0. The first
    // value weighs vertices equally, the second by their pairs: coefficients 1 with 2 neighbours
    // and 0 with 4 give 0.5 and 2 / 14 = 0.143.
    if (!second && m >= 1) {
        r.networkCoefficients = true;
        r.wattsStrogatz = sumCC / static_cast<double>(m);
        r.transitivity = sumCount / sumPairs;
    }
    return r;
}

void ReportClusteringCoefficients(Session& s, const net1& net, const ClusteringOptions& options,
                                  const ClusteringCoefficients& result) {
    const vint n = net.dimen;
    const bool second = options.secondNeighbourhood;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& counts = *s.CurrentPartition;
    for (vint v = 1; v <= n; ++v)
        counts.p[VertexSlot(v)] = static_cast<vint>(result.among[VertexSlot(v)]);
    NewVector(s, s.VectorList, s.CurrentVector, n);
    // Bound before the second NewVector, after which CurrentVector stands for the other vector.
    vec& v1 = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v2 = *s.CurrentVector;
    for (vint v = 1; v <= n; ++v) {
        v1.p[VertexSlot(v)] = result.cc[VertexSlot(v)];
        v2.p[VertexSlot(v)] = result.ccPrime[VertexSlot(v)];
    }
    // Zeroed first, so that CC2, or a network without coefficients, does not leave an earlier
    // command's values standing.
    SetReportedConstant(s, 1, 0);
    SetReportedConstant(s, 2, 0);
    if (result.networkCoefficients) {
        SetReportedConstant(s, 1, result.wattsStrogatz);
        SetReportedConstant(s, 2, result.transitivity);
        ReportLine(s, " Watts-Strogatz Clustering Coefficient: " +
                          RealToString(result.wattsStrogatz, 0, 8));
        ReportLine(s, " Network Clustering Coefficient (Transitivity): " +
                          RealToString(result.transitivity, 0, 8));
    }
    const std::string which = second ? "2" : "1";
    const std::string name = second ? "CC2" : "CC1";
    const std::string netNumber = IntToString(net.oznaka_tabele);
    counts.vsebina = IntToString(counts.oznaka_tabele) + ". Number of lines among vertices in " +
                     which + "-neighbourhood of N" + netNumber + SizeText(n);
    v1.vsebina = IntToString(v1.oznaka_tabele) + ". Clustering Coefficients " + name + " in N" +
                 netNumber + SizeText(n);
    v2.vsebina = IntToString(v2.oznaka_tabele) + ". Clustering Coefficients " + name + "'" +
                 " in N" + netNumber + SizeText(n);
    const CommandCode code = second ? ClusteringCC2Code : ClusteringCC1Code;
    // The log names the second vector, the one left current.
    AppendLogLine(s, code.Head(IntToString(v2.oznaka_tabele)) + netNumber + SizeText(n));
}

bool ClusteringCoefficientsCommand(Session& s, bool secondNeighbourhood) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Computing Clustering Coefficients");
    ClusteringOptions options;
    options.secondNeighbourhood = secondNeighbourhood;
    ClusteringCoefficients result;
    RunStoppableBesideTheWindows(s, n, [&](const KeepGoing& goOn) {
        // goOn goes into a copy, so the options used later for the report do not hold on to a
        // callback that belongs to this run.
        ClusteringOptions o = options;
        o.goOn = goOn;
        result = ComputeClusteringCoefficients(net, o);
    });
    // Tested before anything is added to the session, and this way out also closes the command
    // begun above.
    if (result.multipleLines) {
        DialogsOf(s).ShowMessage(
            "Clustering Coefficients cannot be computed since the network contains multiple "
            "lines!");
        EndCommandWithTime(s);
        return false;
    }
    if (n > 1000000)
        ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    ReportClusteringCoefficients(s, net, options, result);
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
