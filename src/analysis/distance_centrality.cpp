#include "analysis/distance_centrality.h"

#include "analysis/adjacency.h"
#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/model/session.h"
#include "core/numeric/side_by_side.h"
#include "core/text/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/processors.h"

#include <algorithm>
#include <atomic>

namespace vanzo {

namespace {

std::size_t Slot(vint v) {
    return static_cast<std::size_t>(v);
}

// Threads pay off only when the searches are long enough.
std::size_t PartsFor(vint n, const Adjacency& adj) {
    const double work =
        static_cast<double>(n) * (static_cast<double>(n) + static_cast<double>(adj.to.size()));
    if (work < 4e6)
        return 1;
    return TeamSize(16);
}

// work(part, source) for every source 1..n, the sources cut into batches of
// step that the parts take one source at a time; progress(k) on the calling
// thread after a batch ending at a multiple k of step.
template <class Work>
void ForEverySource(vint n, vint step, std::size_t parts, Work work,
                    const std::function<void(vint)>& progress) {
    for (vint first = 1; first <= n; first += step) {
        const vint last = std::min<vint>(n, first + step - 1);
        const std::size_t used =
            std::min<std::size_t>(parts, static_cast<std::size_t>(last - first + 1));
        std::atomic<vint> next{first};
        SideBySide(used, [&](std::size_t part) {
            for (vint source = next++; source <= last; source = next++)
                work(part, source);
        });
        if (last % step == 0 && progress)
            progress(last);
    }
}

// Breadth-first searches from up to 64 sources at once, one bit per source:
// a line is followed once for all the sources whose search reaches its
// tail at the same distance. seen, frontier and next hold one word per
// vertex; the lists name the vertices whose words are not 0.
struct MultiSearch {
    explicit MultiSearch(vint n)
        : seen(Slot(n) + 1, 0), frontier(Slot(n) + 1, 0), next(Slot(n) + 1, 0) {}
    std::vector<std::uint64_t> seen, frontier, next;
    std::vector<vint> active, touched, visited;

    // From the sources first .. first + count - 1 through adj, at most
    // maxDistance (> 0) steps: reached[b] and sum[b] of source first + b,
    // the source itself left out.
    void Run(const Adjacency& adj, vint first, int count, std::int64_t maxDistance,
             std::int64_t* reached, std::int64_t* sum) {
        active.clear();
        visited.clear();
        for (int b = 0; b < count; ++b) {
            const vint source = first + b;
            seen[Slot(source)] = frontier[Slot(source)] = std::uint64_t{1} << b;
            active.push_back(source);
            visited.push_back(source);
            reached[b] = sum[b] = 0;
        }
        for (std::int64_t d = 1; !active.empty() && (maxDistance <= 0 || d <= maxDistance); ++d) {
            touched.clear();
            for (vint v : active) {
                const std::uint64_t f = frontier[Slot(v)];
                for (const vint* w = adj.begin(v); w != adj.end(v); ++w) {
                    std::uint64_t& x = next[Slot(*w)];
                    if (x == 0)
                        touched.push_back(*w);
                    x |= f;
                }
            }
            for (vint v : active)
                frontier[Slot(v)] = 0;
            active.clear();
            for (vint w : touched) {
                std::uint64_t& s = seen[Slot(w)];
                const std::uint64_t fresh = next[Slot(w)] & ~s;
                next[Slot(w)] = 0;
                if (fresh == 0)
                    continue;
                if (s == 0)
                    visited.push_back(w);
                s |= fresh;
                frontier[Slot(w)] = fresh;
                active.push_back(w);
                for (std::uint64_t x = fresh; x != 0; x &= x - 1) {
                    const int b = __builtin_ctzll(x);
                    ++reached[b];
                    sum[b] += d;
                }
            }
        }
        for (vint v : active)
            frontier[Slot(v)] = 0;
        for (vint v : visited)
            seen[Slot(v)] = 0;
    }
};

ReachSums Sums(const net1& net, int direction, std::int64_t maxDistance, vint step,
               const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    const Adjacency adj = UnorderedAdjacency(net, direction);
    ReachSums r;
    r.reached.assign(Slot(n) + 1, 0);
    r.sum.assign(Slot(n) + 1, 0);
    const std::size_t parts = PartsFor(n, adj);
    std::vector<MultiSearch> searches(parts, MultiSearch(n));
    // Rounds of a few groups of 64 sources per thread; the progress lines
    // of the multiples of step passed are written after each round.
    constexpr vint Group = 64;
    const vint round = static_cast<vint>(parts) * Group * 4;
    for (vint first = 1; first <= n; first += round) {
        const vint last = std::min<vint>(n, first + round - 1);
        std::atomic<vint> next{first};
        SideBySide(parts, [&](std::size_t part) {
            for (vint from = next.fetch_add(Group); from <= last; from = next.fetch_add(Group)) {
                const int count = static_cast<int>(std::min<vint>(Group, last - from + 1));
                searches[part].Run(adj, from, count, maxDistance, &r.reached[Slot(from)],
                                   &r.sum[Slot(from)]);
            }
        });
        if (progress)
            for (vint k = (first + step - 1) / step * step; k <= last; k += step)
                progress(k);
    }
    for (vint v = 1; v <= n; ++v)
        r.connected = r.connected && r.reached[Slot(v)] == n - 1;
    return r;
}

bool HasArcs(const net1& net) {
    bool arcs = false;
    ForEachLine(net, [&](const lines& line) { arcs = arcs || !line.edge; });
    return arcs;
}

// The progress line after k of n sources.
std::function<void(vint)> ProgressLines(Session& s, vint n) {
    return [&s, n](vint k) {
        std::string elapsed = ElapsedSinceCommandStart(s);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s, RealToString(static_cast<double>(k) / static_cast<double>(n) * 100, 5, 2) +
                          "% finished. Time spent: " + elapsed);
    };
}

void RuledLine(Session& s, const std::string& text, std::size_t width) {
    const std::string rule(width, '-');
    ReportLine(s, rule);
    ReportLine(s, text);
    ReportLine(s, rule);
}

std::string Size(vint n) {
    return " (" + IntToString(n) + ")";
}

} // namespace

RealArray BetweennessValues(const net1& net, const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    const Adjacency out = UnorderedAdjacency(net, OutputMode);
    const std::size_t parts = PartsFor(n, out);
    // What one search keeps per vertex, side by side so that a visit reads
    // one place in memory.
    struct Node {
        double sigma = 0; // shortest paths from the source
        double delta = 0; // the source's dependency on the vertex
        vint distance = -1;
    };
    struct Work {
        explicit Work(vint n) : node(Slot(n) + 1), value(Slot(n) + 1, 0) { order.reserve(Slot(n)); }
        std::vector<Node> node;
        std::vector<vint> order;
        // The lines of the shortest-path graph, by tail in search order:
        // those of order[k] are successor[first[k] .. first[k + 1] - 1].
        std::vector<vint> successor;
        std::vector<std::size_t> first;
        std::vector<double> value;
    };
    std::vector<Work> works(parts, Work(n));
    ForEverySource(
        n, 200, parts,
        [&](std::size_t part, vint source) {
            Work& w = works[part];
            for (vint u : w.order)
                w.node[Slot(u)] = Node{};
            w.order.clear();
            w.successor.clear();
            w.first.clear();
            w.node[Slot(source)] = Node{1, 0, 0};
            w.order.push_back(source);
            // Breadth first, counting the paths as the lines are met: every
            // line from a vertex one step nearer is one more way in,
            // parallel lines included.
            for (std::size_t head = 0; head < w.order.size(); ++head) {
                const vint v = w.order[head];
                const Node& at = w.node[Slot(v)];
                const vint next = at.distance + 1;
                const double paths = at.sigma;
                w.first.push_back(w.successor.size());
                for (const vint* x = out.begin(v); x != out.end(v); ++x) {
                    Node& to = w.node[Slot(*x)];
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
            w.first.push_back(w.successor.size());
            // Farthest first, each vertex gathers from its successors.
            for (std::size_t k = w.order.size(); k-- > 1;) {
                Node& at = w.node[Slot(w.order[k])];
                double share = 0;
                for (std::size_t q = w.first[k]; q < w.first[k + 1]; ++q) {
                    const Node& to = w.node[Slot(w.successor[q])];
                    share += (1 + to.delta) / to.sigma;
                }
                at.delta = at.sigma * share;
                w.value[Slot(w.order[k])] += at.delta;
            }
        },
        progress);
    RealArray values(Slot(n) + 1, 0);
    for (const Work& w : works)
        for (vint v = 1; v <= n; ++v)
            values[Slot(v)] += w.value[Slot(v)];
    return values;
}

ReachSums ClosenessSums(const net1& net, int direction, const std::function<void(vint)>& progress) {
    return Sums(net, direction, 0, 200, progress);
}

ReachSums DomainSums(const net1& net, int direction, std::int64_t maxDistance,
                     const std::function<void(vint)>& progress) {
    return Sums(net, direction, maxDistance, 2000, progress);
}

void ComputeBetweennessCentrality(Session& s) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    ResetReportedConstants(s, 1);
    BeginCommand(s, "Betweenness centrality of " + net.vsebina);
    v.p = BetweennessValues(net, ProgressLines(s, n));
    if (n > 2) {
        const double nn = static_cast<double>(n);
        double max = 0;
        double sum = 0;
        for (vint i = 1; i <= n; ++i) {
            double& x = v.p[Slot(i)];
            x = x / (nn - 1) / (nn - 2);
            max = std::max(max, x);
            sum += x;
        }
        const double c = (max * nn - sum) / (nn - 1);
        SetReportedConstant(s, 1, c);
        RuledLine(s, "Network Betweenness Centralization = " + RealToString(c, 0, 8), 47);
    }
    EndCommandWithTime(s);
    const std::string number = IntToString(v.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    v.vsebina = number + ". Betweenness centrality in N" + netNumber + Size(n);
    AppendLogLine(s, BetweennessCode.Head(number) + netNumber + Size(n));
}

void ComputeClosenessCentrality(Session& s, int direction) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v = *s.CurrentVector;
    ResetReportedConstants(s, 1);
    const std::string word = DirectionWord(direction);
    BeginCommand(s, word + "closeness centrality of " + net.vsebina);
    const ReachSums r = ClosenessSums(net, direction, ProgressLines(s, n));
    const double nn = static_cast<double>(n);
    double max = 0;
    double sum = 0;
    for (vint i = 1; i <= n; ++i) {
        const double reached = static_cast<double>(r.reached[Slot(i)]);
        const double x =
            reached > 0 ? reached * (reached + 1) / (static_cast<double>(r.sum[Slot(i)]) * nn) : 0;
        v.p[Slot(i)] = x;
        max = std::max(max, x);
        sum += x;
    }
    if (n > 2) {
        if (r.connected) {
            const bool arcs = HasArcs(net);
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
    v.vsebina = number + ". " + word + "closeness centrality in N" + netNumber + Size(n);
    AppendLogLine(s, ClosenessCode.Head(number) + netNumber + " [" + IntToString(direction) + "]" +
                         Size(n));
}

bool ComputeProximityPrestige(Session& s, int direction, std::int64_t maxDistance) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    if (n < 2)
        return false;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& size = *s.CurrentPartition;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& normalized = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& average = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& prestige = *s.CurrentVector;
    std::string d = DirectionWord(direction);
    d.pop_back();
    if (maxDistance > 0)
        d += " [" + IntToString(maxDistance) + "]";
    BeginCommand(s, d + " Proximity Prestige");
    const ReachSums r = DomainSums(net, direction, maxDistance, ProgressLines(s, n));
    const double zeroByZero = s.Options.ZeroByZeroResult;
    for (vint i = 1; i <= n; ++i) {
        const std::size_t k = Slot(i);
        size.p[k] = static_cast<vint>(r.reached[k]);
        const double count = static_cast<double>(r.reached[k]);
        average.p[k] = count > 0 ? static_cast<double>(r.sum[k]) / count : zeroByZero;
        normalized.p[k] = count / static_cast<double>(n - 1);
        if (average.p[k] != 0)
            prestige.p[k] = normalized.p[k] / average.p[k];
        else
            prestige.p[k] = normalized.p[k] == 0 ? zeroByZero : s.Options.DivideByZeroResult;
    }
    EndCommandWithTime(s);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string in = " Domain in N" + netNumber + Size(n);
    size.vsebina = IntToString(size.oznaka_tabele) + ". Size of " + d + in;
    normalized.vsebina = IntToString(normalized.oznaka_tabele) + ". Normalized Size of " + d + in;
    average.vsebina = IntToString(average.oznaka_tabele) + ". Average Distance from " + d + in;
    prestige.vsebina = IntToString(prestige.oznaka_tabele) + ". " + d + " Proximity Prestige of N" +
                       netNumber + Size(n);
    AppendLogLine(s, ProximityPrestigeCode.Head(IntToString(prestige.oznaka_tabele)) + netNumber +
                         " [" + IntToString(maxDistance) + "," + IntToString(direction) + "]" +
                         Size(n));
    return true;
}

} // namespace vanzo
