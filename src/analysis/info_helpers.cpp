/*
 * Supports the report commands with result constants, vertex tags and ranked tables. A table
 * orders its vertices with RankedVertices and walks them with ForEachRank; both need the same
 * signed count, whose sign picks the highest or the lowest values. Vertex arrays are used from
 * entry 1, with entry 0 as filler.
 */
#include "analysis/info_helpers.h"

#include "core/frame/log_line.h"
#include "core/frame/session.h"
#include "core/frame/vertex_id_codes.h"
#include "core/numeric/heap_sort.h"
#include "core/text/number_text.h"

#include <algorithm>
#include <cstdlib>

namespace vanzo {

void ResetReportedConstants(Session& s, int count) {
    // A count beyond the array's size is cut off there instead of writing past the end.
    for (int i = 0; i < count && i < static_cast<int>(s.ReportedConstants.size()); ++i)
        s.ReportedConstants[static_cast<std::size_t>(i)] = -static_cast<double>(Infinity);
}

void SetReportedConstant(Session& s, int i, double value) {
    // Constant i lives in slot i - 1; a number outside the array is dropped silently.
    if (i >= 1 && i <= static_cast<int>(s.ReportedConstants.size()))
        s.ReportedConstants[static_cast<std::size_t>(i - 1)] = value;
}

void LogPermutationSelection(Session& s) {
    if (s.CurrentPermutation != nullptr)
        AppendLogLine(s, SelectLine(SelectVertexIdCode, s.CurrentPermutation->oznaka_tabele));
}

bool VertexTagsShown(const Session& s, vint n) {
    if (s.CurrentNetwork == nullptr || s.CurrentNetwork->dimen != n)
        return false;
    return FullVertexData || (s.CurrentPermutation != nullptr && s.CurrentPermutation->dimen == n);
}

std::string VertexTag(const Session& s, vint n, vint v, const std::string& separator) {
    if (!VertexTagsShown(s, n) || v < 1 || v > n)
        return {};
    const auto at = static_cast<std::size_t>(v);
    if (FullVertexData) {
        const net1& net = *s.CurrentNetwork;
        if (at >= net.vd.size() || net.vd[at] == nullptr)
            return {};
        return separator + net.vd[at]->id;
    } else {
        const clu1& ids = *s.CurrentPermutation;
        if (at >= ids.p.size())
            return {};
        return separator + "v" + IntToString(ids.p[at]);
    }
}

std::vector<vint> RankedVertices(vint n, int count, const std::function<double(vint)>& value,
                                 const std::function<bool(vint)>& missing) {
    std::vector<vint> index;
    if (count == 0)
        return index;
    std::vector<double> keys(static_cast<std::size_t>(n) + 1, 0.0);
    index.assign(static_cast<std::size_t>(n) + 1, 0);
    for (vint v = 1; v <= n; ++v) {
        const double x = value(v);
        // Only the highest table negates a missing value: 50 sorts as -50 there but stays 50 in
        // the lowest table.
        keys[static_cast<std::size_t>(v)] = count > 0 && missing(v) ? -x : x;
    }
    HeapSortAscending(keys, index, n);
    // Swapping from both ends turns ascending into descending, ties included. With n = 5 the pairs
    // are 1 and 5, 2 and 4, and rank 3 stays.
    if (count > 0)
        for (vint k = 1; k <= n / 2; ++k)
            std::swap(index[static_cast<std::size_t>(k)],
                      index[static_cast<std::size_t>(n + 1 - k)]);
    return index;
}

void ForEachRank(const std::vector<vint>& ranked, int count, int first, vint n,
                 const std::function<bool(std::int64_t r, vint v)>& row) {
    // Count -3 with n = 10 gives ranks 1..3. Count 0 gives none, so the empty ranking is not read.
    const std::int64_t last = std::min<std::int64_t>(std::llabs(count), n);
    for (std::int64_t r = std::max(first, 1); r <= last; ++r)
        if (!row(r, ranked[static_cast<std::size_t>(r)]))
            return;
}

vint FindIntervalIndex(double x, const std::vector<double>& thresholds, vint count) {
    vint k = 0;
    // For thresholds 1 and 5, x = 5 passes the 1, stops at the 5 and gives 1.
    while (k < count && thresholds[static_cast<std::size_t>(k)] < x)
        ++k;
    return k;
}

double MeanOfIntegers(const std::vector<vint>& values, vint count) {
    // Summing as double keeps the fraction: 1 and 2 give 1.5.
    double sum = 0;
    for (vint i = 1; i <= count; ++i)
        sum += static_cast<double>(values[static_cast<std::size_t>(i)]);
    return sum / static_cast<double>(count);
}

} // namespace vanzo
