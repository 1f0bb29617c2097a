// The definition of Network > Create Vector > Centrality > Laplace (Input,
// Output, All) and the LAPLACE macro row.
#pragma once

#include "analysis/centers.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the direction, kept as the session's direction mode.
bool RunLaplacianCentrality(CommandRun& r, std::span<const double> values);

namespace laplacian_params {

inline constexpr Need NetworkNeeds[] = {{&HasNetwork, "Network needed."}};
inline constexpr CommandParam Params[] = {{.ranged = false, .lineArg = 1}};

} // namespace laplacian_params

inline constexpr CommandDefinition LaplacianCentralityVectorCommand{
    .code = LaplacianCentralityCode,
    .grammar = "net byte",
    .needs = laplacian_params::NetworkNeeds,
    .params = laplacian_params::Params,
    .run = &RunLaplacianCentrality,
    .result = CommandResult::NewVector};

} // namespace vanzo
