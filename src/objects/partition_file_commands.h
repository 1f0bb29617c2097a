// The definitions of reading, saving and disposing partitions and
// permutations (VertexIDs in the large editions): File > Partition and
// File > Permutation (VertexID) > Read, Save and Dispose, the panels' Read
// and Save buttons, and their RDC, WC, DC, DC1, RDP, WP, DP and DP1 macro
// rows. DC1 and DP1 are macro lines only: the disposal that gives the
// object's number again.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunReadPartitionFile(CommandRun& r, std::span<const double> values);
bool RunWritePartitionFile(CommandRun& r, std::span<const double> values);
bool RunReadPermutationFile(CommandRun& r, std::span<const double> values);
bool RunWritePermutationFile(CommandRun& r, std::span<const double> values);
template <bool Lower> bool RunDisposePartition(CommandRun& r, std::span<const double> values);
template <bool Lower> bool RunDisposePermutation(CommandRun& r, std::span<const double> values);
// The menu's question before a disposal ("Dispose partition <title> ?"); true on Yes.
bool ConfirmPartitionDisposal(Session& s);
bool ConfirmPermutationDisposal(Session& s);

namespace partition_file_params {

// Without the object the menu item ends without a word; the line that names
// none has failed to map it already.
inline constexpr Need PartitionNeeds[] = {{&HasPartition, ""}};
inline constexpr Need PermutationNeeds[] = {{&HasPermutation, ""}};

inline constexpr FileParam ReadPartitionFile[] = {{.filter = "Vanzo partitions (*.clu)|*.clu",
                                                   .folderKeptWhenFailed = true,
                                                   .askedOnLine = true}};
inline constexpr FileParam WritePartitionFile[] = {
    {.dialog = FileDialogKind::Save, .filter = "Vanzo partition (*.clu)|*.clu"}};
inline constexpr FileParam ReadPermutationFile[] = {{.filter = "Vanzo permutations (*.per)|*.per",
                                                     .largeFilter = "Vanzo Vertex ID (*.vid)|*.vid",
                                                     .folderKeptWhenFailed = true,
                                                     .askedOnLine = true}};
inline constexpr FileParam WritePermutationFile[] = {
    {.dialog = FileDialogKind::Save,
     .filter = "Vanzo permutation (*.per)|*.per",
     .largeFilter = "Vanzo VertexID (*.vid)|*.vid"}};

constexpr CommandDefinition Disposal(CommandCode code, std::span<const Need> needs,
                                     bool (*run)(CommandRun&, std::span<const double>)) {
    return {.code = code, .grammar = "", .needs = needs, .run = run};
}

} // namespace partition_file_params

inline constexpr CommandDefinition ReadPartitionFileCommand{
    .code = RDCCode,
    .grammar = "file",
    .run = &RunReadPartitionFile,
    .result = CommandResult::NewPartition,
    .files = partition_file_params::ReadPartitionFile};
inline constexpr CommandDefinition WritePartitionFileCommand{
    .code = WCCode,
    .grammar = "file",
    .needs = partition_file_params::PartitionNeeds,
    .run = &RunWritePartitionFile,
    .files = partition_file_params::WritePartitionFile};
inline constexpr CommandDefinition DisposePartitionCommand = partition_file_params::Disposal(
    DCCode, partition_file_params::PartitionNeeds, &RunDisposePartition<false>);
inline constexpr CommandDefinition DisposePartitionLoweringCommand =
    partition_file_params::Disposal(DC1Code, partition_file_params::PartitionNeeds,
                                    &RunDisposePartition<true>);

inline constexpr CommandDefinition ReadPermutationFileCommand{
    .code = RDPCode,
    .grammar = "file",
    .run = &RunReadPermutationFile,
    .result = CommandResult::NewPermutation,
    .files = partition_file_params::ReadPermutationFile};
inline constexpr CommandDefinition WritePermutationFileCommand{
    .code = WPCode,
    .grammar = "file",
    .needs = partition_file_params::PermutationNeeds,
    .run = &RunWritePermutationFile,
    .files = partition_file_params::WritePermutationFile};
inline constexpr CommandDefinition DisposePermutationCommand = partition_file_params::Disposal(
    DPCode, partition_file_params::PermutationNeeds, &RunDisposePermutation<false>);
inline constexpr CommandDefinition DisposePermutationLoweringCommand =
    partition_file_params::Disposal(DP1Code, partition_file_params::PermutationNeeds,
                                    &RunDisposePermutation<true>);

} // namespace vanzo
