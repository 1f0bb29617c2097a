// The definition of Partition > Fuse Clusters: the clusters of a list made
// one, numbered as asked. The menu's form asks the list and the number; the
// macro line carries the list as its selection, and a played macro asks a
// selection that holds "?" again, then the number.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/vector_making_commands.h"

#include <string>

namespace vanzo {

bool RunFuseClusters(CommandRun& r, std::span<const double> values);
bool AskFusedClustersAgain(Session& s, std::span<double> values, std::span<const std::string>,
                           std::span<std::string> texts);

namespace cluster_fusion_params {

inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr CommandParam FuseParams[] = {{.prompt = "New Cluster Number",
                                               .low = 0,
                                               .refusal = "Input New Cluster Number [0..{high}].",
                                               .lineArg = 1,
                                               .sizedHigh = &LargestObjectDimension}};
inline constexpr TextParam FuseTexts[] = {{.prompt = "Clusters to Fuse",
                                           .lineArg = 2,
                                           .inForm = true,
                                           .refusal = "Select Clusters to Fuse.",
                                           .asSelection = true}};

} // namespace cluster_fusion_params

inline constexpr CommandDefinition FuseClustersCommand{.code = FuseClCode,
                                                       .grammar = "part int sel",
                                                       .needs =
                                                           cluster_fusion_params::PartitionNeeds,
                                                       .caption = "Fuse Clusters",
                                                       .params = cluster_fusion_params::FuseParams,
                                                       .run = &RunFuseClusters,
                                                       .result = CommandResult::NewPartition,
                                                       .texts = cluster_fusion_params::FuseTexts,
                                                       .lineAsks = &AskFusedClustersAgain};

} // namespace vanzo
