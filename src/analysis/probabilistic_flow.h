// Flows through acyclic networks over a topological order: the
// probabilistic flow (a unit spread over the sources, split evenly over the
// leaving arcs) and the genetic structure of descent networks (the first
// vertices carry genes from a partition; every other vertex inherits the
// average of its predecessors).
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/partition_arrays.h"

namespace vanzo {

struct Session;

inline constexpr CommandCode ProbabilisticFlowCode{'V', "PROBFLOW"};
inline constexpr CommandCode GeneticStructureCode{'V', "GENETIC"};

// flow[1..n] and the share of every line (in the order of the ring of all
// lines); false when the network is not acyclic.
bool ComputeFlows(const net1& net, RealArray& flow, std::vector<double>& shares);

bool ProbabilisticFlowCommand(Session& s, bool asNewNetwork);

enum GeneticResult { GeneticDone = 0, GeneticNotAcyclic = 1, GeneticNoGene = 2 };
// On the current network and the current partition (of its dimension).
int ComputeGeneticStructure(Session& s);

} // namespace vanzo
