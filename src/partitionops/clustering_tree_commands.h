// The definitions of the cuts of a clustering tree with relational
// constraint (Network > Create Hierarchy > Clustering with Relational
// Constraint): Make Partition using a threshold (CRCTHRES) or with a size of
// clusters (CRCNUM), and Extract Subtree as Hierarchy (CRCHIER). The tree is
// the current partition of parents, its heights the current vector. The
// threshold and the node are asked in the command's own box, whose range the
// tree gives; a line carries its value and is not asked again.
#pragma once

#include "core/frame/command_definition.h"
#include "partitionops/relational_constraint.h"

namespace vanzo {

bool HasTreeAndHeights(const Session& s);
// The largest cluster size of the current tree: its units.
std::int64_t TreeUnits(const Session& s);

bool AskClusteringThreshold(Session& s, std::span<double> values, bool replayed);
bool AskSubtreeNode(Session& s, std::span<double> values, bool replayed);

bool RunClusteringThreshold(CommandRun& r, std::span<const double> values);
bool RunClusteringSize(CommandRun& r, std::span<const double> values);
bool RunSubtreeHierarchy(CommandRun& r, std::span<const double> values);

namespace clustering_tree_params {

inline constexpr Need TreeAndHeightsNeeds[] = {
    {&HasTreeAndHeights, "Select Partition with tree and Vector with heights/sizes."}};
inline constexpr Need TreeNeeds[] = {{&HasPartition, "Select Partition with tree."}};

// A threshold out of the heights' range is proposed as their middle; the
// remembered value starts below every height.
inline constexpr CommandParam ThresholdParams[] = {{.kind = ParamKind::Real,
                                                    .ranged = false,
                                                    .lineArg = 2,
                                                    .kept = "r:ClusterTreeThreshold",
                                                    .keptDecimals = 4}};
inline constexpr CommandParam SizeParams[] = {
    {.prompt = "Number of vertices in cluster: [2..{high}]",
     .low = 2,
     .refusal = "Cluster size out of range.",
     .lineArg = 1,
     .kept = "r:ClusterTreeSize",
     .sizedHigh = &TreeUnits}};
inline constexpr CommandParam NodeParams[] = {
    {.ranged = false, .lineArg = 2, .kept = "r:ClusterTreeNode"}};

} // namespace clustering_tree_params

inline constexpr CommandDefinition ClusteringThresholdCommand{
    .code = ClusteringThresholdCode,
    .grammar = "part vec real",
    .needs = clustering_tree_params::TreeAndHeightsNeeds,
    .params = clustering_tree_params::ThresholdParams,
    .run = &RunClusteringThreshold,
    .result = CommandResult::PartitionsRefilled,
    .asks = &AskClusteringThreshold};

inline constexpr CommandDefinition ClusteringSizeCommand{
    .code = ClusteringSizeCode,
    .grammar = "part int",
    .needs = clustering_tree_params::TreeNeeds,
    .caption = "Determine clusters",
    .params = clustering_tree_params::SizeParams,
    .run = &RunClusteringSize,
    .result = CommandResult::PartitionsRefilled,
    .dialog = CommandDialog::OneWholeNumber};

inline constexpr CommandDefinition SubtreeHierarchyCommand{
    .code = SubtreeHierarchyCode,
    .grammar = "part vec int",
    .needs = clustering_tree_params::TreeAndHeightsNeeds,
    .params = clustering_tree_params::NodeParams,
    .run = &RunSubtreeHierarchy,
    .result = CommandResult::NewHierarchy,
    .asks = &AskSubtreeNode};

} // namespace vanzo
