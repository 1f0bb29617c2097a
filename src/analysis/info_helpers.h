// What the Info reports share: the width of vertex numbers in their tables,
// the reported constants they reset, the selection line that precedes their
// log lines, the vertex tags after a row, the ranking of the highest and
// lowest values tables, and two small numeric helpers.
#pragma once

#include "core/base/edition.h"
#include "core/model/objects.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// The width in which vertex numbers and ranks are right-aligned in tables.
inline const int NumberWidth = Edition == 1 ? 10 : 11;

// Entries 1..count of the reported constants := minus the infinity constant.
void ResetReportedConstants(Session& s, int count);
// Entry i (from 1) of the reported constants.
void SetReportedConstant(Session& s, int i, double value);

// "P <k> SELECT" in the log when a permutation (VertexID object) is current,
// so that a replay shows the same VertexIDs.
void LogPermutationSelection(Session& s);

// The tag of vertex v of an object of dimension n after a table row, shown
// only while the current network has n vertices: in the standard edition
// the separator and v's label when v has a vertex record; in the large
// editions the separator, "v" and v's VertexID when a VertexID object of
// dimension n is current. Empty otherwise.
std::string VertexTag(const Session& s, vint n, vint v, const std::string& separator);
// Whether a tag can be shown at all for objects of dimension n.
bool VertexTagsShown(const Session& s, vint n);

// The vertices 1..n in rank order for a table of the highest (count > 0)
// or lowest (count < 0) values: value(v) sorted ascending by the heap sort,
// reversed for the highest, where for the highest a missing value counts as
// its negative, so it ranks last. Entry r is the vertex at rank r; empty for
// count 0.
std::vector<vint> RankedVertices(vint n, int count, const std::function<double(vint)>& value,
                                 const std::function<bool(vint)>& missing);
// row(r, ranked[r]) for the ranks r from max(first, 1) to min(|count|, n),
// until row returns false.
void ForEachRank(const std::vector<vint>& ranked, int count, int first, vint n,
                 const std::function<bool(std::int64_t r, vint v)>& row);

// The number of leading thresholds t[0..count-1] that x exceeds: 0 when
// x <= t[0], k when t[k-1] < x <= t[k], count when x > t[count-1]. The walk
// stops at the first threshold not below x. Requires count >= 1.
vint FindIntervalIndex(double x, const std::vector<double>& thresholds, vint count);

// The arithmetic mean of values[1..count]. Requires count >= 1.
double MeanOfIntegers(const std::vector<vint>& values, vint count);

} // namespace vanzo
