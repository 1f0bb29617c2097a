// Degree-based indices of the current network: Zagreb M1 and M2, Randic
// and Platt, over every line with direction ignored.
#pragma once

#include "core/model/network.h"

#include <cstdint>

namespace vanzo {

struct Session;

// Each line adds 1 at each end, so a loop adds 2 to its vertex; multiple
// lines count separately.
struct NetworkIndices {
    vint n = 0;
    std::int64_t m = 0;  // the number of lines
    std::int64_t m1 = 0; // the sum of the squared degrees
    std::int64_t m2 = 0; // the sum over the lines of the product of their ends' degrees
    double randic = 0;   // the sum over the lines of 1 / sqrt of that product
};

NetworkIndices ComputeNetworkIndices(const net1& net);

// Log "N <net> NETINDICES1 <net> (<n>)".
void ReportNetworkIndices(Session& s, const net1& net, const NetworkIndices& indices);

// The command of Info > Network > Indices and NETINDICES1 on the current network.
void NetworkIndicesCommand(Session& s);

} // namespace vanzo
