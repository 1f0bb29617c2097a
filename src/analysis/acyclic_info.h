// The Info report of an acyclic network: sources, sinks, maximum degrees,
// weak components and the relinking index.
#pragma once

#include "core/model/network.h"

#include <cstdint>
#include <optional>

namespace vanzo {

struct Session;

// Edges count as lines from their lower to their higher end.
struct AcyclicInfo {
    bool acyclic = false; // the rest is filled only for an acyclic network
    vint sources = 0, sinks = 0;
    vint maxIn = 0, maxOut = 0;
    vint components = 0; // weak components, every size counted
    vint largest = 0;    // the size of the largest
    std::int64_t m = 0;  // the number of lines
    // Computed only when no vertex has more than 2 leaving lines and its
    // denominator (n + components - 2 x sinks) is not 0.
    std::optional<double> relinkingIndex;
};

AcyclicInfo ComputeAcyclicInfo(const net1& net);

// Log "N <net> NETINDICES <net> (<n>)". Reported constant 1: the relinking
// index, when there is one.
void ReportAcyclicInfo(Session& s, const net1& net, const AcyclicInfo& info);

// The command of Info > Network > Acyclic and NETINDICES on the current
// network: the warning "Network is not acyclic." (no frame, no log) when it
// has a cycle.
void AcyclicInfoCommand(Session& s);

} // namespace vanzo
