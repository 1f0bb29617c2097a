// The definitions of the Networks menu's commands on the first and the
// second network, and their N macro rows: Union of Lines (FUSE), Union of
// Vertices (ADDNET), the intersections (CROSSINTERSECT, INTERSECT) by a
// combination of values, the differences (CROSSDIFFERENCE, DIFFERENCE) and
// the extended network (ADDEXP). The menu item takes the current network
// and the one the second selector shows; the line names both. Each makes a
// new current network.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/two_networks.h"

namespace vanzo {

bool HasTwoNetworks(const Session& s, std::span<net1* const> networks);

// Runs the operation with the first network made current; the combination
// is the first value, when there is one.
bool RunOnTwoNetworks(CommandRun& r, int operation, std::span<const double> values);
template <int Operation> bool RunTwoNetworks(CommandRun& r, std::span<const double> values) {
    return RunOnTwoNetworks(r, Operation, values);
}
// Nothing in the large editions, which have no line labels to draw it by.
bool RunExtendedNetwork(CommandRun& r, std::span<const double> values);

namespace two_networks_params {

inline constexpr ObjectParam Networks[] = {{CommandObject::Network, 0},
                                           {CommandObject::SecondNetwork, 1}};
// Union of Vertices joins the second VertexID in the large editions.
inline constexpr ObjectParam SecondIds[] = {{CommandObject::SecondVertexIds, 0}};

inline constexpr Need Needs[] = {
    {.message = "Select two networks first!", .holdsForNetworks = &HasTwoNetworks}};
// The products of two networks and Match Vertex Labels say it so.
inline constexpr Need SelectTwoNetworks[] = {
    {.message = "Select two Networks first.", .holdsForNetworks = &HasTwoNetworks}};

// The menu's items give it (1 Add .. 8 Second); the line carries it.
inline constexpr CommandParam Combination[] = {
    {ParamKind::Whole, "", 1, 8, true, "Combination of values must be 1..8.", 2}};

constexpr CommandDefinition OfTwo(CommandCode code, std::string_view grammar,
                                  bool (*run)(CommandRun&, std::span<const double>),
                                  std::span<const CommandParam> params = {}) {
    return {.code = code,
            .grammar = grammar,
            .needs = Needs,
            .params = params,
            .run = run,
            .result = CommandResult::NewNetworkWithItsObjects,
            .objects = SecondIds,
            .networks = Networks};
}

} // namespace two_networks_params

inline constexpr CommandDefinition UnionOfLinesCommand =
    two_networks_params::OfTwo(FuseCode, "net net2", &RunTwoNetworks<UnionOfLines>);
inline constexpr CommandDefinition UnionOfVerticesCommand = two_networks_params::OfTwo(
    UnionOfVerticesCode, "net net2", &RunTwoNetworks<UnionOfTheVertices>);
inline constexpr CommandDefinition RelationIntersectionCommand =
    two_networks_params::OfTwo(IntersectCode, "net net2 int", &RunTwoNetworks<RelationIntersection>,
                               two_networks_params::Combination);
inline constexpr CommandDefinition RelationDifferenceCommand =
    two_networks_params::OfTwo(DifferenceCode, "net net2", &RunTwoNetworks<RelationDifference>);
inline constexpr CommandDefinition CrossIntersectionCommand = two_networks_params::OfTwo(
    CrossIntersectCode, "net net2 int", &RunTwoNetworks<CrossIntersection>,
    two_networks_params::Combination);
inline constexpr CommandDefinition CrossDifferenceCommand =
    two_networks_params::OfTwo(CrossDifferenceCode, "net net2", &RunTwoNetworks<CrossDifference>);
inline constexpr CommandDefinition ExtendedNetworkCommand =
    two_networks_params::OfTwo(ExtendedNetworkCode, "net net2 part", &RunExtendedNetwork);

} // namespace vanzo
