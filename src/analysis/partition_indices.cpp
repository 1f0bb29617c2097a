/*
 * Computes new partitions, vectors and report lines from how the lines of a network run within and
 * between the clusters of a partition. The operations share the session: most read the current
 * network and partition, and those that make objects append them through the session, which moves
 * the current pointer, so references to the sources are bound first. Vertex and cluster numbers
 * start at 1 and slot 0 of the arrays is a placeholder. The Compute functions only calculate,
 * while the info commands wrap them with report, reported constants and log line.
 */
#include "analysis/partition_indices.h"

#include "analysis/degrees.h"
#include "analysis/info_helpers.h"
#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_line.h"
#include "core/frame/memory_check.h"
#include "core/frame/session.h"
#include "core/model/network.h"
#include "core/model/network_sorts.h"
#include "core/model/objects.h"
#include "core/model/partition_arrays.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/partition_object.h"
#include "objects/vector_object.h"
#include "platform/random.h"
#include "transform/network_command.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// (external - internal) / (external + internal); the infinity constant
// where the sum is not above 0.
double Index(double internal, double external) {
    // The callers pass sums of absolute values or of ones, so the result runs from -1 (all
    // internal) to 1 (all external). Internal 3 and external 1 give (1 - 3) / 4 = -0.5.
    const double sum = external + internal;
    return sum > 0 ? (external - internal) / sum : static_cast<double>(Infinity);
}

// The first 50 characters of the time since the command began.
std::string Elapsed(const Session& s) {
    std::string text = ElapsedSinceCommandStart(s);
    if (text.size() > 50)
        text.resize(50);
    return text;
}

// Returns a reference, so a vertex without a record gets a static empty string that outlives the
// call. Two such vertices therefore have equal labels, which SortedByLabel refuses.
const std::string& LabelOf(const net1& net, vint v) {
    static const std::string empty;
    if (VertexSlot(v) < net.vd.size() && net.vd[VertexSlot(v)] != nullptr)
        return net.vd[VertexSlot(v)]->id;
    return empty;
}

// The vertices of net in label order; false, with the warning, when two
// labels are equal. which is "first" or "second".
bool SortedByLabel(Session& s, const net1& net, const std::string& which,
                   std::vector<vint>& index) {
    const vint n = net.dimen;
    // One entry more than there are vertices, since the index is read from 1 to n.
    index.assign(VertexSlot(n) + 1, 0);
    for (vint v = 1; v <= n; ++v)
        index[VertexSlot(v)] = v;
    // The order is tested first, to skip the sort for labels already in place. Equal neighbours
    // pass as sorted here; the scan for duplicates further down finds them.
    bool sorted = true;
    for (vint v = 1; v < n && sorted; ++v)
        sorted = CompareUtf16(LabelOf(net, v), LabelOf(net, v + 1)) <= 0;
    if (sorted) {
        ReportLine(s, " Labels of vertices in " + which + " network already sorted. ");
    } else {
        const bool large = n > 1000000;
        if (large)
            ReportLine(s, " Sorting labels of vertices in " + which + " network... ");
        HeapSortByLabel(net, index, n);
        if (large)
            ReportLine(s, " Sorting labels of vertices in " + which +
                              " network finished. Time spent: " + Elapsed(s));
    }
    // In label order equal labels stand next to each other, so comparing each entry with its
    // successor finds every duplicate in one pass.
    for (vint k = 1; k < n; ++k)
        if (LabelOf(net, index[VertexSlot(k)]) == LabelOf(net, index[VertexSlot(k + 1)])) {
            ShowWarning(s, "Operation not possible:\nVertex labels in " + which +
                               " network are not unique.");
            // Closes the command that MatchVertexLabels began, which is why the caller can return
            // at once on false.
            EndCommandWithTime(s);
            return false;
        }
    return true;
}

} // namespace

// Updates the values in place: a vertex visited later in a pass already sees the new values of
// those visited before it, so the outcome depends on the random order.
void LeaderPartition(Session& s, Random& random) {
    net1& net = *s.CurrentNetwork;
    // Bound before the new partition is appended, because s.CurrentPartition refers to the new one
    // afterwards; old still supplies the start values and the number for the title and log.
    const clu1& old = *s.CurrentPartition;
    const vint n = net.dimen;
    BeginCommand(s, "Leader partition");
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, n, true);
    clu1& part = *s.CurrentPartition;
    CopyInts(old.p, part.p, n);
    random.SeedFromClock();
    IntArray order(VertexSlot(n) + 1, 0);
    std::vector<vint> values(1, 0);
    bool ownRecords = false;
    vint min = 0, max = 0;
    int pass = 0;
    bool changed = true;
    while (changed && pass < 500) {
        ++pass;
        changed = false;
        RandomPermutation(random, order, n);
        for (vint k = 1; k <= n; ++k) {
            const vint v = order[VertexSlot(k)];
            const linesp entry = net.vl[VertexSlot(v)];
            // A vertex without lines takes no mean; its value changes only through the common
            // shift at the end of the pass.
            if (entry == nullptr)
                continue;
            // Keeps slot 0 and drops the neighbours of the previous vertex. One value is added per
            // line visited, so a neighbour reached over two of them weighs double in the mean.
            values.resize(1);
            for (linesp line = FirstIncidentLine(entry, v, RingFilter(net, AllMode));
                 line != nullptr; line = NextIncidentLine(entry, line, v, RingFilter(net, AllMode)))
                values.push_back(part.p[VertexSlot(OtherEnd(line, v))]);
            const vint count = static_cast<vint>(values.size()) - 1;
            // In the default rounding mode halves go to the even number: a mean of 2.5 becomes 2
            // and one of 3.5 becomes 4.
            const vint mean = static_cast<vint>(std::nearbyint(MeanOfIntegers(values, count)));
            if (mean != part.p[VertexSlot(v)]) {
                part.p[VertexSlot(v)] = mean;
                // A single changed vertex asks for another full pass; the limit of 500 ends runs
                // that keep oscillating.
                changed = true;
            }
        }
        // The range covers all vertices, those without lines included, and is taken before the
        // shift below.
        min = Infinity;
        max = 0;
        for (vint v = 1; v <= n; ++v) {
            min = std::min(min, part.p[VertexSlot(v)]);
            max = std::max(max, part.p[VertexSlot(v)]);
        }
        // With one common value the span would be 0 and the division below undefined, so the
        // coordinates are then left alone.
        if (max != min && !net.vd.empty()) {
            // Copying is needed only once per call: after the first time the records belong to
            // this network alone, and later passes write to them directly.
            if (!ownRecords) {
                for (vint v = 1; v <= n; ++v)
                    if (net.vd[VertexSlot(v)] != nullptr && net.vd[VertexSlot(v)].use_count() > 1)
                        net.vd[VertexSlot(v)] = std::make_shared<datav>(*net.vd[VertexSlot(v)]);
                ownRecords = true;
            }
            // Maps the values linearly onto 0.05 to 0.95. With min 3 and max 5, value 4 gives 1 /
            // 2 * 0.9 + 0.05 = 0.5.
            const double span = static_cast<double>(max) - static_cast<double>(min);
            for (vint v = 1; v <= n; ++v)
                if (net.vd[VertexSlot(v)] != nullptr)
                    net.vd[VertexSlot(v)]->x =
                        static_cast<double>(part.p[VertexSlot(v)] - min) / span * 0.9 + 0.05;
        }
        // Moves the smallest value to 1, so values 3 to 5 become 1 to 3. The shift is the same for
        // all vertices and does not set changed.
        for (vint v = 1; v <= n; ++v)
            part.p[VertexSlot(v)] = part.p[VertexSlot(v)] - min + 1;
    }
    // The shift leaves max - min as it was, so the bounds taken before it still serve here.
    ReportLine(s, "Number of clusters: " + IntToString(static_cast<std::int64_t>(max) - min + 1));
    ReportLine(s, "Number of repetitions: " + IntToString(pass));
    EndCommandWithTime(s);
    const std::string oldNumber = IntToString(old.oznaka_tabele);
    const std::string netNumber = IntToString(net.oznaka_tabele);
    part.vsebina = IntToString(part.oznaka_tabele) + ". " + " Leader partition starting with C" +
                   oldNumber + " according to N" + netNumber + SizeText(n);
    AppendLogLine(s, LeaderPartitionCode.Head(IntToString(part.oznaka_tabele)) + oldNumber + " " +
                         netNumber + SizeText(n));
}

bool NeighbourClustersPossible(Session& s) {
    if (s.CurrentNetwork == nullptr || s.CurrentPartition == nullptr ||
        s.CurrentCluster == nullptr) {
        ShowWarning(s, "Network, Partition and Cluster needed.");
        return false;
    }
    // Must follow the null test, since both objects are dereferenced here.
    if (s.CurrentPartition->dimen != s.CurrentNetwork->dimen) {
        ShowWarning(s, "Network and Partition must be of equal size.");
        return false;
    }
    return true;
}

void CountNeighbourClusters(Session& s, DirectionModes mode) {
    const skupina& cluster = *s.CurrentCluster;
    // A cluster without members leaves before the command begins, so there is no vector and no log
    // line. The do loop below relies on at least one member.
    if (cluster.k == nullptr)
        return;
    const net1& net = *s.CurrentNetwork;
    const clu1& part = *s.CurrentPartition;
    const vint n = net.dimen;
    const std::string word = DirectionWord(mode);
    BeginCommand(s, "Counting Neighbour Clusters");
    const std::string tail = "Neighbours Clusters Count in N" + IntToString(net.oznaka_tabele) +
                             " according to C" + IntToString(part.oznaka_tabele) + " [Cluster=";
    // AllMode sets both flags, so each line then goes through both blocks of the visitor.
    const bool input = mode == InputMode || mode == AllMode;
    const bool output = mode == OutputMode || mode == AllMode;
    // The members form a ring: the walk starts at the successor of cluster.k and stops when it
    // comes back to that node, having visited each member once.
    const stacktype* node = cluster.k->nasl;
    do {
        const vint k = node->id;
        // Each member gets its own vector, which becomes current; count is bound anew each round
        // so that it refers to the latest.
        NewVector(s, s.VectorList, s.CurrentVector, n);
        vec& count = *s.CurrentVector;
        ForEachLine(net, [&](const lines& line) {
            vint t = 0, h = 0;
            LineEnds(net, &line, t, h);
            const bool tailIn = part.p[VertexSlot(t)] == k;
            const bool headIn = part.p[VertexSlot(h)] == k;
            // An arc from 1 to 2 with vertex 1 in cluster k adds 1 to vertex 2 as input. An edge
            // has no direction, so its other end is credited as well when its partner lies in k.
            if (input) {
                count.p[VertexSlot(h)] += tailIn ? 1 : 0;
                count.p[VertexSlot(t)] += line.edge && headIn ? 1 : 0;
            }
            if (output) {
                count.p[VertexSlot(t)] += headIn ? 1 : 0;
                count.p[VertexSlot(h)] += line.edge && tailIn ? 1 : 0;
            }
        });
        count.vsebina = IntToString(count.oznaka_tabele) + ". " + word + tail + IntToString(k) +
                        "]" + SizeText(n);
        node = node->nasl;
    } while (node != cluster.k->nasl);
    EndCommandWithTime(s);
    // After the loop the current vector is the one made for the last member, and its number heads
    // the log line.
    AppendLogLine(s, NeighbourClustersCode.Head(IntToString(s.CurrentVector->oznaka_tabele)) +
                         IntToString(net.oznaka_tabele) + " " + IntToString(part.oznaka_tabele) +
                         " " + IntToString(cluster.oznaka_tabele) + " [" + IntToString(mode) + "]" +
                         SizeText(n));
}

// Cluster numbers serve directly as vector indices, which is why the range of the values is
// checked before anything is made.
bool InternalExternalMinMax(Session& s, bool isMin) {
    const net1& net = *s.CurrentNetwork;
    const clu1& part = *s.CurrentPartition;
    vint low = Infinity - 1, high = 0;
    for (vint v = 1; v <= part.dimen; ++v) {
        low = std::min(low, part.p[VertexSlot(v)]);
        high = std::max(high, part.p[VertexSlot(v)]);
    }
    if (part.dimen > 0 && low <= 0) {
        ShowWarning(s, "In this operation: Value 0 in Partition not allowed.");
        return false;
    }
    // The largest number accepted is Infinity - 2, the one named in the message.
    if (high >= Infinity - 1) {
        ShowWarning(s, "In this operation: Value larger than " + IntToString(Infinity - 2) +
                           " in Partition not allowed.");
        return false;
    }
    // The vectors have as many entries as the largest cluster number.
    if (!CheckMemoryFor(s, static_cast<std::int64_t>(high) + 1, 2 * sizeof(double),
                        "Not enough memory for Vectors of dimension " + IntToString(high) + "."))
        return false;
    // The length follows the largest cluster number and not the number of clusters: a partition
    // with the values 1 and 500 gives two vectors of 500 entries.
    NewVector(s, s.VectorList, s.CurrentVector, high);
    vec& internal = *s.CurrentVector;
    // internal keeps referring to the first vector while the current pointer moves on to the
    // second, so the external vector is the current one at the end.
    NewVector(s, s.VectorList, s.CurrentVector, high);
    vec& external = *s.CurrentVector;
    // Begun only after all refusals, so the early returns above have no command to end.
    BeginCommand(s, "Internal/External Cluster");
    // Without lines the vectors keep the contents NewVector gave them and the start value is not
    // written.
    if (net.l != nullptr) {
        // A cluster with no line of the given kind keeps this start value in the result: the large
        // positive constant for minima, the negative one for maxima.
        const double start = isMin ? RealInfinity : -RealInfinity;
        for (vint c = 1; c <= high; ++c)
            internal.p[VertexSlot(c)] = external.p[VertexSlot(c)] = start;
        auto take = [isMin](double& kept, double x) {
            kept = isMin ? std::min(kept, x) : std::max(kept, x);
        };
        ForEachLine(net, [&](const lines& line) {
            const vint a = part.p[VertexSlot(line.i)];
            const vint b = part.p[VertexSlot(line.j)];
            if (a == b) {
                take(internal.p[VertexSlot(a)], line.val);
            } else {
                // A line between two clusters is external to both: value 4 between clusters 1 and
                // 3 is offered to entries 1 and 3, whatever its direction.
                take(external.p[VertexSlot(a)], line.val);
                take(external.p[VertexSlot(b)], line.val);
            }
        });
    }
    const std::string what = isMin ? " Cluster Min in N" : " Cluster Max in N";
    const std::string tail = IntToString(net.oznaka_tabele) + " according to C" +
                             IntToString(part.oznaka_tabele) + SizeText(high);
    internal.vsebina = IntToString(internal.oznaka_tabele) + ". Internal" + what + tail;
    external.vsebina = IntToString(external.oznaka_tabele) + ". External" + what + tail;
    const CommandCode code = isMin ? InternalExternalMinCode : InternalExternalMaxCode;
    AppendLogLine(s, code.Head(IntToString(internal.oznaka_tabele)) +
                         IntToString(net.oznaka_tabele) + " " + IntToString(part.oznaka_tabele) +
                         SizeText(high));
    EndCommandWithTime(s);
    return true;
}

// Sorts vertex indices of both networks by label and then walks the two orders side by side, as in
// a merge. The networks themselves are const and keep their vertex order.
bool MatchVertexLabels(Session& s, const net1& first, const net1& second) {
    BeginCommand(s, "Matching Vertex Labels in two Networks");
    std::vector<vint> a, b;
    // The second network is looked at only if the first passes, and both pass before any partition
    // is made, so a refusal leaves no new object.
    if (!SortedByLabel(s, first, "first", a) || !SortedByLabel(s, second, "second", b))
        return false;
    const vint p = first.dimen, q = second.dimen;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, p, true);
    clu1& inFirst = *s.CurrentPartition;
    AppendPartitionNode(s, s.PartitionList, s.CurrentPartition, q, true);
    clu1& inSecond = *s.CurrentPartition;
    vint i = 1, j = 1;
    std::int64_t matches = 0;
    // The smaller label cannot occur further on in the other list, so its side advances. With
    // labels a, c against b, c the walk skips a, then b, then matches c.
    while (i <= p && j <= q) {
        const vint x = a[VertexSlot(i)], y = b[VertexSlot(j)];
        const int order = CompareUtf16(LabelOf(first, x), LabelOf(second, y));
        if (order == 0) {
            // a and b hold vertex numbers in label order, so x and y are vertices and not ranks.
            // Unique labels make it right to advance both sides after a match.
            inFirst.p[VertexSlot(x)] = y;
            inSecond.p[VertexSlot(y)] = x;
            ++matches;
            ++i;
            ++j;
        } else if (order < 0) {
            ++i;
        } else {
            ++j;
        }
    }
    ReportLine(s, " " + IntToString(matches) + " matches found.");
    EndCommandWithTime(s);
    const std::string one = IntToString(first.oznaka_tabele),
                      two = IntToString(second.oznaka_tabele);
    inFirst.vsebina = IntToString(inFirst.oznaka_tabele) + ". Positions of Vertex Labels of N" +
                      one + " in N" + two + SizeText(p);
    inSecond.vsebina = IntToString(inSecond.oznaka_tabele) + ". Positions of Vertex Labels of N" +
                       two + " in N" + one + SizeText(q);
    AppendLogLine(s, MatchVertexLabelsCode.Head(IntToString(inFirst.oznaka_tabele)) + one + " " +
                         two + SizeText(p));
    // Appending the second partition made it current; this puts the first back, the one whose
    // number is in the log line.
    s.CurrentPartition = &inFirst;
    return true;
}

// Weighted sums keep the sign of the line values, unlike the signed indices below, which add
// absolute values.
double ComputeEIIndex(const net1& net, const clu1& partition, bool unweighted) {
    double internal = 0, external = 0;
    ForEachLine(net, [&](const lines& line) {
        const double add = unweighted ? 1 : line.val;
        if (partition.p[VertexSlot(line.i)] == partition.p[VertexSlot(line.j)])
            internal += add;
        else
            external += add;
    });
    const double sum = external + internal;
    // Negative values can make the sum negative, so only 0 is excluded, and the index can leave
    // the range -1 to 1: internal -1 and external 3 give 4 / 2 = 2.
    return sum != 0 ? (external - internal) / sum : static_cast<double>(Infinity);
}

std::pair<double, double> ComputeSignedEIIndices(const net1& net, const clu1& partition,
                                                 bool unweighted) {
    double positive[2] = {0, 0}, negative[2] = {0, 0}; // internal, external
    ForEachLine(net, [&](const lines& line) {
        // 0 selects the internal sum and 1 the external one, in both arrays.
        const int side = partition.p[VertexSlot(line.i)] == partition.p[VertexSlot(line.j)] ? 0 : 1;
        // A line of value 0 goes to the second group, where it adds 1 unweighted and nothing
        // weighted.
        if (line.val > 0)
            positive[side] += unweighted ? 1 : line.val;
        else
            negative[side] += unweighted ? 1 : std::abs(line.val);
    });
    return {Index(positive[0], positive[1]), Index(negative[0], negative[1])};
}

bool HasNegativeLine(const net1& net) {
    bool negative = false;
    // Visits all lines even after a negative one is found; the flag, once true, stays true.
    ForEachLine(net, [&](const lines& line) { negative = negative || line.val < 0; });
    return negative;
}

bool HasNoNegativeLine(const Session& s) {
    // The null test comes first, so the network is dereferenced only when there is one.
    return s.CurrentNetwork == nullptr || !HasNegativeLine(*s.CurrentNetwork);
}

void EIIndex(Session& s, bool unweighted) {
    const net1& net = *s.CurrentNetwork;
    const clu1& part = *s.CurrentPartition;
    const std::string word = unweighted ? "Unweighted " : "Weighted ";
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string partNumber = IntToString(part.oznaka_tabele);
    BeginCommand(s, word + "E-I Index of Network N" + netNumber + " according to Partition C" +
                        partNumber);
    const double index = ComputeEIIndex(net, part, unweighted);
    // When the sum of the line weights is 0, the infinity constant is stored and reported like any
    // other index.
    SetReportedConstant(s, 1, index);
    ReportLine(s, " " + word + "E-I Index: " + RealToString(index, 0, 6));
    // The last character of the head gives way to the first letter of word, so that U or W joins
    // the code directly, as in INFOEIINDEXU, before the blank and the two numbers.
    const std::string head = EIIndexCode.Head(netNumber);
    AppendLogLine(s, head.substr(0, head.size() - 1) + word.substr(0, 1) + " " + netNumber + " " +
                         partNumber + SizeText(net.dimen));
    EndCommandWithTime(s);
}

void SignedEIIndices(Session& s, bool unweighted) {
    const net1& net = *s.CurrentNetwork;
    const clu1& part = *s.CurrentPartition;
    const std::string word = unweighted ? "Unweighted " : "Weighted ";
    const std::string netNumber = IntToString(net.oznaka_tabele);
    const std::string partNumber = IntToString(part.oznaka_tabele);
    BeginCommand(s, word + "Signed E-I Indices of Network N" + netNumber +
                        " according to Partition C" + partNumber);
    const auto [positive, negative] = ComputeSignedEIIndices(net, part, unweighted);
    // Constant 1 holds the index of the positive lines and constant 2 that of the others; the
    // report lines follow the same order.
    SetReportedConstant(s, 1, positive);
    SetReportedConstant(s, 2, negative);
    ReportLine(s, " " + word + "Signed E-I Index [positive]: " + RealToString(positive, 11, 6));
    ReportLine(s, " " + word + "Signed E-I Index [negative]: " + RealToString(negative, 11, 6));
    const std::string head = SignedEIIndicesCode.Head(netNumber);
    AppendLogLine(s, head.substr(0, head.size() - 1) + word.substr(0, 1) + " " + netNumber + " " +
                         partNumber + SizeText(net.dimen));
    EndCommandWithTime(s);
}

} // namespace vanzo
