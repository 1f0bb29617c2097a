// The definitions of the commands that make a cluster and ask at most a
// threshold: Cluster > Create Empty Cluster and Vector > Make Cluster >
// lower than and higher than, and their EMPTYCLS, VECCLSLOWER and
// VECCLSHIGHER macro rows. The two thresholds share one remembered value.
// And those that ask a dimension, a selection or a node's name: Cluster >
// Create Complete Cluster (COMCLS), Partition > Make Cluster > Vertices
// from selected Clusters (MCLS) and Hierarchy > Extract Cluster (HIECLS).
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"
#include "objects/cluster_commands.h"
#include "objects/vector_making_commands.h"
#include "objects/vector_value_commands.h"

#include <string>

namespace vanzo {

bool RunClusterFromVectorLower(CommandRun& r, std::span<const double> values);
bool RunCompleteCluster(CommandRun& r, std::span<const double> values);
bool RunClusterFromPartition(CommandRun& r, std::span<const double> values);
bool RunClusterFromHierarchy(CommandRun& r, std::span<const double> values);
bool RunClusterFromVectorHigher(CommandRun& r, std::span<const double> values);
// The threshold as kept: 6 decimals, small values in scientific form.
std::string KeptClusterThreshold(const Session& s, double threshold);

namespace cluster_making_params {

// The dialog proposes the kept threshold with 6 decimals; the run gets the
// value as typed.
constexpr CommandParam Threshold(std::string_view prompt) {
    return {.kind = ParamKind::Real,
            .prompt = prompt,
            .ranged = false,
            .lineArg = 1,
            .kept = "r:ClusterThreshold",
            .proposedDecimals = 6,
            .runsTyped = true,
            .keptText = &KeptClusterThreshold};
}
inline constexpr CommandParam LowerParams[] = {
    Threshold("Select Vertices with Values lower than:")};
inline constexpr CommandParam HigherParams[] = {
    Threshold("Select Vertices with Values higher than:")};

constexpr CommandDefinition FromVector(CommandCode code, std::span<const CommandParam> params,
                                       bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "vec kreal",
            .needs = vector_params::VectorNeeds,
            .caption = "Select Vertices from Vector to Cluster",
            .params = params,
            .run = run,
            .result = CommandResult::NewCluster,
            .dialog = CommandDialog::OneRealNumber};
}

// The dimension: the box asks again without a word until it is in
// 1..Infinity-2, proposing the network's size (else 1); the line takes any
// dimension, and a played line asks again one given as a number.
inline constexpr CommandParam CompleteParams[] = {{.prompt = "Dimension of Cluster",
                                                   .low = 1,
                                                   .lineArg = 0,
                                                   .proposed = 1,
                                                   .lineUnranged = true,
                                                   .sizedHigh = &LargestObjectDimension,
                                                   .proposedBy = &NetworkSizeIfAny,
                                                   .reaskedOnlyAsNumber = true}};

// The clusters the Extract items of Network + Partition keep; a played line
// whose selection holds "?" asks it again.
inline constexpr SelectionParam ClusterSelection[] = {{.caption = "Select clusters",
                                                       .prompt = "Example: 1-3,6,10-15",
                                                       .lineArg = 1,
                                                       .proposedFrom = "r:ClusterSelection",
                                                       .storedBack = true,
                                                       .reaskedWhenPlayed = true}};
inline constexpr ObjectParam PartitionObject[] = {{CommandObject::Partition, 0}};
inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};

// The node's name, asked empty; a played line asks its name again.
inline constexpr TextParam NodeName[] = {{.caption = "Extracting Cluster",
                                          .prompt = "Select Cluster",
                                          .lineArg = 1,
                                          .reaskedWhenPlayed = true}};
inline constexpr Need HierarchyNeeds[] = {{&HasHierarchy, ""}};

} // namespace cluster_making_params

inline constexpr CommandDefinition EmptyClusterCommand{.code = EmptyClsCode,
                                                       .run = &RunOperation<&CreateEmptyCluster>,
                                                       .result = CommandResult::NewCluster};
inline constexpr CommandDefinition CompleteClusterCommand{.code = ComClsCode,
                                                          .grammar = "dim",
                                                          .caption = "Create Complete Cluster",
                                                          .params =
                                                              cluster_making_params::CompleteParams,
                                                          .run = &RunCompleteCluster,
                                                          .result = CommandResult::NewCluster,
                                                          .dialog = CommandDialog::OneWholeNumber,
                                                          .asksWhenPlayed = true};
inline constexpr CommandDefinition ClusterFromPartitionCommand{
    .code = MCLSCode,
    .grammar = "part sel",
    .needs = cluster_making_params::PartitionNeeds,
    .run = &RunClusterFromPartition,
    .result = CommandResult::NewCluster,
    .objects = cluster_making_params::PartitionObject,
    .selections = cluster_making_params::ClusterSelection};
inline constexpr CommandDefinition ClusterFromHierarchyCommand{
    .code = HieClsCode,
    .grammar = "hier word",
    .needs = cluster_making_params::HierarchyNeeds,
    .run = &RunClusterFromHierarchy,
    .result = CommandResult::NewCluster,
    .texts = cluster_making_params::NodeName};
inline constexpr CommandDefinition ClusterFromVectorLowerCommand =
    cluster_making_params::FromVector(VecClsLowerCode, cluster_making_params::LowerParams,
                                      &RunClusterFromVectorLower);
inline constexpr CommandDefinition ClusterFromVectorHigherCommand =
    cluster_making_params::FromVector(VecClsHigherCode, cluster_making_params::HigherParams,
                                      &RunClusterFromVectorHigher);

} // namespace vanzo
