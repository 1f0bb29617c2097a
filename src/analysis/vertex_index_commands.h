// The definitions of Network > Create Vector > Structural Holes and
// Clustering Coefficients > CC1 and CC2, Network > Info > Triadic Census and
// Operations > Network + Partition > Brokerage Roles, Network > Create
// Vector > Centrality > Centers, and the STRHOLES, CLUSTCOEFF, CLUSTC2,
// TRIADS, BROKERAGE and CENTERS macro rows.
#pragma once

#include "analysis/centers.h"
#include "analysis/clustering_coefficients.h"
#include "analysis/structural_holes.h"
#include "analysis/triadic_census.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunStructuralHoles(CommandRun& r, std::span<const double> values);
// False after the procedure's own message on a network of multiple lines.
bool RunClusteringCC1(CommandRun& r, std::span<const double> values);
bool RunClusteringCC2(CommandRun& r, std::span<const double> values);
bool RunBrokerageRoles(CommandRun& r, std::span<const double> values);
// values: 1 when the Report shows the models.
bool RunTriadicCensus(CommandRun& r, std::span<const double> values);
// values: 1 to start with the degrees, 1 for the weighted algorithm; the
// line's words "w" (weighted) or another letter.
bool RunCenters(CommandRun& r, std::span<const double> values);

namespace vertex_index_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need SameSizeNeeds[] = {
    {&HasNetworkAndPartitionOfEqualSize, "Network and Partition of equal size needed."}};
// The line logs 1 when the models were reported, 2 when not.
inline constexpr CommandParam ModelsParams[] = {{.kind = ParamKind::YesNoByNumber,
                                                 .prompt = "Report with models?",
                                                 .ranged = false,
                                                 .lineArg = 1}};

constexpr CommandParam CentersQuestion(std::string_view prompt, std::size_t lineArg) {
    return {.kind = ParamKind::YesNo,
            .prompt = prompt,
            .ranged = false,
            .lineArg = lineArg,
            .lineLetter = 'w',
            .lineLetterOfWord = true};
}
inline constexpr CommandParam CentersParams[] = {
    CentersQuestion("Start with weighted values (degrees of vertices)?", 1),
    CentersQuestion("Use weighted algorithm?", 2)};

} // namespace vertex_index_params

inline constexpr CommandDefinition StructuralHolesVectorCommand{
    .code = StructuralHolesCode,
    .grammar = "net",
    .needs = vertex_index_params::NetworkNeeds,
    .run = &RunStructuralHoles,
    .result = CommandResult::NetworksRefilledAndNewVector};
// CC1 leaves its first vector current in the menu, CC2 its last.
inline constexpr CommandDefinition ClusteringCC1Command{
    .code = ClusteringCC1Code,
    .grammar = "net",
    .needs = vertex_index_params::NetworkNeeds,
    .run = &RunClusteringCC1,
    .result = CommandResult::NewPartitionAndFirstOfTwoVectors};
inline constexpr CommandDefinition ClusteringCC2Command{.code = ClusteringCC2Code,
                                                        .grammar = "net",
                                                        .needs = vertex_index_params::NetworkNeeds,
                                                        .run = &RunClusteringCC2,
                                                        .result =
                                                            CommandResult::NewPartitionAndVectors};
inline constexpr CommandDefinition TriadicCensusCommand{.code = TriadicCensusCode,
                                                        .grammar = "net sint",
                                                        .needs = vertex_index_params::NetworkNeeds,
                                                        .caption = "Triadic Census",
                                                        .params = vertex_index_params::ModelsParams,
                                                        .run = &RunTriadicCensus,
                                                        .result = CommandResult::VectorsRefilled};
inline constexpr CommandDefinition BrokerageRolesCommand{.code = BrokerageCode,
                                                         .grammar = "net part",
                                                         .needs =
                                                             vertex_index_params::SameSizeNeeds,
                                                         .run = &RunBrokerageRoles,
                                                         .result = CommandResult::VectorsRefilled};

inline constexpr CommandDefinition CentersCommand{.code = CentersCode,
                                                  .grammar = "net word word",
                                                  .needs = vertex_index_params::NetworkNeeds,
                                                  .caption = "Centers",
                                                  .params = vertex_index_params::CentersParams,
                                                  .run = &RunCenters,
                                                  .result = CommandResult::NewVector};

} // namespace vanzo
