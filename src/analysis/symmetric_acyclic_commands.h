// The definition of Network > Create Hierarchy > Symmetric-Acyclic and its
// SYMACIKL macro row. The decomposition needs vertex records: the menu item
// ends without a word without them, a line does nothing. A network without
// bidirected arcs or edges makes nothing: the menu item warns, the line
// holds.
#pragma once

#include "analysis/partition_index_commands.h"
#include "analysis/symmetric_acyclic.h"
#include "core/frame/command_definition.h"

namespace vanzo {

namespace symmetric_acyclic_params {

// A current network that keeps vertex records.
inline constexpr Need MenuNeeds[] = {{&HasNetworkWithVertexRecords, ""}};

} // namespace symmetric_acyclic_params

inline constexpr CommandDefinition SymmetricAcyclicCommand{
    .code = SymmetricAcyclicCode,
    .grammar = "net",
    .run = &RunCheckedOperation<&SymmetricAcyclicDecomposition>,
    .result = CommandResult::NetworksPartitionsAndHierarchiesRefilled,
    .failedWarning = "There are no bidirected arcs or edges in Network.",
    .lineHoldsWhenFailed = true,
    .shownWhenFailed = true};

} // namespace vanzo
