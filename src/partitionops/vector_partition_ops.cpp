/*
 * Derives vectors, partitions and permutations from the session's current ones. The functions
 * share one course: they take pointers to the current operands, return early when one is absent,
 * create the result through a New...Result helper, fill it by vertex number from 1, then title and
 * log it. The operand pointers must be taken before the result is created, because the new vector
 * is itself reached through s.CurrentVector. Refusals with a warning come before BeginCommand, so
 * a refused command leaves neither an open frame nor a half-made result.
 */
#include "partitionops/vector_partition_ops.h"

#include "core/base/vertex_array.h"
#include "core/frame/command_frame.h"
#include "core/frame/log_codes.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/model/partition_arrays.h"
#include "core/model/selection.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"
#include "core/text/size_text.h"
#include "objects/vector_object.h"
#include "partitionops/partition_result.h"

#include <algorithm>
#include <cmath>

namespace vanzo {

namespace {

// The reference returned is the session's current vector after NewVector, so a caller that still
// needs the previous one must already hold a pointer to it.
vec& NewVectorResult(Session& s, vint n) {
    NewVector(s, s.VectorList, s.CurrentVector, n);
    return *s.CurrentVector;
}

// The title starts with the result's own number and ends with its dimension; rest is the command
// word with its operands, for the log.
void TitleAndLogVector(Session& s, vec& v, const std::string& what, const std::string& rest) {
    v.vsebina = IntToString(v.oznaka_tabele) + ". " + what + SizeText(v.dimen);
    LogResult(s, 'V', v.oznaka_tabele, rest, v.dimen);
}

// The median of values (sorted in place): the middle one, or the mean of the
// two middle ones.
double Median(std::vector<double>& values) {
    // At least one value is needed, since values[q / 2] is read even when q is 0; the caller skips
    // empty groups. Only a partial ordering is done, which is enough for the middle.
    const std::size_t q = values.size();
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(q / 2),
                     values.end());
    const double upper = values[q / 2];
    if (q % 2 == 1)
        return upper;
    // After nth_element everything left of position q / 2 is no larger than upper, so the lower
    // middle value is the maximum of that part. For 4, 1, 3, 2 upper is 3, the left part holds 1
    // and 2, and the median is 2.5.
    const double lower =
        *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(q / 2));
    return (lower + upper) / 2;
}

} // namespace

// Works in two stages: the partition is turned into consecutive positions of the new vector, then
// the values are gathered at those positions by the rule. Numbers 1..shrunk are shrunk clusters;
// the numbers above, up to m, belong to vertices that stay alone.
bool ShrinkVector(Session& s, vint keep, int rule) {
    const vec* x = s.CurrentVector;
    const clu1* c = s.CurrentPartition;
    if (x == nullptr || c == nullptr)
        return false;
    const vint n = c->dimen;
    for (vint i = 1; i <= n; ++i)
        if (IsMissing(At(*c, i))) {
            ShowWarning(s, "Partition with missing values cannot shrink a vector.");
            return false;
        }
    BeginCommand(s, "Shrinking Vector");
    IntArray swapped = MakeIntArray(n);
    // The numbering below treats cluster 0 as the one whose vertices stay alone, so keep and 0
    // change places. With keep 2 the clusters 0, 2, 1 become 2, 0, 1; with keep 0 nothing changes.
    for (vint i = 1; i <= n; ++i) {
        const vint v = At(*c, i);
        swapped[VertexSlot(i)] = keep == 0 ? v : (v == keep ? 0 : (v == 0 ? keep : v));
    }
    IntArray number = MakeIntArray(n);
    vint m = 0;
    vint shrunk = 0;
    RenumberAndNumberZeros(swapped, number, n, m, shrunk);
    // Minimum and maximum start from the opposite extreme, so that the first value met replaces
    // it; sums start from 0.
    const double start = rule == 3 ? LargeReal : (rule == 4 ? -LargeReal : 0.0);
    vec& r = NewVectorResult(s, m);
    std::fill(r.p.begin() + 1, r.p.end(), start);
    std::vector<vint> size(VertexSlot(m) + 1, 0);
    for (vint i = 1; i <= n; ++i) {
        const std::size_t k = VertexSlot(number[VertexSlot(i)]);
        const double value = x->p[VertexSlot(i)];
        // The sizes are counted for all rules but serve only as the divisors of the mean.
        ++size[k];
        if (rule == 1 || rule == 2)
            r.p[k] += value;
        else if (rule == 3)
            r.p[k] = std::min(r.p[k], value);
        else if (rule == 4)
            r.p[k] = std::max(r.p[k], value);
        else
            r.p[k] = value;
    }
    if (rule == 2)
        for (vint k = 1; k <= m; ++k)
            r.p[VertexSlot(k)] /= static_cast<double>(size[VertexSlot(k)]);
    // The gathering loop has stored one value per position for the median, which is already right
    // for a vertex that stays alone. Only positions up to shrunk are worked out again here.
    if (rule == 5) {
        // The present values of each shrunk cluster, gathered by cluster.
        std::vector<vint> first(VertexSlot(shrunk) + 2, 0);
        // Each count goes one place to the right of its cluster, so that the running sums become
        // starting offsets. With two values in cluster 1 and three in cluster 2, first becomes 0,
        // 0, 2, 5: cluster 1 takes places 0 to 1 and cluster 2 places 2 to 4.
        for (vint i = 1; i <= n; ++i)
            if (number[VertexSlot(i)] <= shrunk &&
                x->p[VertexSlot(i)] < static_cast<double>(MissingValue))
                ++first[VertexSlot(number[VertexSlot(i)]) + 1];
        for (std::size_t k = 1; k < first.size(); ++k)
            first[k] += first[k - 1];
        std::vector<double> values(VertexSlot(first.back()));
        // The write positions advance in a copy, because first is still needed for the group
        // bounds. The condition in the next loop must match the counting one, or groups would run
        // into each other.
        std::vector<vint> fill(first.begin(), first.end());
        for (vint i = 1; i <= n; ++i)
            if (number[VertexSlot(i)] <= shrunk &&
                x->p[VertexSlot(i)] < static_cast<double>(MissingValue))
                values[VertexSlot(fill[VertexSlot(number[VertexSlot(i)])]++)] = x->p[VertexSlot(i)];
        for (vint k = 1; k <= shrunk; ++k) {
            std::vector<double> group(values.begin() + first[VertexSlot(k)],
                                      values.begin() + first[VertexSlot(k) + 1]);
            // A cluster whose values are all missing keeps what the gathering loop stored, the
            // missing value of its last vertex.
            if (!group.empty())
                r.p[VertexSlot(k)] = Median(group);
        }
    }
    static const char* const Rules[] = {"",        " [Sum] ", " [Mean] ",
                                        " [Min] ", " [Max] ", " [Median] "};
    TitleAndLogVector(s, r,
                      "Shrinking" + std::string(Rules[std::clamp(rule, 1, 5)]) + "in V" +
                          IntToString(x->oznaka_tabele) + " vertices determined by " +
                          Named('C', *c) + " [" + IntToString(keep) + "]",
                      std::string(ShrVCode.word) + " " + IntToString(x->oznaka_tabele) + " " +
                          IntToString(c->oznaka_tabele) + " [" + IntToString(keep) + "," +
                          IntToString(rule) + "]");
    EndCommandWithTime(s);
    return true;
}

// Vertices are matched to values by number, up to the smaller of the two dimensions. The values
// keep their vertex order, whatever the order of the clusters in the selection text.
void ExtractSubvector(Session& s, const std::string& selection) {
    const vec* x = s.CurrentVector;
    const clu1* c = s.CurrentPartition;
    if (x == nullptr || c == nullptr)
        return;
    BeginCommand(s, "Extracting SubVector");
    Selection list;
    ParseSelection(selection, list);
    const vint n = std::min(x->dimen, c->dimen);
    // The result is sized before it is filled, so the selection is tested twice, and both loops
    // must use the same test. With no vertex selected the result has dimension 0.
    vint count = 0;
    for (vint i = 1; i <= n; ++i)
        count += InSelection(At(*c, i), list) ? 1 : 0;
    vec& r = NewVectorResult(s, count);
    vint k = 0;
    for (vint i = 1; i <= n; ++i)
        if (InSelection(At(*c, i), list))
            r.p[VertexSlot(++k)] = x->p[VertexSlot(i)];
    TitleAndLogVector(s, r,
                      "Extracting from V" + IntToString(x->oznaka_tabele) +
                          " vertices determined by " + Named('C', *c) + " " + selection,
                      std::string(ExtVCode.word) + " " + IntToString(x->oznaka_tabele) + " " +
                          IntToString(c->oznaka_tabele) + " " + selection);
    EndCommandWithTime(s);
}

void VectorToPermutation(Session& s) {
    const vec* x = s.CurrentVector;
    if (x == nullptr)
        return;
    BeginCommand(s, "Making Permutation from Vector");
    // The sort gets its own copy of the values, so the source vector keeps its order. Values 5, 2,
    // 9 give the permutation 2, 1, 3.
    std::vector<double> keys = x->p;
    clu1& r = NewPermutationResult(s, x->dimen);
    HeapSortAscending(keys, r.p, x->dimen);
    TitleAndLog(s, r, 'P', "From Vector V" + IntToString(x->oznaka_tabele),
                std::string(MakevecpermPCode.word) + " " + IntToString(x->oznaka_tabele));
    EndCommandWithTime(s);
}

bool VectorToPartitionByTruncating(Session& s) {
    const vec* x = s.CurrentVector;
    if (x == nullptr)
        return false;
    const double missing = static_cast<double>(MissingValue);
    // All values are checked before anything is made. The comparison is negated so that a NaN, for
    // which it is false, is refused too; the cast to vint below relies on this range.
    for (vint i = 1; i <= x->dimen; ++i) {
        const double v = x->p[VertexSlot(i)];
        if (v != missing && !(std::fabs(std::trunc(v)) <= static_cast<double>(Infinity - 2))) {
            ShowWarning(s, "Vector value at vertex " + IntToString(i) +
                               " is too large for a cluster number.");
            return false;
        }
    }
    BeginCommand(s, "Copying Vector to Partition");
    clu1& r = NewPartitionResult(s, x->dimen);
    for (vint i = 1; i <= x->dimen; ++i) {
        const double v = x->p[VertexSlot(i)];
        // The sign is dropped after truncation: -2.7 gives cluster 2, and both 0.4 and -0.4 give
        // 0. Missing values stay missing instead of being truncated.
        r.p[VertexSlot(i)] =
            v == missing ? MissingValue : static_cast<vint>(std::fabs(std::trunc(v)));
    }
    TitleAndLog(s, r, 'C', "Absolute Truncating Vector V" + IntToString(x->oznaka_tabele),
                std::string(MakeTruncParCode.word) + " " + IntToString(x->oznaka_tabele));
    EndCommandWithTime(s);
    return true;
}

void PartitionToVector(Session& s) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return;
    BeginCommand(s, "Copying Partition to Vector");
    vec& r = NewVectorResult(s, c->dimen);
    // A missing cluster number is written as the same double that VectorToPartitionByTruncating
    // tests for, so it is missing again after a copy back.
    for (vint i = 1; i <= c->dimen; ++i)
        r.p[VertexSlot(i)] = IsMissing(At(*c, i)) ? static_cast<double>(MissingValue)
                                                  : static_cast<double>(At(*c, i));
    TitleAndLogVector(s, r, "Copy of Partition " + Named('C', *c),
                      std::string(MvecVCode.word) + " " + IntToString(c->oznaka_tabele));
    EndCommandWithTime(s);
}

void PermutationToVector(Session& s) {
    const clu1* p = s.CurrentPermutation;
    if (p == nullptr)
        return;
    BeginCommand(s, "Copying Permutation to Vector");
    vec& r = NewVectorResult(s, p->dimen);
    for (vint i = 1; i <= p->dimen; ++i)
        r.p[VertexSlot(i)] = static_cast<double>(At(*p, i));
    TitleAndLogVector(s, r, "From Permutation " + Named('P', *p),
                      std::string(MakePermVecCode.word) + " " + IntToString(p->oznaka_tabele));
    EndCommandWithTime(s);
}

// Works out the largest cluster number first, as it sets the dimension of all the results. For
// clusters 1, 3, 1 and values 4, 7, 2 the counts are 2, 0, 1, the maxima 4, -Infinity, 7 and the
// minima 2, Infinity, 7, so an empty cluster shows the starting values.
bool CountMinMaxByPartition(Session& s, bool withVector) {
    const clu1* c = s.CurrentPartition;
    if (c == nullptr)
        return false;
    const vec* x = withVector ? s.CurrentVector : nullptr;
    const vint n = c->dimen;
    vint m = 0;
    // Missing numbers are left out, as one of them would otherwise set m. When no vertex has a
    // positive cluster number m stays 0 and the results are empty.
    for (vint i = 1; i <= n; ++i)
        if (!IsMissing(At(*c, i)))
            m = std::max(m, At(*c, i));
    // The result has an entry per cluster number up to m; numbers far beyond
    // the partition's size would ask for counters that hold nothing.
    if (m > std::max(n, MaxClusterTable)) {
        ShowWarning(s, "Cluster numbers too large: the largest is " + IntToString(m) + ".");
        return false;
    }
    BeginCommand(s, "Count, Min-Max Vector");
    clu1& count = NewPartitionResult(s, m);
    for (vint i = 1; i <= n; ++i) {
        const vint k = At(*c, i);
        // Vertices in cluster 0 or with a missing number have no entry; the loops for the maximum
        // and minimum use the same test.
        if (k >= 1 && k <= m)
            ++count.p[VertexSlot(k)];
    }
    count.vsebina = IntToString(count.oznaka_tabele) + ". Number of vertices in clusters of " +
                    Named('C', *c) + " (" + IntToString(m) + ")";
    if (x != nullptr) {
        const double infinity = static_cast<double>(Infinity);
        vec& high = NewVectorResult(s, m);
        std::fill(high.p.begin() + 1, high.p.end(), -infinity);
        for (vint i = 1; i <= n; ++i) {
            const vint k = At(*c, i);
            if (k >= 1 && k <= m)
                high.p[VertexSlot(k)] = std::max(high.p[VertexSlot(k)], x->p[VertexSlot(i)]);
        }
        high.vsebina = IntToString(high.oznaka_tabele) + ". Max in V" +
                       IntToString(x->oznaka_tabele) + " according to " + Named('C', *c) + " (" +
                       IntToString(m) + ")";
        // Made after the maxima, so the vector of minima is the one left as current.
        vec& low = NewVectorResult(s, m);
        std::fill(low.p.begin() + 1, low.p.end(), infinity);
        for (vint i = 1; i <= n; ++i) {
            const vint k = At(*c, i);
            if (k >= 1 && k <= m)
                low.p[VertexSlot(k)] = std::min(low.p[VertexSlot(k)], x->p[VertexSlot(i)]);
        }
        low.vsebina = IntToString(low.oznaka_tabele) + ". Min in V" +
                      IntToString(x->oznaka_tabele) + " according to " + Named('C', *c) + " (" +
                      IntToString(m) + ")";
        LogResult(s, 'C', count.oznaka_tabele,
                  std::string(InfParCode.word) + " " + IntToString(c->oznaka_tabele) + " " +
                      IntToString(x->oznaka_tabele),
                  m);
    } else {
        LogResult(s, 'C', count.oznaka_tabele,
                  std::string(InfparCCode.word) + " " + IntToString(c->oznaka_tabele), m);
    }
    EndCommandWithTime(s);
    return true;
}

namespace {

// Entry i of the result is x at position c(i). With c = 2, 2, 5 and x = 10, 20, 30 the result is
// 20, 20, LargeReal: a number outside 1..x.dimen, 0 included, has no value to fetch. The result
// has the dimension of c, not of x.
vec& Compose(Session& s, const clu1& c, const vec& x) {
    vec& r = NewVectorResult(s, c.dimen);
    for (vint i = 1; i <= c.dimen; ++i) {
        const vint k = At(c, i);
        r.p[VertexSlot(i)] = k >= 1 && k <= x.dimen ? x.p[VertexSlot(k)] : LargeReal;
    }
    return r;
}

} // namespace

void ComposePartitionWithVector(Session& s) {
    const clu1* c = s.CurrentPartition;
    const vec* x = s.CurrentVector;
    if (c == nullptr || x == nullptr)
        return;
    BeginCommand(s, "Functional Composition Partition * Vector");
    vec& r = Compose(s, *c, *x);
    TitleAndLogVector(
        s, r, "Functional Composition " + Named('C', *c) + "*V" + IntToString(x->oznaka_tabele),
        std::string(FunccomppartvectVCode.word) + " " + IntToString(c->oznaka_tabele) + " " +
            IntToString(x->oznaka_tabele));
    EndCommandWithTime(s);
}

void ComposePermutationWithVector(Session& s) {
    const clu1* p = s.CurrentPermutation;
    const vec* x = s.CurrentVector;
    if (p == nullptr || x == nullptr)
        return;
    vec& r = Compose(s, *p, *x);
    TitleAndLogVector(
        s, r, "Functional Composition " + Named('P', *p) + "*V" + IntToString(x->oznaka_tabele),
        std::string(FunccomppermvectVCode.word) + " " + IntToString(p->oznaka_tabele) + " " +
            IntToString(x->oznaka_tabele));
}

} // namespace vanzo
