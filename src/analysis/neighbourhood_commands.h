// The definitions of k-Neighbours (Network > Create Partition) and of
// k-Neighbours from Vertices in Cluster (Operations > Network + Cluster),
// and the NEIG and NEIS (C and V) macro rows. The items fix the direction;
// the cluster's item asks whether the results are vectors, which picks the
// V or the C form.
#pragma once

#include "analysis/distance_commands.h"
#include "analysis/neighbourhoods.h"
#include "core/frame/command_definition.h"

namespace vanzo {

// values: the vertex, the maximum distance (0: no limit), the direction.
bool RunKNeighbours(CommandRun& r, std::span<const double> values);
// values: the maximum distance, the direction.
bool RunKNeighboursFromCluster(CommandRun& r, std::span<const double> values);
bool RunKNeighboursVectors(CommandRun& r, std::span<const double> values);

// The vertex dialog of the menu item, or the vertex alone for a played line.
bool AskKNeighbours(Session& s, std::span<double> values, bool replayed);
// A line's vertex must lie in the network.
std::optional<std::string> RefuseKNeighboursVertex(const Session& s,
                                                   std::span<const double> values);
// "Store results as Vectors not as Partitions?": the V form on Yes.
const CommandDefinition* PickKNeighboursObjects(Session& s);

namespace neighbourhood_params {

inline constexpr Need VertexNeeds[] = {Needs::Network};
inline constexpr CommandParam DirectionParam{.ranged = false, .lineArg = 3};
inline constexpr CommandParam VertexParams[] = {
    {.prompt = "Selected Vertex", .ranged = false, .lineArg = 1, .kept = "r:KNeighboursVertex"},
    {.prompt = "Maximum Distance (0: No limit)", .ranged = false, .lineArg = 2},
    DirectionParam};
inline constexpr CommandParam ClusterParams[] = {{.kind = ParamKind::Whole32,
                                                  .prompt = " Distance (0 - No limit):",
                                                  .ranged = false,
                                                  .lineArg = 2},
                                                 DirectionParam};

constexpr CommandDefinition FromCluster(CommandCode code,
                                        bool (*run)(CommandRun&, std::span<const double>),
                                        CommandResult result) {
    return {.code = code,
            .grammar = "net clu int byte",
            .needs = distance_params::ClusterDistributionNeeds,
            .caption = "Maximal distance from vertices",
            .params = ClusterParams,
            .run = run,
            .result = result,
            .dialog = CommandDialog::OneWholeNumber};
}

} // namespace neighbourhood_params

inline constexpr CommandDefinition KNeighboursCommand{.code = KNeighboursCode,
                                                      .grammar = "net int int byte",
                                                      .needs = neighbourhood_params::VertexNeeds,
                                                      .caption = "k-Neighbours",
                                                      .params = neighbourhood_params::VertexParams,
                                                      .run = &RunKNeighbours,
                                                      .result = CommandResult::PartitionsRefilled,
                                                      .asksWhenPlayed = true,
                                                      .asks = &AskKNeighbours,
                                                      .lineRefusal = &RefuseKNeighboursVertex};
inline constexpr CommandDefinition KNeighboursFromClusterCommand =
    neighbourhood_params::FromCluster(KNeighboursFromClusterCode, &RunKNeighboursFromCluster,
                                      CommandResult::PartitionsRefilled);
inline constexpr CommandDefinition KNeighboursVectorsCommand = neighbourhood_params::FromCluster(
    KNeighboursVectorsCode, &RunKNeighboursVectors, CommandResult::VectorsRefilled);

} // namespace vanzo
