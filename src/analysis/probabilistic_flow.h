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

// The first vertices (no entering arc) and the genes they carry: gene[v] is
// v's class when v is a first vertex of positive class, else 0.
struct GeneticFounders {
    bool acyclic = false;
    IntArray order; // the topological order, positions 1..n
    IntArray inDegree;
    IntArray gene;
    std::size_t genes = 0; // the number of distinct genes
};
GeneticFounders ComputeGeneticFounders(const net1& net, const IntArray& classes);

// The influence of each gene, in the order of its first carrier: a carrier
// has 1, every other vertex with predecessors the average of theirs. The
// dominant gene of a vertex is the one of largest influence (ties to the
// earlier), 0 when every influence is 0; share is that influence.
struct GeneticStructure {
    std::vector<vint> geneOf;
    std::vector<RealArray> influence; // n + 1 entries each
    IntArray dominant;
    RealArray share;
};
GeneticStructure ComputeGeneInfluence(const net1& net, const GeneticFounders& founders);

// On the current network and the current partition (of its dimension): the
// gene vectors, the dominant gene partition and its vector.
[[nodiscard]] GeneticResult GeneticStructureCommand(Session& s);

} // namespace vanzo
