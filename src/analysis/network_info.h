// The general Info report of a network: counts of arcs, edges, loops and
// multiple lines, densities, average degree and an optional listing of the
// lines with the highest or lowest values.
#pragma once

#include "core/network.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;

// count > 0 lists the lines with the highest values, count < 0 the lowest,
// 0 none; |count| is the last rank and first the first listed; first =
// 1000000000 asks both (Cancel: nothing happens). Works on the current
// network. Log, after "P <k> SELECT" when a permutation is current:
// "N <net> INFONET <net> <count> <first> (<n>)". Reported constants 1-6: n,
// arcs, edges, the density with loops allowed, the density without loops
// (or the two-mode density) and the average degree.
void ReportNetworkInfo(Session& s, int count, int first);

// A row of a listing of lines: the rank, the line's first and second end
// with "-" for an edge or "." for an arc between them, its value and, where
// shown, the labels (VertexIDs) of its ends.
std::string LineRow(const Session& s, std::int64_t rank, vint from, vint to, bool edge,
                    double value);
// The lines of the network at 1..m in the order of the listings: creation
// order when that is already non-increasing in value, else sorted by
// decreasing value with the lines' heap sort.
std::vector<linesp> LinesByDecreasingValue(const net1& net, vint& m);
// The header and the rule over such rows.
std::string LineRowsHeader();
std::string LineRowsRule();

} // namespace vanzo
