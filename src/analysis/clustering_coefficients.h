// Local clustering: the lines among each vertex's first (CC1) or second
// (CC2) neighbourhood, the coefficients built on them, and for CC1 the
// network's Watts-Strogatz coefficient and transitivity. The network is
// never changed.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode ClusteringCC1Code{'V', "CLUSTCOEFF"};
inline constexpr CommandCode ClusteringCC2Code{'V', "CLUSTC2"};

// True when the lines leaving some vertex (arcs from it, edges at it) reach
// one vertex twice. Two opposite arcs are not multiple lines.
bool HasMultipleLeavingLines(const net1& net);

// Entries 1..n: the lines among the vertices of each vertex's first
// neighbourhood, an arc counted once and an edge twice, loops not counted.
// Counted over the triangles of the neighbour graph, side by side on
// threads for large networks; goOn(v) now and then (from one thread), and
// false from it ends the count early with the entries unfinished.
std::vector<std::int64_t> FirstNeighbourhoodLineCounts(const net1& net,
                                                       const std::function<bool(vint)>& goOn);
// The same among the vertices within distance 2 of each vertex.
std::vector<std::int64_t> SecondNeighbourhoodLineCounts(const net1& net,
                                                        const std::function<bool(vint)>& goOn);

struct ClusteringOptions {
    // CC2 (the second neighbourhood) instead of CC1.
    bool secondNeighbourhood = false;
    // Now and then with the vertices done by the running pass (CC2 makes two
    // passes); false ends the work with the result incomplete.
    std::function<bool(std::int64_t)> goOn;
};

struct ClusteringCoefficients {
    // The network has multiple lines: nothing was computed.
    bool multipleLines = false;
    // False when goOn ended the work.
    bool completed = true;
    // Entries 1..n: the lines among the neighbourhood's vertices (of the
    // second neighbourhood for CC2), the two coefficients (MissingValue for
    // a vertex of fewer than 2 neighbours) and the count of neighbours.
    std::vector<std::int64_t> among;
    std::vector<double> cc;
    std::vector<double> ccPrime;
    // CC1 with some vertex of 2 neighbours or more: the network's
    // coefficients.
    bool networkCoefficients = false;
    double wattsStrogatz = 0;
    double transitivity = 0;
};

ClusteringCoefficients ComputeClusteringCoefficients(const net1& net,
                                                     const ClusteringOptions& options);

// The partition of the counts, then the two vectors (the second current),
// the reported constants, the Report lines and the log line.
void ReportClusteringCoefficients(Session& s, const net1& net, const ClusteringOptions& options,
                                  const ClusteringCoefficients& result);

// The command on the current network, beside the windows: false, with the
// message and nothing made, for a network with multiple lines.
bool ClusteringCoefficientsCommand(Session& s, bool secondNeighbourhood);

} // namespace vanzo
