// The general Info report of a network: counts of arcs, edges, loops and
// multiple lines, densities, average degree and an optional listing of the
// lines with the highest or lowest values.
#pragma once

#include "core/model/network.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vanzo {

struct Session;

// What the question settles. count > 0 lists the lines with the highest
// values, count < 0 the lowest, 0 none; |count| is the last rank listed and
// first the first.
struct NetworkInfoOptions {
    int count = 0;
    int first = 1;
    // Called now and then during the passes over the lines (the command lets
    // window messages through); may be empty.
    std::function<void()> progress;
};

// The counts of one pass over the lines. Edges are counted in halves from
// their two ends, so every count is a whole number once the pass is done.
struct LineCounts {
    double arcs = 0, edges = 0;
    double arcsOne = 0, edgesOne = 0; // lines with value 1
    double arcLoops = 0, edgeLoops = 0;
    // Lines beyond the first between the same tail and head (arcs) or the
    // same two ends (edges); an arc and an edge never repeat each other.
    double multipleArcs = 0, multipleEdges = 0;
    bool multipleRelations = false; // some line has a relation number other than 1
    bool isSigned = false;          // some line has a negative value
};

struct NetworkInfo {
    LineCounts counts;
    // Densities: with loops allowed, without loops, of a two-mode network;
    // 0 where there are no pairs.
    double density1 = 0, density2 = 0, twoModeDensity = 0;
    double averageDegree = 0;
    // The listed lines, the first at rank firstRank.
    std::int64_t firstRank = 1;
    std::vector<const lines*> listed;
};

NetworkInfo ComputeNetworkInfo(const net1& net, const NetworkInfoOptions& options);

// The Report block after the frame's title and the log line, after
// "P <k> SELECT" when a permutation is current:
// "N <net> INFONET <net> <count> <first> (<n>)". Reported constants 1-6: n,
// arcs, edges, the density with loops allowed, the density without loops
// (or the two-mode density) and the average degree.
void ReportNetworkInfo(Session& s, const net1& net, const NetworkInfoOptions& options,
                       const NetworkInfo& info);

// The command of Info > Network > General and INFONET, on the current
// network: first = 1000000000 asks count and first (Cancel: nothing
// happens); then the frame, ComputeNetworkInfo and ReportNetworkInfo.
void NetworkInfoCommand(Session& s, int count, int first);

// A row of a listing of lines: the rank, the line's first and second end
// with "-" for an edge or "." for an arc between them, its value and, where
// shown, the labels (VertexIDs) of its ends.
std::string LineRow(const Session& s, std::int64_t rank, vint from, vint to, bool edge,
                    double value);
// The lines of the network at 1..m in the order of the listings: creation
// order when that is already non-increasing in value, else sorted by
// decreasing value with the lines' heap sort (which calls progress, when
// given, now and then).
std::vector<linesp> LinesByDecreasingValue(const net1& net, vint& m,
                                           const std::function<void()>& progress = {});
// The header and the rule over such rows.
std::string LineRowsHeader();
std::string LineRowsRule();

} // namespace vanzo
