// The definitions of Info on Diameter, Geodesics Matrices*, the ring counts
// stored as line values, Pathfinder*, Degree Assortativity and the
// Distributions of Distances*, and the DIAMETER, GEODES, RINGS3, RINGS4,
// PATHFINDER, ASSORTDEG, DISTRDISTALL and DISTRDISTCLS macro rows.
// The menu items of the ring counts (3-rings), Pathfinder and assortativity
// end without a word on a network without lines (distance_params::
// MenuLinesNeeds); a macro line runs there.
#pragma once

#include "analysis/assortativity.h"
#include "analysis/diameter.h"
#include "analysis/distance_distribution.h"
#include "analysis/geodesics.h"
#include "analysis/pathfinder.h"
#include "analysis/ring_counts.h"
#include "core/frame/command_definition.h"

namespace vanzo {

bool RunDiameter(CommandRun& r, std::span<const double> values);
bool RunGeodesics(CommandRun& r, std::span<const double> values);
// values: the kind, then the choice (1 new, 0 in place).
bool RunThreeRings(CommandRun& r, std::span<const double> values);
bool RunFourRings(CommandRun& r, std::span<const double> values);
// values: r (0 for infinity).
bool RunPathfinder(CommandRun& r, std::span<const double> values);
// values: the degree kinds at the source and at the target.
bool RunDegreeAssortativity(CommandRun& r, std::span<const double> values);

// The distribution of the distances from every vertex, or from the members
// of the current cluster.
bool RunDistanceDistribution(CommandRun& r, std::span<const double> values);
bool RunClusterDistanceDistribution(CommandRun& r, std::span<const double> values);

bool HasNetworkBelowGeodesicsLimit(const Session& s);

namespace distance_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
inline constexpr Need GeodesicsNeeds[] = {
    Needs::Network,
    {&HasNetworkBelowGeodesicsLimit,
     "Option can be used for networks with less than 5000 vertices only."}};
inline constexpr Need MenuLinesNeeds[] = {{&HasNonEmptyNetwork, ""}};
inline constexpr Need DistributionNeeds[] = {{&HasNetwork, "Network needed."}};
inline constexpr Need ClusterDistributionNeeds[] = {
    {&HasNetworkAndNonEmptyCluster, "Network and nonempty Cluster needed."}};

inline constexpr CommandParam RingKindParams[] = {{.ranged = false, .lineArg = 1}};
// Kept with 5 decimals in the settings file; the reduction gets r as typed.
inline constexpr CommandParam PathfinderParams[] = {{.kind = ParamKind::Real,
                                                     .prompt = "Input r>0, or r=0 for Infinity",
                                                     .low = 0,
                                                     .high = 999999999,
                                                     .refusal = "Input r>0, or r=0 for Infinity",
                                                     .lineArg = 1,
                                                     .kept = "r:PathfinderR",
                                                     .keptDecimals = 5,
                                                     .runsTyped = true}};
inline constexpr CommandParam DegreeSidesParams[] = {{.ranged = false, .lineArg = 1},
                                                     {.ranged = false, .lineArg = 2}};

constexpr CommandDefinition Rings(CommandCode code,
                                  bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net byte byte",
            .needs = NetworkNeeds,
            .params = RingKindParams,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedWhenLarge,
            .newNetworkArg = 2};
}

} // namespace distance_params

inline constexpr CommandDefinition DiameterCommand{.code = DiameterCode,
                                                   .grammar = "net",
                                                   .needs = distance_params::NetworkNeeds,
                                                   .run = &RunDiameter};
inline constexpr CommandDefinition GeodesicsCommand{.code = GeodesicsCode,
                                                    .grammar = "net",
                                                    .needs = distance_params::GeodesicsNeeds,
                                                    .run = &RunGeodesics,
                                                    .result = CommandResult::NetworksRefilled};
inline constexpr CommandDefinition ThreeRingsCommand =
    distance_params::Rings(ThreeRingsCode, &RunThreeRings);
inline constexpr CommandDefinition FourRingsCommand =
    distance_params::Rings(FourRingsCode, &RunFourRings);
inline constexpr CommandDefinition PathfinderCommand{.code = PathfinderCode,
                                                     .grammar = "net real",
                                                     .needs = distance_params::NetworkNeeds,
                                                     .caption = "Pathfinder",
                                                     .params = distance_params::PathfinderParams,
                                                     .run = &RunPathfinder,
                                                     .result = CommandResult::NewNetwork,
                                                     .dialog = CommandDialog::OneRealNumber};
inline constexpr CommandDefinition AssortativityByDegreesCommand{
    .code = DegreeAssortativityCode,
    .grammar = "net sint sint",
    .needs = distance_params::NetworkNeeds,
    .params = distance_params::DegreeSidesParams,
    .run = &RunDegreeAssortativity};
inline constexpr CommandDefinition DistanceDistributionAllCommand{
    .code = DistanceDistributionCode,
    .grammar = "net",
    .needs = distance_params::DistributionNeeds,
    .run = &RunDistanceDistribution,
    .result = CommandResult::NewVector};
inline constexpr CommandDefinition ClusterDistanceDistributionCommand{
    .code = ClusterDistanceDistributionCode,
    .grammar = "net clu",
    .needs = distance_params::ClusterDistributionNeeds,
    .run = &RunClusterDistanceDistribution,
    .result = CommandResult::NewVector};

} // namespace vanzo
