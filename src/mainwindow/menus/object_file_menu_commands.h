// The File menu's Read, Save and Dispose of the objects, which the panels'
// Read and Save buttons run too (connected at start-up, TForm1::Commands):
// each runs its command's definition. A disposal asks first.
#pragma once

#include "mainwindow/menus/defined_command.h"
#include "networkfiles/network_file_commands.h"
#include "networkfiles/project_file_commands.h"
#include "objects/cluster_file_commands.h"
#include "objects/hierarchy_file_commands.h"
#include "objects/partition_file_commands.h"
#include "objects/vector_file_commands.h"
#include "temporal/time_events_commands.h"
#include "temporal/time_records.h"
#include "transform/network_disposal_commands.h"

namespace vanzo {

inline constexpr MenuCommand ReadPartitionItem = AsksAll(ReadPartitionFileCommand);
inline constexpr MenuCommand SavePartitionItem = AsksAll(WritePartitionFileCommand);
inline constexpr MenuCommand DisposePartitionItem =
    AsksFirst(AsksAll(DisposePartitionCommand), &ConfirmPartitionDisposal);

inline constexpr MenuCommand ReadPermutationItem = AsksAll(ReadPermutationFileCommand);
inline constexpr MenuCommand SavePermutationItem = AsksAll(WritePermutationFileCommand);
inline constexpr MenuCommand DisposePermutationItem =
    AsksFirst(AsksAll(DisposePermutationCommand), &ConfirmPermutationDisposal);

inline constexpr MenuCommand ReadClusterItem = AsksAll(ReadClusterFileCommand);
inline constexpr MenuCommand SaveClusterItem = AsksAll(WriteClusterFileCommand);
inline constexpr MenuCommand DisposeClusterItem =
    AsksFirst(AsksAll(DisposeClusterCommand), &ConfirmClusterDisposal);

inline constexpr MenuCommand ReadHierarchyItem = AsksAll(ReadHierarchyFileCommand);
inline constexpr MenuCommand SaveHierarchyItem = AsksAll(WriteHierarchyFileCommand);
inline constexpr MenuCommand DisposeHierarchyItem =
    AsksFirst(AsksAll(DisposeHierarchyCommand), &ConfirmHierarchyDisposal);

// The rows of the vectors to save as columns: 0 (the current vector alone)
// unless the cluster chooses them.
inline constexpr MenuCommand ReadVectorItem = AsksAll(ReadVectorFileCommand);
inline constexpr MenuCommand SaveVectorItem =
    AsksValues(Fixed(WriteVectorFileCommand, 0), &AskVectorsOfCluster);
inline constexpr MenuCommand DisposeVectorItem =
    AsksFirst(AsksAll(DisposeVectorCommand), &ConfirmVectorDisposal);

// The filter line chosen in the dialog gives the value (Fixed asks nothing).
inline constexpr MenuCommand ReadNetworkItem = Fixed(ReadNetworkFileCommand, 0);
inline constexpr MenuCommand SaveNetworkItem = Fixed(WriteNetworkFileCommand, 0);
// File > Vanzo Project File > Read and Save.
inline constexpr MenuCommand ReadProjectItem = Fixed(ReadProjectFileCommand, 0);
inline constexpr MenuCommand SaveProjectItem = Fixed(WriteProjectFileCommand, 0);
inline constexpr MenuCommand DisposeNetworkItem =
    AsksFirst(AsksAll(NetworkDisposalCommand), &ConfirmNetworkDisposal);

// File > Network > Read Time Events and Save as Time Events (the standard
// edition's); the save tests the time records first.
inline constexpr MenuCommand ReadTimeEventsItem = AsksAll(ReadTimeEventsCommand);
inline constexpr MenuCommand SaveTimeEventsItem =
    AsksFirst(AsksAll(WriteTimeEventsCommand), &CheckTimeRecords);

// Runs a disposal item; true when the current object went (the caller takes
// its title out of the selector).
template <class T> bool RunDisposalItem(TForm1& f, T* const& current, const MenuCommand& item) {
    const T* before = current;
    RunMenuCommand(f, item);
    return current != before;
}

} // namespace vanzo
