// The definition of the macro word CLSADJ: the cluster adjusted to a
// partition of its own vertices, keeping the members in the selected
// clusters. A played macro asks a selection that holds "?" again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunAdjustCluster(CommandRun& r, std::span<const double> values);

namespace cluster_partition_params {

inline constexpr SelectionParam AdjustSelections[] = {{.caption = "Select clusters",
                                                       .prompt = "Example: 1-3,6,10-15",
                                                       .lineArg = 2,
                                                       .reaskedWhenPlayed = true}};

} // namespace cluster_partition_params

inline constexpr CommandDefinition AdjustClusterCommand{
    .code = ClsAdjCode,
    .grammar = "clu part sel",
    .run = &RunAdjustCluster,
    .result = CommandResult::NewCluster,
    .selections = cluster_partition_params::AdjustSelections};

} // namespace vanzo
