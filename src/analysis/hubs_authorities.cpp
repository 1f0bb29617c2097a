/*
 * Computes vertex weights by repeated multiplication with the network's line values, either as hub
 * and authority weights or as one weight for each mode of a 2-mode network. The lines are first
 * packed into arrays by vertex; each round then sums neighbours' weights into a scratch array, and
 * scaling that sum to length 1 also tells how far the weights moved. Rounds end when both changes
 * are below the wanted precision, at the iteration limit, or when a sum cannot be scaled. The
 * commands turn the weights into vectors and mark the largest ones in a partition.
 */
#include "analysis/hubs_authorities.h"

#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "analysis/timed_progress.h"
#include "analysis/vertex_chunks.h"
#include "core/base/vertex_array.h"
#include "core/frame/log_line.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/dialogs.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vanzo {

namespace {

// The other ends and values of the lines at each vertex through the
// direction filter (edges always pass; a loop once).
struct ValuedEnds {
    // The entries of v are start[v] up to start[v + 1] - 1 in the two arrays below, which run in
    // parallel.
    std::vector<std::int64_t> start; // n + 2 entries
    std::vector<vint> to;
    std::vector<double> value;
};

// Goes over the lines twice, first to count the entries of each vertex and then to place them.
// Both passes use the same rule for which ends a line serves, so the counts fit exactly.
ValuedEnds Ends(const net1& net, DirectionModes filter) {
    const vint n = net.dimen;
    ValuedEnds a;
    a.start.assign(VertexSlot(n) + 2, 0);
    auto each = [&](const lines& line, auto at) {
        const bool loop = line.i == line.j;
        if (line.edge || filter == AllMode) {
            at(line.i, line.j);
            if (!loop)
                at(line.j, line.i);
            return;
        }
        const vint tail = ArcTail(net, &line);
        const vint head = ArcHead(net, &line);
        if (filter == OutputMode)
            at(tail, head);
        else
            at(head, tail);
    };
    ForEachLine(net, [&](const lines& line) {
        // Counted one slot too far on purpose, so that the running sum turns counts into start
        // positions. If vertex 1 has 2 entries and vertex 2 has 3, then 0, 0, 2, 3 becomes 0, 0,
        // 2, 5: vertex 1 owns 0 and 1, vertex 2 owns 2 to 4.
        each(line, [&](vint v, vint) { ++a.start[VertexSlot(v) + 1]; });
    });
    std::partial_sum(a.start.begin(), a.start.end(), a.start.begin());
    a.to.resize(static_cast<std::size_t>(a.start[VertexSlot(n) + 1]));
    a.value.resize(a.to.size());
    // A moving write position for each vertex, copied so that start itself stays intact.
    std::vector<std::int64_t> at(a.start.begin(), a.start.end() - 1);
    ForEachLine(net, [&](const lines& line) {
        each(line, [&](vint v, vint w) {
            const std::size_t k = static_cast<std::size_t>(at[VertexSlot(v)]++);
            a.to[k] = w;
            a.value[k] = line.val;
        });
    });
    return a;
}

// target[v] := loop × own[v] + the sum of from[w] × value over v's entries,
// for v in first..last.
void Spread(const ValuedEnds& e, const RealArray& from, const RealArray& own, double loop,
            RealArray& target, vint first, vint last, std::size_t parts) {
    // Writes the slot of v alone, so the chunks can run side by side. The target must be a
    // different array from the two that are read, or sums would mix old and new weights.
    auto one = [&](std::size_t, vint v) {
        double sum = loop * own[VertexSlot(v)];
        const std::int64_t end = e.start[VertexSlot(v) + 1];
        for (std::int64_t k = e.start[VertexSlot(v)]; k < end; ++k)
            sum += from[VertexSlot(e.to[static_cast<std::size_t>(k)])] *
                   e.value[static_cast<std::size_t>(k)];
        target[VertexSlot(v)] = sum;
    };
    if (parts <= 1) {
        for (vint v = first; v <= last; ++v)
            one(0, v);
        return;
    }
    // Chunk numbering starts at 1, so k = 1 stands for vertex first.
    ForVerticesInChunks(last - first + 1, parts,
                        [&](std::size_t part, vint k) { one(part, first + k - 1); });
}

double Precision(int decimals) {
    const float scale = std::pow(10.0f, static_cast<float>(decimals));
    return 1.0 / static_cast<double>(scale);
}

void ProgressLine(Session& s, std::int64_t iterations) {
    if (ProgressDue(s))
        ReportLine(s,
                   IntToStringWidth(iterations, 10) + " iterations. Time spent: " + ElapsedText(s));
}

void IterationsLine(Session& s, std::int64_t iterations, bool converged, int decimals) {
    if (converged)
        ReportLine(s, IntToStringWidth(iterations, 10) + " iterations needed for " +
                          IntToString(decimals) + " valid decimal places.");
    else
        ReportLine(s, IntToStringWidth(iterations, 10) + " iterations, the limit, reached before " +
                          IntToString(decimals) + " valid decimal places.");
}

const std::string Rule(47, '-');

} // namespace

// Clears and sets marks in first..last only, so two calls on separate ranges can share one array.
// Equal values go to the lower vertex number. A count below 0 marks nothing, and one above the
// size of the range marks all of it.
void SelectLargestValues(const RealArray& values, vint first, vint last, vint count,
                         std::vector<std::uint8_t>& marks) {
    for (vint v = first; v <= last; ++v)
        marks[VertexSlot(v)] = 0;
    if (last < first)
        return;
    std::vector<vint> order(VertexSlot(last - first + 1));
    std::iota(order.begin(), order.end(), first);
    const std::size_t take = std::min(order.size(), VertexSlot(std::max<vint>(count, 0)));
    // Only the leading part has to be in order, which saves sorting the whole range.
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(take), order.end(),
                      [&](vint a, vint b) {
                          const double x = values[VertexSlot(a)], y = values[VertexSlot(b)];
                          return x > y || (x == y && a < b);
                      });
    for (std::size_t k = 0; k < take; ++k)
        marks[VertexSlot(order[k])] = 1;
}

// Scales source to length 1 into target and returns the largest change of a single weight: 3 and 4
// become 0.6 and 0.8. The result is -1, with target untouched, when the length is 0 or not finite,
// which also covers an empty range.
double NormalizeWeights(const RealArray& source, RealArray& target, vint first, vint last) {
    double squares = 0;
    for (vint v = first; v <= last; ++v)
        squares += source[VertexSlot(v)] * source[VertexSlot(v)];
    const double norm = std::sqrt(squares);
    if (!(norm > 0) || !std::isfinite(norm))
        return -1;
    double change = 0;
    for (vint v = first; v <= last; ++v) {
        const double x = source[VertexSlot(v)] / norm;
        change = std::max(change, std::abs(target[VertexSlot(v)] - x));
        target[VertexSlot(v)] = x;
    }
    return change;
}

HubAuthorityWeights HubAndAuthorityWeights(const net1& net, int decimals, bool addLoops,
                                           const std::function<void(std::int64_t)>& progress) {
    const vint n = net.dimen;
    const double eps = Precision(decimals);
    const ValuedEnds in = Ends(net, InputMode);
    const ValuedEnds out = Ends(net, OutputMode);
    const std::size_t parts =
        ThreadsFor(static_cast<double>(n + static_cast<vint>(in.to.size())) * 8);
    HubAuthorityWeights r;
    r.hub.assign(VertexSlot(n) + 1, 0);
    r.authority.assign(VertexSlot(n) + 1, 0);
    // Filled with ones, so scaling gives all vertices the same start weight, 0.5 each for n = 4.
    RealArray scratch(VertexSlot(n) + 1, 1);
    NormalizeWeights(scratch, r.authority, 1, n);
    NormalizeWeights(scratch, r.hub, 1, n);
    const double loop = addLoops ? 1 : 0;
    while (r.iterations < MaxWeightIterations) {
        if (progress)
            progress(r.iterations);
        ++r.iterations;
        // Authorities are summed from the hubs of the round before, and the hubs below from the
        // authorities just made, so the two steps cannot change places. With loops added, each
        // vertex also counts its own weight of the other kind once.
        Spread(in, r.hub, r.hub, loop, scratch, 1, n, parts);
        const double dA = NormalizeWeights(scratch, r.authority, 1, n);
        Spread(out, r.authority, r.authority, loop, scratch, 1, n, parts);
        const double dH = NormalizeWeights(scratch, r.hub, 1, n);
        if (dA < 0 || dH < 0) {
            r.zero = true;
            return r;
        }
        // Both changes must be small in the same round, as one kind of weight can settle before
        // the other.
        if (dA < eps && dH < eps) {
            r.converged = true;
            break;
        }
    }
    return r;
}

bool HubsAndAuthoritiesCommand(Session& s, vint hubs, vint authorities, int decimals,
                               int addLoops) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const double eps = Precision(decimals);
    BeginCommand(s, "Hubs & Authorities");
    const HubAuthorityWeights w = HubAndAuthorityWeights(
        net, decimals, addLoops == 1, [&s](std::int64_t k) { ProgressLine(s, k); });
    // Leaves before any vector or partition is created.
    if (w.zero || n == 0) {
        DialogsOf(s).ShowMessage(
            "Hubs and Authorities cannot be computed since all weights are 0!");
        EndCommandWithTime(s);
        return false;
    }
    IterationsLine(s, w.iterations, w.converged, decimals);
    NewVector(s, s.VectorList, s.CurrentVector, n);
    // The reference is taken now because the next call makes the second vector the current one.
    vec& hubVector = *s.CurrentVector;
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& authorityVector = *s.CurrentVector;
    for (vint v = 1; v <= n; ++v) {
        const double h = w.hub[VertexSlot(v)], a = w.authority[VertexSlot(v)];
        // Weights no larger than the precision are stored as 0. The partition further down is
        // still chosen from the uncut weights.
        hubVector.p[VertexSlot(v)] = std::abs(h) > eps ? h : 0;
        authorityVector.p[VertexSlot(v)] = std::abs(a) > eps ? a : 0;
    }
    ResetReportedConstants(s, 1);
    // A single arc, or a line value other than 1, rules out the centralization.
    bool unitEdges = true;
    ForEachLine(net,
                [&](const lines& line) { unitEdges = unitEdges && line.edge && line.val == 1; });
    // The centralization divides by 0 for n <= 2: left out there.
    if (unitEdges && n > 2) {
        double max = 0;
        for (vint v = 1; v <= n; ++v)
            max = std::max(max, w.authority[VertexSlot(v)]);
        double sum = 0;
        for (vint v = 1; v <= n; ++v)
            sum += max - w.authority[VertexSlot(v)];
        const double nn = static_cast<double>(n);
        // Sum of the distances to the largest weight, over a divisor that depends on n only: for n
        // = 5 it is (4 - 2) / sqrt(2), about 1.414.
        const double c = sum / ((nn - 1 - std::sqrt(nn - 1)) / std::sqrt(2.0));
        SetReportedConstant(s, 1, c);
        ReportLine(s, Rule);
        ReportLine(s, "Network Eigenvector Centralization = " + RealToString(c, 0, 8));
        ReportLine(s, Rule);
    }
    ReportLine(s, "");
    ReportLine(s, " Partition Clusters:");
    ReportLine(s, " 1 - Authority");
    ReportLine(s, " 2 - Authority and Hub");
    ReportLine(s, " 3 - Hub");
    ReportLine(s, "");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    std::vector<std::uint8_t> marks(VertexSlot(n) + 1, 0);
    SelectLargestValues(w.authority, 1, n, authorities, marks);
    for (vint v = 1; v <= n; ++v)
        part.p[VertexSlot(v)] = marks[VertexSlot(v)];
    // The same marks array can be used again, since the call clears 1..n first; the authority
    // marks are already in the partition.
    SelectLargestValues(w.hub, 1, n, hubs, marks);
    for (vint v = 1; v <= n; ++v) {
        vint& x = part.p[VertexSlot(v)];
        // Adding gives 1 for authority, 2 for hub and 3 for both. The swap by 5 - x then turns 2
        // into 3 and 3 into 2, to agree with the legend reported above.
        x += 2 * marks[VertexSlot(v)];
        if (x == 2 || x == 3)
            x = 5 - x;
    }
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string tail = (addLoops == 1 ? " [diag]" : "") + SizeText(n);
    hubVector.vsebina =
        IntToString(hubVector.oznaka_tabele) + ". Hub Weights of N" + netNumber + tail;
    authorityVector.vsebina =
        IntToString(authorityVector.oznaka_tabele) + ". Authority Weights of N" + netNumber + tail;
    part.vsebina = IntToString(part.oznaka_tabele) + ". Hubs and Authorities of N" + netNumber +
                   " [hubs=" + IntToString(hubs) + ", auth=" + IntToString(authorities) + "]" +
                   SizeText(n);
    AppendLogLine(s, HubsAuthoritiesCode.Head(IntToString(part.oznaka_tabele)) + netNumber + " [" +
                         IntToString(hubs) + "," + IntToString(authorities) + "," +
                         IntToString(decimals) + "," + IntToString(addLoops) + "]" + SizeText(n));
    EndCommandWithTime(s);
    return true;
}

// Vertices 1..f are the first mode and f + 1..n the second, so both must be non-empty. Each mode's
// weights come from the lines to its neighbours and are scaled on their own.
bool FindImportantVertices(Session& s, vint firstModeCount, vint secondModeCount, int decimals) {
    const net1& net = *s.CurrentNetwork;
    const vint n = net.dimen;
    const vint f = net.dimen2;
    if (f == 0 || f >= n) {
        ShowWarning(s, "Not a 2-Mode network!");
        return false;
    }
    const double eps = Precision(decimals);
    BeginCommand(s, "Important vertices");
    // Direction is ignored: each line that is not a loop is entered at both ends, so weight can
    // pass from either mode to the other.
    const ValuedEnds all = Ends(net, AllMode);
    const std::size_t parts =
        ThreadsFor(static_cast<double>(n + static_cast<vint>(all.to.size())) * 8);
    RealArray weight(VertexSlot(n) + 1, 0);
    RealArray scratch(VertexSlot(n) + 1, 1);
    NormalizeWeights(scratch, weight, 1, f);
    NormalizeWeights(scratch, weight, f + 1, n);
    std::int64_t iterations = 0;
    bool converged = false;
    bool zero = false;
    while (iterations < MaxWeightIterations) {
        ProgressLine(s, iterations);
        ++iterations;
        // The first mode is updated from the current weights, and the second mode then already
        // uses the new ones.
        Spread(all, weight, weight, 0, scratch, 1, f, parts);
        const double d1 = NormalizeWeights(scratch, weight, 1, f);
        Spread(all, weight, weight, 0, scratch, f + 1, n, parts);
        const double d2 = NormalizeWeights(scratch, weight, f + 1, n);
        if (d1 < 0 || d2 < 0) {
            zero = true;
            break;
        }
        if (d1 < eps && d2 < eps) {
            converged = true;
            break;
        }
    }
    // Nothing has been added to the lists yet, so a failed run leaves no objects.
    if (zero) {
        DialogsOf(s).ShowMessage("Important Vertices cannot be computed since all weights are 0!");
        EndCommandWithTime(s);
        return false;
    }
    IterationsLine(s, iterations, converged, decimals);
    NewVector(s, s.VectorList, s.CurrentVector, n);
    vec& weights = *s.CurrentVector;
    // Here the weights are stored whole, without setting small ones to 0.
    weights.p = weight;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    std::vector<std::uint8_t> marks(VertexSlot(n) + 1, 0);
    SelectLargestValues(weight, 1, f, firstModeCount, marks);
    // Touches the slots of the second mode only, so the marks of the first mode from the call
    // above stay.
    SelectLargestValues(weight, f + 1, n, secondModeCount, marks);
    // Chosen vertices get 1 in the first mode and 2 in the second; the rest get 0.
    for (vint v = 1; v <= n; ++v)
        part.p[VertexSlot(v)] = v <= f ? marks[VertexSlot(v)] : 2 * marks[VertexSlot(v)];
    const std::string netNumber = IntToString(net.oznaka_tabele);
    weights.vsebina =
        IntToString(weights.oznaka_tabele) + ". Weights of N" + netNumber + SizeText(n);
    part.vsebina = IntToString(part.oznaka_tabele) + ". Important vertices of N" + netNumber +
                   " (" + IntToString(n) + ", R=" + IntToString(firstModeCount) +
                   ", C=" + IntToString(secondModeCount) + ")";
    AppendLogLine(s, ImportantVerticesCode.Head(IntToString(part.oznaka_tabele)) + netNumber +
                         " [" + IntToString(firstModeCount) + "," + IntToString(secondModeCount) +
                         "," + IntToString(decimals) + "]" + SizeText(n));
    EndCommandWithTime(s);
    return true;
}

} // namespace vanzo
