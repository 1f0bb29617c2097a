// The definitions of Network > Create New Network > SubNetwork with Flows >
// Maximum Flow between Two Vertices and Maximum Flow between Pairs in
// Cluster*, and their MAXF and MAFL macro rows.
//
// Between two vertices: the vertex dialog, then "Forget values on lines?"
// and "Identify vertices in source network?"; the line carries the answers
// as the letters after MAXF, as the paths between two vertices do ("L" line
// values, "1" capacity 1; "C" identified, "N" not), and a played line asks
// its vertices again. Its code word has exactly these two letters.
//
// Pairs in cluster: the flows among all pairs of the current cluster's
// vertices as a new network. The line carries "Forget values on lines?" as
// the letter after MAFL ("L": every line has capacity 1).
#pragma once

#include "analysis/max_flow.h"
#include "analysis/path_commands.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: forget the line values.
bool RunPairsInClusterFlow(CommandRun& r, std::span<const double> values);

// values: the source and the sink, "Forget values on lines?", "Identify
// vertices in source network?". A line whose code word has other letters
// after MAXF says it does not know the command.
bool RunTwoVertexFlow(CommandRun& r, std::span<const double> values);
bool AskTwoVertexFlow(Session& s, std::span<double> values, bool replayed);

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

inline constexpr CommandParam TwoVertexParams[] = {
    path_params::Vertex("Initial Vertex", 1, "r:FlowSourceVertex"),
    path_params::Vertex("Terminal Vertex", 2, "r:FlowSinkVertex"), path_params::ForgetValues(4),
    path_params::Identify(5)};

} // namespace max_flow_params

inline constexpr CommandDefinition TwoVertexFlowCommand{
    .code = MaximumFlowCode,
    .grammar = "net int int",
    .needs = max_flow_params::NetworkNeeds,
    .caption = "Maximum Flow between Two Vertices",
    .params = max_flow_params::TwoVertexParams,
    .run = &RunTwoVertexFlow,
    .result = CommandResult::NewNetworkOrPartitionEvenWhenFailed,
    .asksWhenPlayed = true,
    .prefixLength = 4,
    .asks = &AskTwoVertexFlow,
    .lineRefusal = &RefusePathEnds};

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
