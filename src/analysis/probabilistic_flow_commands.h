// The definitions of Network > Acyclic Network > Create Weighted Network +
// Vector > Probabilistic Flow and > + Partition > Create Vectors with Genetic
// Structure, and the PROBFLOW and GENETIC macro rows. The Probabilistic Flow
// item ends without a word on a network without lines (flow_params::
// MenuLinesNeeds); a macro line runs there.
#pragma once

#include "analysis/partition_index_commands.h"
#include "analysis/probabilistic_flow.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the choice (1 new, 0 in place). A network that is not acyclic gets
// "Network is not acyclic." and nothing; the line still holds.
bool RunProbabilisticFlow(CommandRun& r, std::span<const double> values);
// False when nothing was made: on a cycle after "Network is not acyclic!",
// without a first vertex with a gene after the procedure's own warning.
bool RunGeneticStructure(CommandRun& r, std::span<const double> values);

namespace flow_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
inline constexpr Need GeneticNeeds[] = {
    {&HasPartitionOfNetworkSize, "Acyclic Network and Partition of equal size needed."}};

} // namespace flow_params

inline constexpr CommandDefinition ProbabilisticFlowVectorCommand{
    .code = ProbabilisticFlowCode,
    .grammar = "net byte",
    .needs = flow_params::NetworkNeeds,
    .run = &RunProbabilisticFlow,
    .result = CommandResult::NetworksAndVectorsRefilled,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 1};
inline constexpr CommandDefinition GeneticStructureVectorsCommand{
    .code = GeneticStructureCode,
    .grammar = "net part",
    .needs = flow_params::GeneticNeeds,
    .run = &RunGeneticStructure,
    .result = CommandResult::NewPartitionAndVectors};

} // namespace vanzo
