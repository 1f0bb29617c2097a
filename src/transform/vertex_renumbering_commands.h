// The definitions of Operations > Network + Permutation > Reorder Network,
// of Network > Create New Network > Transform > Remove > Selected Vertices
// and of Operations > Network + Cluster > Transform > Add Arcs from Vertex to
// Cluster / from Cluster to Vertex and of Operations > Network + Partition >
// Extract > 2-Mode Network, and their REOR, REMVERT, VERTCLUST, CLUSTVERT
// and EXT2M macro rows.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/vertex_renumbering.h"

namespace vanzo {

bool RunReorderNetwork(CommandRun& r, std::span<const double> values);

bool HasNetworkAndPermutationOfItsSize(const Session& s);

// Removes the selected vertices; values: 1 for a new network, 0 to change
// the current one.
bool RunRemoveVertices(CommandRun& r, std::span<const double> values);

// The two-mode network of the lines from the row clusters (texts[0]) to the
// column clusters (texts[1]).
bool RunExtractTwoMode(CommandRun& r, std::span<const double> values);

// Arcs between the asked vertex and the current cluster's members.
bool RunArcsFromVertex(CommandRun& r, std::span<const double> values);
bool RunArcsToVertex(CommandRun& r, std::span<const double> values);
// "Select vertex": a vertex number or part of a label, proposing values[0].
bool AskArcsVertex(Session& s, std::span<double> values, bool replayed);
// A line's vertex outside the network stops the line without a word.
std::optional<std::string> RefuseArcsVertex(const Session& s, std::span<const double> values);

namespace renumbering_params {

inline constexpr Need ReorderNeeds[] = {{&HasNetworkAndPermutationOfItsSize, "Cannot Reorder."},
                                        {&HasValidPermutation, "This is not a valid Permutation."}};
inline constexpr Need RemoveNeeds[] = {Needs::Network};
inline constexpr SelectionParam RemovedVertices[] = {
    {"Select vertices to remove", "Example: 1-3,6,10-15", 1, "r:RemovedVertices", true}};

inline constexpr Need ArcsVertexNeeds[] = {
    {&HasNetworkAndNonEmptyCluster, "Network and Cluster needed."}};
inline constexpr CommandParam ArcsVertex[] = {
    {.prompt = "Select vertex", .ranged = false, .lineArg = 2, .proposed = 1}};

inline constexpr Need TwoModeNeeds[] = {Needs::NetworkAndPartitionOfEqualSize};
// Both fields of one form, each proposing its last text; the line carries
// them as two selections.
inline constexpr TextParam TwoModeClusters[] = {
    {.prompt = "Clusters for the first mode (rows)\nExample: 1-3,6,10-15",
     .lineArg = 2,
     .inForm = true,
     .asSelection = true,
     .kept = "r:TwoModeRows"},
    {.prompt = "Clusters for the second mode (cols)\nExample: 1-3,6,10-15",
     .lineArg = 3,
     .inForm = true,
     .asSelection = true,
     .kept = "r:TwoModeColumns"}};

// The menu item asks the vertex proposing 1; a played macro line asks it
// again proposing the line's.
constexpr CommandDefinition ArcsVertexCluster(CommandCode code,
                                              bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net clu int",
            .needs = ArcsVertexNeeds,
            .caption = "Select vertex",
            .params = ArcsVertex,
            .run = run,
            .result = CommandResult::NetworkAsNew,
            .asksWhenPlayed = true,
            .asks = &AskArcsVertex,
            .lineRefusal = &RefuseArcsVertex};
}

} // namespace renumbering_params

inline constexpr CommandDefinition ReorderNetworkCommand{.code = ReorderNetworkCode,
                                                         .grammar = "net perm",
                                                         .needs = renumbering_params::ReorderNeeds,
                                                         .run = &RunReorderNetwork,
                                                         .result = CommandResult::NewNetwork};

// The menu item asks for a new network (above the Limit for Large Network)
// before the vertices; the removed vertices' partition is made too.
inline constexpr CommandDefinition RemoveVerticesCommand{
    .code = RemoveVerticesCode,
    .grammar = "net sel byte",
    .needs = renumbering_params::RemoveNeeds,
    .run = &RunRemoveVertices,
    .result = CommandResult::NetworkAndNewPartition,
    .newNetwork = NewNetworkChoice::AskedWhenLarge,
    .newNetworkArg = 2,
    .selections = renumbering_params::RemovedVertices,
    .asksNewNetworkFirst = true};

inline constexpr CommandDefinition ExtractTwoModeCommand{
    .code = ExtractTwoModeCode,
    .grammar = "net part sel sel",
    .needs = renumbering_params::TwoModeNeeds,
    .caption = "Extracting 2-Mode Network",
    .run = &RunExtractTwoMode,
    .result = CommandResult::NewNetworkAndPartition,
    .texts = renumbering_params::TwoModeClusters};

inline constexpr CommandDefinition ArcsFromVertexCommand =
    renumbering_params::ArcsVertexCluster(ArcsFromVertexCode, &RunArcsFromVertex);
inline constexpr CommandDefinition ArcsToVertexCommand =
    renumbering_params::ArcsVertexCluster(ArcsToVertexCode, &RunArcsToVertex);

} // namespace vanzo
