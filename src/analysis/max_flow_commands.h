// The definition of Network > Create New Network > SubNetwork with Flows >
// Maximum Flow between Pairs in Cluster* and its MAFL macro row: the flows
// among all pairs of the current cluster's vertices as a new network. The
// line carries "Forget values on lines?" as the letter after MAFL ("L":
// every line has capacity 1).
#pragma once

#include "analysis/max_flow.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: forget the line values.
bool RunPairsInClusterFlow(CommandRun& r, std::span<const double> values);

// A network and a current cluster of at least two members.
bool HasNetworkAndClusterOfTwo(const Session& s);

namespace max_flow_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The menu item ends without a word without a cluster of two members.
inline constexpr Need MenuClusterNeeds[] = {{&HasNetworkAndClusterOfTwo, ""}};

inline constexpr CommandParam ForgetValues[] = {{.kind = ParamKind::YesNo,
                                                 .prompt = "Forget values on lines?",
                                                 .ranged = false,
                                                 .lineLetter = 'L',
                                                 .lineLetterAt = 4}};

} // namespace max_flow_params

inline constexpr CommandDefinition PairsInClusterFlowCommand{
    .code = ClusterFlowsCode,
    .grammar = "net clu",
    .needs = max_flow_params::NetworkNeeds,
    .caption = "Maximum Flow between Pairs in Cluster",
    .params = max_flow_params::ForgetValues,
    .run = &RunPairsInClusterFlow,
    .result = CommandResult::NewNetwork,
    .prefixLength = 4};

} // namespace vanzo
