#include "analysis/clustering_coefficients.h"

#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "analysis/timed_progress.h"
#include "analysis/vertex_chunks.h"
#include "core/log_line.h"
#include "core/number_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/dialogs.h"
#include "transform/network_command.h"

#include <algorithm>
#include <numeric>

namespace vanzo {

namespace {

std::size_t Slot(vint v) {
    return static_cast<std::size_t>(v);
}

std::string Size(vint n) {
    return " (" + IntToString(n) + ")";
}

// The lines at every vertex as (other end, 1 for an arc, 2 for an edge),
// loops left out: how a line among a neighbourhood counts.
struct WeightedEnds {
    std::vector<std::int64_t> start; // n + 2 entries
    std::vector<vint> to;
    std::vector<std::int32_t> weight;
};

WeightedEnds LineEnds(const net1& net) {
    const vint n = net.dimen;
    WeightedEnds a;
    a.start.assign(Slot(n) + 2, 0);
    ForEachLine(net, [&](const lines& line) {
        if (line.i != line.j) {
            ++a.start[Slot(line.i) + 1];
            ++a.start[Slot(line.j) + 1];
        }
    });
    std::partial_sum(a.start.begin(), a.start.end(), a.start.begin());
    a.to.resize(static_cast<std::size_t>(a.start[Slot(n) + 1]));
    a.weight.resize(a.to.size());
    std::vector<std::int64_t> at(a.start.begin(), a.start.end() - 1);
    ForEachLine(net, [&](const lines& line) {
        if (line.i == line.j)
            return;
        const std::int32_t w = line.edge ? 2 : 1;
        std::int64_t& ki = at[Slot(line.i)];
        a.to[static_cast<std::size_t>(ki)] = line.j;
        a.weight[static_cast<std::size_t>(ki++)] = w;
        std::int64_t& kj = at[Slot(line.j)];
        a.to[static_cast<std::size_t>(kj)] = line.i;
        a.weight[static_cast<std::size_t>(kj++)] = w;
    });
    return a;
}

// The same with each neighbour once, carrying the summed weight of all
// lines to it, sorted by neighbour.
WeightedEnds NeighbourGraph(const net1& net) {
    WeightedEnds a = LineEnds(net);
    const vint n = net.dimen;
    std::vector<std::pair<vint, std::int32_t>> row;
    std::int64_t out = 0;
    std::int64_t begin = 0;
    for (vint v = 1; v <= n; ++v) {
        const std::int64_t end = a.start[Slot(v) + 1];
        row.clear();
        for (std::int64_t k = begin; k < end; ++k)
            row.emplace_back(a.to[static_cast<std::size_t>(k)],
                             a.weight[static_cast<std::size_t>(k)]);
        std::sort(row.begin(), row.end());
        a.start[Slot(v)] = out;
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k > 0 && row[k].first == row[k - 1].first) {
                a.weight[static_cast<std::size_t>(out - 1)] += row[k].second;
                continue;
            }
            a.to[static_cast<std::size_t>(out)] = row[k].first;
            a.weight[static_cast<std::size_t>(out++)] = row[k].second;
        }
        begin = end;
    }
    a.start[Slot(n) + 1] = out;
    a.to.resize(static_cast<std::size_t>(out));
    a.weight.resize(static_cast<std::size_t>(out));
    return a;
}

} // namespace

bool HasMultipleLeavingLines(const net1& net) {
    std::vector<vint> seen(Slot(net.dimen) + 1, 0);
    for (vint v = 1; v <= net.dimen; ++v) {
        const linesp entry = net.vl[Slot(v)];
        for (linesp line = FirstIncidentLine(entry, v, OutputMode); line != nullptr;
             line = NextIncidentLine(entry, line, v, OutputMode)) {
            vint& mark = seen[Slot(OtherEnd(line, v))];
            if (mark == v)
                return true;
            mark = v;
        }
    }
    return false;
}

std::vector<std::int64_t> DistinctNeighbourCounts(const net1& net) {
    const WeightedEnds g = NeighbourGraph(net);
    std::vector<std::int64_t> r(Slot(net.dimen) + 1, 0);
    for (vint v = 1; v <= net.dimen; ++v)
        r[Slot(v)] = g.start[Slot(v) + 1] - g.start[Slot(v)];
    return r;
}

std::vector<std::int64_t> FirstNeighbourhoodLineCounts(const net1& net,
                                                       const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    const WeightedEnds g = NeighbourGraph(net);
    // Each triangle of the neighbour graph is found once, from its vertex of
    // lowest rank (degree, then number), walking only towards higher ranks:
    // each vertex then keeps its forward neighbours, at most sqrt(2m) of them
    // for the costly ones.
    auto ahead = [&](vint a, vint b) {
        const std::int64_t da = g.start[Slot(a) + 1] - g.start[Slot(a)];
        const std::int64_t db = g.start[Slot(b) + 1] - g.start[Slot(b)];
        return da < db || (da == db && a < b);
    };
    WeightedEnds f;
    f.start.assign(Slot(n) + 2, 0);
    f.to.reserve(g.to.size() / 2);
    f.weight.reserve(g.to.size() / 2);
    for (vint v = 1; v <= n; ++v) {
        f.start[Slot(v)] = static_cast<std::int64_t>(f.to.size());
        for (std::int64_t k = g.start[Slot(v)]; k < g.start[Slot(v) + 1]; ++k) {
            const vint w = g.to[static_cast<std::size_t>(k)];
            if (ahead(v, w)) {
                f.to.push_back(w);
                f.weight.push_back(g.weight[static_cast<std::size_t>(k)]);
            }
        }
    }
    f.start[Slot(n) + 1] = static_cast<std::int64_t>(f.to.size());

    double work = 0;
    for (vint v = 1; v <= n; ++v) {
        const double d = static_cast<double>(f.start[Slot(v) + 1] - f.start[Slot(v)]);
        work += d * d;
    }
    // Threads each keep counts of their own, so fewer of them on huge networks.
    std::size_t parts = ThreadsFor(work);
    while (parts > 1 && static_cast<double>(parts) * static_cast<double>(n) * 8 > 1e9)
        --parts;
    struct Part {
        std::vector<std::int64_t> count;
        std::vector<vint> mark;
        std::vector<std::int32_t> markWeight;
    };
    std::vector<Part> works(parts);
    ForVerticesInChunks(
        n, parts,
        [&](std::size_t part, vint u) {
            Part& p = works[part];
            if (p.count.empty()) {
                p.count.assign(Slot(n) + 1, 0);
                p.mark.assign(Slot(n) + 1, 0);
                p.markWeight.assign(Slot(n) + 1, 0);
            }
            const std::int64_t ub = f.start[Slot(u)];
            const std::int64_t ue = f.start[Slot(u) + 1];
            if (ue - ub < 2)
                return;
            for (std::int64_t k = ub; k < ue; ++k) {
                const vint w = f.to[static_cast<std::size_t>(k)];
                p.mark[Slot(w)] = u;
                p.markWeight[Slot(w)] = f.weight[static_cast<std::size_t>(k)];
            }
            std::int64_t atU = 0;
            for (std::int64_t k = ub; k < ue; ++k) {
                const vint v = f.to[static_cast<std::size_t>(k)];
                const std::int32_t uv = f.weight[static_cast<std::size_t>(k)];
                std::int64_t atV = 0;
                for (std::int64_t q = f.start[Slot(v)]; q < f.start[Slot(v) + 1]; ++q) {
                    const vint w = f.to[static_cast<std::size_t>(q)];
                    if (p.mark[Slot(w)] != u)
                        continue;
                    atU += f.weight[static_cast<std::size_t>(q)];
                    atV += p.markWeight[Slot(w)];
                    p.count[Slot(w)] += uv;
                }
                p.count[Slot(v)] += atV;
            }
            p.count[Slot(u)] += atU;
        },
        progress);
    std::vector<std::int64_t> count(Slot(n) + 1, 0);
    for (const Part& p : works)
        if (!p.count.empty())
            for (vint v = 1; v <= n; ++v)
                count[Slot(v)] += p.count[Slot(v)];
    return count;
}

std::vector<std::int64_t> SecondNeighbourhoodLineCounts(const net1& net,
                                                        const std::function<void(vint)>& progress) {
    const vint n = net.dimen;
    const WeightedEnds ends = LineEnds(net);
    const WeightedEnds g = NeighbourGraph(net);
    double work = 0;
    for (vint v = 1; v <= n; ++v) {
        const double d = static_cast<double>(g.start[Slot(v) + 1] - g.start[Slot(v)]);
        work += d * d;
    }
    const std::size_t parts = ThreadsFor(work);
    struct Part {
        std::vector<vint> mark;
        std::vector<vint> stack;
    };
    std::vector<Part> works(parts);
    std::vector<std::int64_t> count(Slot(n) + 1, 0);
    ForVerticesInChunks(
        n, parts,
        [&](std::size_t part, vint i) {
            Part& p = works[part];
            if (p.mark.empty())
                p.mark.assign(Slot(n) + 1, 0);
            p.stack.clear();
            auto collect = [&](vint w) {
                if (w != i && p.mark[Slot(w)] != i) {
                    p.mark[Slot(w)] = i;
                    p.stack.push_back(w);
                }
            };
            for (std::int64_t k = g.start[Slot(i)]; k < g.start[Slot(i) + 1]; ++k)
                collect(g.to[static_cast<std::size_t>(k)]);
            const std::size_t first = p.stack.size();
            for (std::size_t k = 0; k < first; ++k) {
                const vint w = p.stack[k];
                for (std::int64_t q = g.start[Slot(w)]; q < g.start[Slot(w) + 1]; ++q)
                    collect(g.to[static_cast<std::size_t>(q)]);
            }
            std::int64_t c = 0;
            for (vint x : p.stack)
                for (std::int64_t q = ends.start[Slot(x)]; q < ends.start[Slot(x) + 1]; ++q) {
                    const vint y = ends.to[static_cast<std::size_t>(q)];
                    if (y > x && p.mark[Slot(y)] == i)
                        c += ends.weight[static_cast<std::size_t>(q)];
                }
            count[Slot(i)] = c;
        },
        progress);
    return count;
}

bool ComputeClusteringCoefficients(Session& s, bool secondNeighbourhood) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    BeginCommand(s, "Computing Clustering Coefficients");
    if (HasMultipleLeavingLines(net)) {
        DialogsOf(s).ShowMessage(
            "Clustering Coefficients cannot be computed since the network contains multiple "
            "lines!");
        EndCommandWithTime(s);
        return false;
    }
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& counts = *s.CurrentPartition;
    auto progress = [&s, n](vint v) {
        if (ProgressDue(s))
            ReportLine(s,
                       RealToString(static_cast<double>(v) / static_cast<double>(n) * 100, 7, 2) +
                           "% finished. Time spent: " + ElapsedText(s));
    };
    const std::vector<std::int64_t> first = FirstNeighbourhoodLineCounts(net, progress);
    const std::vector<std::int64_t> second =
        secondNeighbourhood ? SecondNeighbourhoodLineCounts(net, progress) : first;
    if (n > 1000000)
        ReportLine(s, RealToString(100, 7, 2) + "% finished.");
    for (vint v = 1; v <= n; ++v)
        counts.p[Slot(v)] = static_cast<vint>(second[Slot(v)]);
    const std::vector<std::int64_t> r = DistinctNeighbourCounts(net);
    std::int64_t maxR = 0;
    for (vint v = 1; v <= n; ++v)
        maxR = std::max(maxR, r[Slot(v)]);
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v1 = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& v2 = *s.CurrentVector;
    SetReportedConstant(s, 1, 0);
    SetReportedConstant(s, 2, 0);
    const double missing = static_cast<double>(MissingValue);
    double sumCC = 0, sumCount = 0, sumPairs = 0;
    std::int64_t m = 0;
    for (vint x = 1; x <= n; ++x) {
        const std::size_t k = Slot(x);
        const double rx = static_cast<double>(r[k]);
        if (r[k] < 2) {
            v1.p[k] = v2.p[k] = missing;
            continue;
        }
        if (!secondNeighbourhood) {
            const double c = static_cast<double>(first[k]);
            v1.p[k] = c / rx / (rx - 1);
            v2.p[k] = c / static_cast<double>(maxR) / (rx - 1);
            ++m;
            sumCC += v1.p[k];
            sumCount += c;
            sumPairs += rx * (rx - 1);
        } else if (second[k] >= 1) {
            v1.p[k] = static_cast<double>(first[k]) / static_cast<double>(second[k]);
            v2.p[k] = rx / static_cast<double>(maxR) * v1.p[k];
        } else {
            v1.p[k] = v2.p[k] = 0;
        }
    }
    if (!secondNeighbourhood && m >= 1) {
        const double ws = sumCC / static_cast<double>(m);
        const double transitivity = sumCount / sumPairs;
        SetReportedConstant(s, 1, ws);
        SetReportedConstant(s, 2, transitivity);
        ReportLine(s, " Watts-Strogatz Clustering Coefficient: " + RealToString(ws, 0, 8));
        ReportLine(s, " Network Clustering Coefficient (Transitivity): " +
                          RealToString(transitivity, 0, 8));
    }
    const std::string which = secondNeighbourhood ? "2" : "1";
    const std::string name = secondNeighbourhood ? "CC2" : "CC1";
    const std::string netNumber = IntToString(net.oznaka_tabele);
    counts.vsebina = IntToString(counts.oznaka_tabele) + ". Number of lines among vertices in " +
                     which + "-neighbourhood of N" + netNumber + Size(n);
    v1.vsebina = IntToString(v1.oznaka_tabele) + ". Clustering Coefficients " + name + " in N" +
                 netNumber + Size(n);
    v2.vsebina = IntToString(v2.oznaka_tabele) + ". Clustering Coefficients " + name + "'" +
                 " in N" + netNumber + Size(n);
    const CommandCode code = secondNeighbourhood ? ClusteringCC2Code : ClusteringCC1Code;
    AppendLogLine(s, code.Head(IntToString(v2.oznaka_tabele)) + netNumber + Size(n));
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
