// The triadic census (the triads of each of the 16 types of a directed
// triad, against those expected at random with the same density) and the
// brokerage roles of each vertex, from one walk over the connected triads.
// Links: an arc i->j links i to j, an edge both ways; loops are ignored and
// multiple lines between two vertices count once.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

#include <array>
#include <cstdint>
#include <functional>

namespace vanzo {

struct Session;

inline constexpr CommandCode TriadicCensusCode{'N', "TRIADS"};
inline constexpr CommandCode BrokerageCode{'V', "BROKERAGE"};

// Beyond this many vertices the empty triads (type 1, 003) are not counted.
inline constexpr vint TriadCountLimit = 3500000;

// Entries 0..15: the counts of types 1..16 (003 is 0 beyond the limit).
using TriadCensus = std::array<std::int64_t, 16>;
TriadCensus CountTriads(const net1& net, const std::function<void(vint)>& progress = {});

// The number of triads of n vertices, n (n - 1) (n - 2) / 6, exact.
unsigned __int128 TriadsOf(std::int64_t n);

// Entries 0..15: the expected counts at the density of the linked ordered
// pairs (as the census counts them), L / (n (n - 1)); 0 for n < 3.
std::array<double, 16> ExpectedTriads(const net1& net);

// Entries 1..n of each: how often each vertex is the middle of an open
// two-path, by role.
struct BrokerageRoles {
    RealArray coordinators, itinerant, representatives, gatekeepers, liaisons;
};
BrokerageRoles CountBrokerageRoles(const net1& net, const IntArray& partition);

// The commands on the current network: the census (with models: grouped
// by model; askModels asks that first), or the brokerage roles by the
// current partition.
void TriadicCensusAndBrokerageCommand(Session& s, bool brokerage, bool askModels, bool models);

} // namespace vanzo
