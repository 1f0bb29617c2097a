// The definitions of Operations > Network + Permutation > Reorder Network and
// of Network > Create New Network > Transform > Remove > Selected Vertices,
// and their REOR and REMVERT macro rows.
#pragma once

#include "core/frame/command_definition.h"
#include "transform/vertex_renumbering.h"

namespace vanzo {

bool RunReorderNetwork(CommandRun& r, std::span<const double> values);

bool HasNetworkAndPermutationOfItsSize(const Session& s);

// Removes the selected vertices; values: 1 for a new network, 0 to change
// the current one.
bool RunRemoveVertices(CommandRun& r, std::span<const double> values);

namespace renumbering_params {

inline constexpr Need ReorderNeeds[] = {{&HasNetworkAndPermutationOfItsSize, "Cannot Reorder."},
                                        {&HasValidPermutation, "This is not a valid Permutation."}};
inline constexpr Need RemoveNeeds[] = {Needs::Network};
inline constexpr SelectionParam RemovedVertices[] = {
    {"Select vertices to remove", "Example: 1-3,6,10-15", 1, "r:RemovedVertices", true}};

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

} // namespace vanzo
