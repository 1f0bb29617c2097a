#include "analysis/distance_centrality.h"

#include "analysis/adjacency.h"
#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/command_frame.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/side_by_side.h"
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
    return std::clamp<std::size_t>(UsableProcessors(), 1, 16);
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

// One breadth-first search's working arrays: distance (-1 = unreached) and
// the vertices in the order reached, which is the queue (and, read
// backwards, the stack of the betweenness).
struct Search {
    explicit Search(vint n) : distance(Slot(n) + 1, -1) { order.reserve(Slot(n)); }
    std::vector<vint> distance;
    std::vector<vint> order;

    // From source through adj; vertices at maxDistance (> 0) are not expanded.
    void Run(const Adjacency& adj, vint source, std::int64_t maxDistance) {
        for (vint u : order)
            distance[Slot(u)] = -1;
        order.clear();
        distance[Slot(source)] = 0;
        order.push_back(source);
        for (std::size_t head = 0; head < order.size(); ++head) {
            const vint v = order[head];
            const vint next = distance[Slot(v)] + 1;
            if (maxDistance > 0 && next > maxDistance)
                break;
            for (const vint* w = adj.begin(v); w != adj.end(v); ++w) {
                if (distance[Slot(*w)] < 0) {
                    distance[Slot(*w)] = next;
                    order.push_back(*w);
                }
            }
        }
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
    std::vector<Search> searches(parts, Search(n));
    ForEverySource(
        n, step, parts,
        [&](std::size_t part, vint v) {
            Search& search = searches[part];
            search.Run(adj, v, maxDistance);
            std::int64_t sum = 0;
            for (vint u : search.order)
                sum += search.distance[Slot(u)];
            r.reached[Slot(v)] = static_cast<std::int64_t>(search.order.size()) - 1;
            r.sum[Slot(v)] = sum;
        },
        progress);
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
                for (const vint* x = out.begin(v); x != out.end(v); ++x) {
                    Node& to = w.node[Slot(*x)];
                    if (to.distance < 0) {
                        to.distance = next;
                        to.sigma = paths;
                        w.order.push_back(*x);
                    } else if (to.distance == next) {
                        to.sigma += paths;
                    }
                }
            }
            // Farthest first, each vertex gathers from its successors.
            for (std::size_t k = w.order.size(); k-- > 1;) {
                const vint v = w.order[k];
                Node& at = w.node[Slot(v)];
                const vint next = at.distance + 1;
                double share = 0;
                for (const vint* x = out.begin(v); x != out.end(v); ++x) {
                    const Node& to = w.node[Slot(*x)];
                    if (to.distance == next)
                        share += (1 + to.delta) / to.sigma;
                }
                at.delta = at.sigma * share;
                w.value[Slot(v)] += at.delta;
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
