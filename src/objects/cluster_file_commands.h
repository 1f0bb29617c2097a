// The definitions of reading, saving and disposing clusters: File > Cluster
// > Read, Save and Dispose, the panel's Read and Save buttons, and their RDS,
// WS, DS and DS1 macro rows (DS1, a line only, gives the number again).
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunReadClusterFile(CommandRun& r, std::span<const double> values);
bool RunWriteClusterFile(CommandRun& r, std::span<const double> values);
template <bool Lower> bool RunDisposeCluster(CommandRun& r, std::span<const double> values);
// "Dispose cluster <title> ?"; true on Yes.
bool ConfirmClusterDisposal(Session& s);

namespace cluster_file_params {

inline constexpr Need ClusterNeeds[] = {{&HasCluster, ""}};
inline constexpr FileParam ReadFile[] = {
    {.filter = "Vanzo cluster (*.cls)|*.cls", .folderKeptWhenFailed = true, .askedOnLine = true}};
inline constexpr FileParam WriteFile[] = {
    {.dialog = FileDialogKind::Save, .filter = "Vanzo cluster (*.cls)|*.cls"}};

} // namespace cluster_file_params

inline constexpr CommandDefinition ReadClusterFileCommand{.code = RDSCode,
                                                          .grammar = "file",
                                                          .run = &RunReadClusterFile,
                                                          .result = CommandResult::NewCluster,
                                                          .files = cluster_file_params::ReadFile};
inline constexpr CommandDefinition WriteClusterFileCommand{.code = WSCode,
                                                           .grammar = "file",
                                                           .needs =
                                                               cluster_file_params::ClusterNeeds,
                                                           .run = &RunWriteClusterFile,
                                                           .files = cluster_file_params::WriteFile};
inline constexpr CommandDefinition DisposeClusterCommand{
    .code = DSCode, .needs = cluster_file_params::ClusterNeeds, .run = &RunDisposeCluster<false>};
inline constexpr CommandDefinition DisposeClusterLoweringCommand{
    .code = DS1Code, .needs = cluster_file_params::ClusterNeeds, .run = &RunDisposeCluster<true>};

} // namespace vanzo
