/*
 * Builds a new partition or permutation vertex by vertex from two or three given ones. Apart from
 * ComposePermutationPartition, the commands share one path: BeginCommand, a result sized before it
 * is filled, a loop that writes it, then TitleAndLog and EndCommandWithTime. Those that return
 * false (AddPartitions, FusePartitions, InsertSubpartition) decide it before BeginCommand, so a
 * refusal leaves no open frame and no half-made result. Vertices count from 1, and p is written
 * through VertexSlot. The loops run to one input's dimen, so another input read at the same
 * positions without a test must be at least as long.
 */
#include "partitionops/two_partitions.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/selection.h"
#include "core/text/number_text.h"
#include "partitionops/partition_result.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <unordered_map>

namespace vanzo {

namespace {

// Width of the two cluster number columns in the table that IntersectPartitions reports, after a
// first column of 9.
const int NumberWidth = LargeEdition ? 11 : 10;

std::string Num(const clu1& o) {
    return IntToString(o.oznaka_tabele);
}

// x[i] of the composition: y[x] when 1 <= x <= dim y, else missing.
vint Compose(const clu1& y, vint x) {
    // The range test guards the read: At is evaluated only for a position y has, so 0, negative
    // and too large numbers give the missing value instead of an index.
    return x >= 1 && x <= y.dimen ? At(y, x) : MissingValue;
}

// Takes 64 bits so that callers can test a sum before narrowing it to vint. Both bounds are
// exclusive: the missing value itself is not ordinary.
bool Ordinary(std::int64_t v) {
    return v > -Infinity && v < MissingValue;
}

} // namespace

void ExtractSubpartition(Session& s, const clu1& a, const clu1& b, const std::string& selection) {
    BeginCommand(s, "Extracting SubPartition");
    Selection list;
    ParseSelection(selection, list);
    vint count = 0;
    // The result needs its dimension before it is filled, so the selected vertices are counted
    // first. The second loop uses the same test, which keeps k from passing count.
    for (vint i = 1; i <= b.dimen; ++i)
        count += InSelection(At(b, i), list) ? 1 : 0;
    clu1& r = NewPartitionResult(s, count);
    vint k = 0;
    // With a = (5, 6, 7), b = (1, 2, 1) and cluster 1 selected, vertices 1 and 3 are taken and the
    // result is (5, 7). The selection looks at b's values, while the values copied are a's.
    for (vint i = 1; i <= b.dimen; ++i)
        if (InSelection(At(b, i), list))
            r.p[VertexSlot(++k)] = At(a, i);
    TitleAndLog(s, r, 'C',
                "Extracting from " + Named('C', a) + " vertices determined by " + Named('C', b) +
                    " " + selection,
                std::string(ExtPCode.word) + " " + Num(a) + " " + Num(b) + " " + selection);
    EndCommandWithTime(s);
}

bool AddPartitions(Session& s, const clu1& a, const clu1& b) {
    // A sum at or above the missing value would read as missing, and one
    // beyond the value range would wrap: such a pair is refused.
    for (vint i = 1; i <= a.dimen; ++i) {
        // The whole pair of partitions is checked before the frame opens. A vertex with a missing
        // value on either side is passed over, because its result is the missing value and no sum
        // is formed.
        const vint x = At(a, i);
        const vint y = At(b, i);
        if (!IsMissing(x) && !IsMissing(y) &&
            !Ordinary(static_cast<std::int64_t>(x) + static_cast<std::int64_t>(y))) {
            ShowWarning(s, "Sum of cluster numbers at vertex " + IntToString(i) +
                               " is out of range [" + IntToString(-(Infinity - 1)) + ".." +
                               IntToString(Infinity - 2) + "].");
            return false;
        }
    }
    BeginCommand(s, "Adding Partitions");
    clu1& r = NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i) {
        const vint x = At(a, i);
        const vint y = At(b, i);
        // The addition can be done in vint here, since the pass above has shown that each sum
        // formed is ordinary. For example (2, missing) + (3, 4) gives (5, missing).
        r.p[VertexSlot(i)] = IsMissing(x) || IsMissing(y) ? MissingValue : x + y;
    }
    TitleAndLog(s, r, 'C', "Sum of " + Named('C', a) + " and " + Named('C', b),
                std::string(AddpCCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
    return true;
}

// Needs no test for missing values: ordinary numbers lie below the missing value, so the minimum
// picks the number that is present. For example (4, missing) and (7, 3) give (4, 3); a vertex
// stays missing only when it is so in both.
void MinOfPartitions(Session& s, const clu1& a, const clu1& b) {
    BeginCommand(s, "Minimum of Partitions");
    clu1& r = NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = std::min(At(a, i), At(b, i));
    TitleAndLog(s, r, 'C', "Min of " + Named('C', a) + " and " + Named('C', b),
                std::string(MinpCCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
}

void MaxOfPartitions(Session& s, const clu1& a, const clu1& b) {
    BeginCommand(s, "Maximum of Partitions");
    clu1& r = NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i) {
        const vint x = At(a, i);
        const vint y = At(b, i);
        // A plain maximum would pick the missing value over an ordinary number, so each side is
        // tested first. With x = 4 and y missing the result is 4, with x missing and y = 4 it is 4
        // too, and with both missing it is y, that is missing.
        r.p[VertexSlot(i)] = IsMissing(x) ? y : (y <= Infinity - 2 ? std::max(x, y) : x);
    }
    TitleAndLog(s, r, 'C', "Max of " + Named('C', a) + " and " + Named('C', b),
                std::string(MaxpCCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
}

bool FusePartitions(Session& s, const clu1& a, const clu1& b) {
    // Both extremes start from the first element, not from 0, so that a partition with only
    // negative or only large numbers is judged by its own values. They are held in 64 bits because
    // the shift is added before the range is checked.
    std::int64_t m = a.dimen > 0 ? At(a, 1) : 0;
    for (vint i = 1; i <= a.dimen; ++i)
        m = std::max<std::int64_t>(m, At(a, i));
    std::int64_t l = b.dimen > 0 ? At(b, 1) : 0;
    for (vint i = 1; i <= b.dimen; ++i)
        l = std::min<std::int64_t>(l, At(b, i));
    // No shift is needed when the highest number of a is already below the lowest of b, as with 3
    // and 5; b's numbers are then copied as they are.
    const bool raise = a.dimen > 0 && m >= l;
    // When b starts at 0, one more is added so that its 0 does not land on a's highest number.
    // With m = 3, a lowest value of 0 gives shift 4 and 0 becomes 4; a lowest value of 1 gives
    // shift 3 and 1 becomes 4.
    const std::int64_t shift = raise ? m + (l == 0 ? 1 : 0) : 0;
    // A raised value beyond the ordinary range would wrap or read as missing.
    for (vint i = 1; raise && i <= b.dimen; ++i)
        if (!Ordinary(shift + At(b, i))) {
            ShowWarning(s, "Cluster numbers too large to fuse partitions.");
            return false;
        }
    BeginCommand(s, "Fusing Partitions");
    clu1& r = NewPartitionResult(s, a.dimen + b.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = At(a, i);
    for (vint i = 1; i <= b.dimen; ++i)
        r.p[VertexSlot(a.dimen + i)] = static_cast<vint>(shift + At(b, i));
    TitleAndLog(s, r, 'C', "Fusion of " + Named('C', a) + " and " + Named('C', b),
                std::string(FusePCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
    return true;
}

void ExpandShrunkPartition(Session& s, const clu1& a, const clu1& b, vint k) {
    BeginCommand(s, "Expanding Partition");
    const vint n = b.dimen;
    // The numbering of the shrunk network, with k and 0 exchanged: the
    // vertices of cluster k each become a shrunk vertex of their own.
    IntArray swapped = MakeIntArray(n);
    // With k = 2, the values (2, 0, 1) become (0, 2, 1). Both directions are needed: if 0 were
    // left as it is, b's own cluster 0 would mix with the vertices of cluster k.
    for (vint i = 1; i <= n; ++i) {
        const vint v = At(b, i);
        swapped[VertexSlot(i)] = v == k ? 0 : (v == 0 ? k : v);
    }
    IntArray number = MakeIntArray(n);
    vint highest = 0;
    vint withoutZeros = 0;
    RenumberAndNumberZeros(swapped, number, n, highest, withoutZeros);
    clu1& r = NewPartitionResult(s, n);
    for (vint i = 1; i <= n; ++i) {
        // The number is a position in a, so it must lie in 1..a.dimen before At reads it. At the
        // first vertex that fails, the filling stops after the warning, but the result is still
        // titled and logged.
        const vint sv = number[VertexSlot(i)];
        if (sv < 1 || sv > a.dimen) {
            ShowWarning(s, "Number in second partition too big!");
            break;
        }
        r.p[VertexSlot(i)] = At(a, sv);
    }
    TitleAndLog(s, r, 'C',
                "Expanding " + Named('C', a) + " according to " + Named('C', b) + " [" +
                    IntToString(k) + "]",
                std::string(ExpPCode.word) + " " + Num(a) + " " + Num(b) + " " + IntToString(k));
    EndCommandWithTime(s);
}

bool InsertSubpartition(Session& s, const clu1& r, const clu1& second, const clu1& third,
                        const std::string& selection) {
    Selection list;
    ParseSelection(selection, list);
    vint count = 0;
    for (vint i = 1; i <= third.dimen; ++i)
        count += InSelection(At(third, i), list) ? 1 : 0;
    // The count must match exactly, because the loop below takes the next element of r at each
    // selected vertex. This equality is what keeps ++k within r.
    if (count != r.dimen) {
        DialogsOf(s).ShowMessage("Current partition was not obtained by extracting selected "
                                 "clusters from first partition according to second partition!");
        return false;
    }
    BeginCommand(s, "Expanding Partition");
    clu1& out = NewPartitionResult(s, third.dimen);
    // With r = (8, 9), second = (5, 6, 7) and vertices 1 and 3 selected, the result is (8, 6, 9).
    // Where second is shorter than third, unselected vertices beyond its end get 0.
    vint k = 0;
    for (vint i = 1; i <= third.dimen; ++i)
        out.p[VertexSlot(i)] =
            InSelection(At(third, i), list) ? At(r, ++k) : (i <= second.dimen ? At(second, i) : 0);
    TitleAndLog(s, out, 'C',
                "Inserting " + Named('C', r) + " into " + Named('C', second) + " according to " +
                    Named('C', third) + " " + selection,
                std::string(ExpPExtCode.word) + " " + Num(second) + " " + Num(third) + " " +
                    Num(r) + " " + selection);
    EndCommandWithTime(s);
    return true;
}

void IntersectPartitions(Session& s, const clu1& a, const clu1& b) {
    BeginCommand(s, "Intersection of Partitions");
    const std::string rule(30, '-');
    ReportLine(s, rule);
    ReportLine(s, "Intersect     First    Second  ");
    ReportLine(s, rule);
    clu1& r = NewPartitionResult(s, a.dimen);
    // The cluster of each pair, numbered by its first vertex: one hash look-up
    // per vertex instead of comparing each opening vertex with all later ones.
    struct PairHash {
        // The hash only has to be equal for equal pairs. Different pairs that collide are still
        // told apart by the map's comparison of the pairs themselves.
        std::size_t operator()(const std::pair<vint, vint>& p) const {
            return std::hash<std::int64_t>()(static_cast<std::int64_t>(p.first) * 1000003 ^
                                             static_cast<std::int64_t>(p.second));
        }
    };
    std::unordered_map<std::pair<vint, vint>, vint, PairHash> clusters;
    vint next = 0;
    for (vint i = 1; i <= a.dimen; ++i) {
        const std::pair<vint, vint> key{At(a, i), At(b, i)};
        // The number next + 1 is stored only if the pair is new; otherwise the existing entry is
        // returned. So next grows only in the branch below, and the clusters are numbered without
        // gaps: a = (1, 1, 2) with b = (3, 3, 3) gives (1, 1, 2).
        auto [it, added] = clusters.try_emplace(key, next + 1);
        if (added) {
            ++next;
            ReportLine(s, IntToStringWidth(next, 9) + IntToStringWidth(key.first, NumberWidth) +
                              IntToStringWidth(key.second, NumberWidth));
        }
        r.p[VertexSlot(i)] = it->second;
    }
    TitleAndLog(s, r, 'C', "Intersection of " + Named('C', a) + " and " + Named('C', b),
                std::string(IntersectpCCode.word) + " " + Num(a) + " " + Num(b));
    ReportLine(s, rule);
    EndCommandWithTime(s);
}

// Any value of b other than 0 covers the vertex, negative numbers included. With a = (1, 2, 3), b
// = (0, 4, 0) and k = 9 the result is (1, 9, 3).
void CoverPartition(Session& s, const clu1& a, const clu1& b, vint k) {
    BeginCommand(s, "Partition - Cover with");
    clu1& r = NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = At(b, i) != 0 ? k : At(a, i);
    TitleAndLog(
        s, r, 'C',
        "Cover " + Named('C', a) + " with " + Named('C', b) + " as cluster " + IntToString(k),
        std::string(CoverWithPCode.word) + " " + Num(a) + " " + Num(b) + " " + IntToString(k));
    EndCommandWithTime(s);
}

// The third partition is a switch per vertex: 0 keeps a's value, anything else takes b's. With a =
// (1, 2), b = (7, 8) and c = (0, 5) the result is (1, 8).
void MergePartitions(Session& s, const clu1& a, const clu1& b, const clu1& c) {
    BeginCommand(s, "Merging Partitions");
    clu1& r = NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = At(c, i) != 0 ? At(b, i) : At(a, i);
    TitleAndLog(s, r, 'C',
                "Merge " + Named('C', a) + " and " + Named('C', b) + " according to " +
                    Named('C', c),
                std::string(MergePCode.word) + " " + Num(a) + " " + Num(b) + " " + Num(c));
    EndCommandWithTime(s);
}

// A value of a is used as a vertex number of b, so r[i] = b[a[i]]. With a = (2, 0) and b = (7, 8)
// the result is (8, missing), because b has no vertex 0. The dimensions may differ.
void ComposePartitions(Session& s, const clu1& a, const clu1& b) {
    BeginCommand(s, "Fuctional Composition Partition * Partition");
    clu1& r = NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = Compose(b, At(a, i));
    TitleAndLog(s, r, 'C', "Functional Composition " + Named('C', a) + "*" + Named('C', b),
                std::string(FunccomppartpartCCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
}

void FusePermutations(Session& s, const clu1& a, const clu1& b) {
    BeginCommand(s, "Fusing Permutations");
    clu1& r = NewPermutationResult(s, a.dimen + b.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = At(a, i);
    // Raising b's values by a.dimen makes them point into the second block, so the whole stays a
    // permutation: (2, 1) and (1, 3, 2) give (2, 1, 3, 5, 4).
    for (vint i = 1; i <= b.dimen; ++i)
        r.p[VertexSlot(a.dimen + i)] = At(b, i) + a.dimen;
    TitleAndLog(s, r, 'P', "Fusion of " + Named('P', a) + " and " + Named('P', b),
                std::string(FusePermCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
}

void ComposePermutations(Session& s, const clu1& a, const clu1& b) {
    BeginCommand(s, "Functional Composition Permutation * Permutation");
    // Two permutations of one size compose to a permutation again. With different sizes a value
    // may have no place in b and become missing, so the result is stored and titled as a partition
    // ('C').
    const bool permutation = a.dimen == b.dimen;
    clu1& r = permutation ? NewPermutationResult(s, a.dimen) : NewPartitionResult(s, a.dimen);
    for (vint i = 1; i <= a.dimen; ++i)
        r.p[VertexSlot(i)] = Compose(b, At(a, i));
    TitleAndLog(s, r, permutation ? 'P' : 'C',
                "Functional Composition " + Named('P', a) + "*" + Named('P', b),
                std::string(FunccomppermpermPCode.word) + " " + Num(a) + " " + Num(b));
    EndCommandWithTime(s);
}

// Position i of the result takes the value of the vertex that p puts there: c = (5, 6, 7) with p =
// (3, 1, 2) gives (7, 5, 6).
void ReorderPartition(Session& s, const clu1& c, const clu1& p) {
    BeginCommand(s, "Reordering partition");
    clu1& r = NewPartitionResult(s, c.dimen);
    for (vint i = 1; i <= c.dimen; ++i)
        r.p[VertexSlot(i)] = Compose(c, At(p, i));
    TitleAndLog(s, r, 'C', "Reordering of " + Named('C', c) + " according to " + Named('P', p),
                std::string(ReorPartCode.word) + " " + Num(c) + " " + Num(p));
    EndCommandWithTime(s);
}

// Here the cluster numbers, not the vertices, go through the permutation: with p = (3, 1, 2),
// cluster 1 becomes 3. Cluster 0 and numbers above p's dimension become missing.
void ComposePartitionPermutation(Session& s, const clu1& c, const clu1& p) {
    BeginCommand(s, "Functional Composition Partition * Permutation");
    clu1& r = NewPartitionResult(s, c.dimen);
    for (vint i = 1; i <= c.dimen; ++i)
        r.p[VertexSlot(i)] = Compose(p, At(c, i));
    TitleAndLog(s, r, 'C', "Functional Composition " + Named('C', c) + "*" + Named('P', p),
                std::string(FunccomppartpermCCode.word) + " " + Num(c) + " " + Num(p));
    EndCommandWithTime(s);
}

// Follows the same rule as ReorderPartition, but the result has the size of p, so a value of p
// beyond c's dimension gives the missing value.
void ComposePermutationPartition(Session& s, const clu1& p, const clu1& c) {
    clu1& r = NewPartitionResult(s, p.dimen);
    for (vint i = 1; i <= p.dimen; ++i)
        r.p[VertexSlot(i)] = Compose(c, At(p, i));
    TitleAndLog(s, r, 'C', "Functional Composition " + Named('P', p) + "*" + Named('C', c),
                std::string(FunccomppermpartCCode.word) + " " + Num(p) + " " + Num(c));
}

} // namespace vanzo
