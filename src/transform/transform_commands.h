// The definitions of the transformations of the current network that ask
// nothing but whether the result is a new network: Network > Create New
// Network > Transform > Transpose 1-Mode, Edges->Arcs, Remove > all Edges,
// all Arcs, Triangle > Lower, Upper, and the TRAN, ETOA, REMEDG, REMARC,
// REMLOWER and REMUPPER macro rows (in place or new).
#pragma once

#include "core/frame/command_definition.h"
#include "transform/edges_and_arcs.h"
#include "transform/remove_lines.h"
#include "transform/transpose.h"

namespace vanzo {

// values: 1 for a new network, 0 to change the current one.
bool RunTranspose(CommandRun& r, std::span<const double> values);
bool RunEdgesToArcs(CommandRun& r, std::span<const double> values);
bool RunRemoveEdges(CommandRun& r, std::span<const double> values);
bool RunRemoveArcs(CommandRun& r, std::span<const double> values);
bool RunRemoveLower(CommandRun& r, std::span<const double> values);
bool RunRemoveUpper(CommandRun& r, std::span<const double> values);

bool HasOneModeNetwork(const Session& s);

namespace transform_params {

inline constexpr Need NetworkNeeds[] = {Needs::Network};
// The menu's Transpose 1-Mode leaves a two-mode network to Transpose 2-Mode.
inline constexpr Need OneModeNetwork{&HasOneModeNetwork,
                                     "Selected network is not a 1-Mode network."};

constexpr CommandDefinition InPlace(CommandCode code,
                                    bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code,
            .grammar = "net",
            .needs = NetworkNeeds,
            .run = run,
            .result = CommandResult::Network,
            .newNetwork = NewNetworkChoice::AskedEveryTime};
}

} // namespace transform_params

inline constexpr CommandDefinition TransposeCommand =
    transform_params::InPlace(TransposeCode, &RunTranspose);
inline constexpr CommandDefinition EdgesToArcsCommand =
    transform_params::InPlace(EdgesToArcsCode, &RunEdgesToArcs);
inline constexpr CommandDefinition RemoveEdgesCommand =
    transform_params::InPlace(RemoveEdgesCode, &RunRemoveEdges);
inline constexpr CommandDefinition RemoveArcsCommand =
    transform_params::InPlace(RemoveArcsCode, &RunRemoveArcs);
inline constexpr CommandDefinition RemoveLowerCommand =
    transform_params::InPlace(RemoveLowerCode, &RunRemoveLower);
inline constexpr CommandDefinition RemoveUpperCommand =
    transform_params::InPlace(RemoveUpperCode, &RunRemoveUpper);

} // namespace vanzo
