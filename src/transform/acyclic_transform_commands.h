// The definitions of Network > Transform > Reduction > Structural (Flow
// Graph) and Network > Acyclic Network > Transform > Preprint
// Transformation, and the FLOWRED and PREPRINT macro rows. The two paths
// word a flow graph's refusal differently; the Preprint item ends without a
// word on a network without lines (acyclic_transform_params::MenuLinesNeeds)
// and says when the network is already acyclic, where a macro line fails
// without a word.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/flow_graph_reduction.h"
#include "transform/preprint.h"

namespace vanzo {

bool RunFlowGraphReduction(CommandRun& r, std::span<const double> values);
bool RunPreprintTransformation(CommandRun& r, std::span<const double> values);

namespace acyclic_transform_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};

} // namespace acyclic_transform_params

inline constexpr CommandDefinition FlowGraphReductionCommand{
    .code = FlowReductionCode,
    .grammar = "net",
    .needs = acyclic_transform_params::NetworkNeeds,
    .run = &RunFlowGraphReduction,
    .result = CommandResult::NewNetwork,
    .failedWarning = "Network does not represent data flow.",
    .failedLineWarning = "Network does not represent data flow!"};
inline constexpr CommandDefinition PreprintTransformationCommand{
    .code = PreprintCode,
    .grammar = "net",
    .needs = acyclic_transform_params::NetworkNeeds,
    .run = &RunPreprintTransformation,
    .result = CommandResult::NewNetworkAndPartition,
    .failedWarning = "Network is already acyclic."};

} // namespace vanzo
