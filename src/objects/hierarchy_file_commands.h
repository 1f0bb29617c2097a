// The definitions of reading, saving and disposing hierarchies: File > Hierarchy
// > Read, Save and Dispose, the panel's Read and Save buttons, and their RDH,
// WH, DH and DH1 macro rows (DH1, a line only, gives the number again).
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunReadHierarchyFile(CommandRun& r, std::span<const double> values);
bool RunWriteHierarchyFile(CommandRun& r, std::span<const double> values);
template <bool Lower> bool RunDisposeHierarchy(CommandRun& r, std::span<const double> values);
// "Dispose hierarchy <title> ?"; true on Yes.
bool ConfirmHierarchyDisposal(Session& s);

namespace hierarchy_file_params {

inline constexpr Need HierarchyNeeds[] = {{&HasHierarchy, ""}};
inline constexpr FileParam ReadFile[] = {
    {.filter = "Vanzo hierarchy (*.hie)|*.hie", .folderKeptWhenFailed = true, .askedOnLine = true}};
inline constexpr FileParam WriteFile[] = {
    {.dialog = FileDialogKind::Save, .filter = "Vanzo hierarchy (*.hie)|*.hie"}};

} // namespace hierarchy_file_params

inline constexpr CommandDefinition ReadHierarchyFileCommand{.code = RDHCode,
                                                            .grammar = "file",
                                                            .run = &RunReadHierarchyFile,
                                                            .result = CommandResult::NewHierarchy,
                                                            .files =
                                                                hierarchy_file_params::ReadFile};
inline constexpr CommandDefinition WriteHierarchyFileCommand{
    .code = WHCode,
    .grammar = "file",
    .needs = hierarchy_file_params::HierarchyNeeds,
    .run = &RunWriteHierarchyFile,
    .files = hierarchy_file_params::WriteFile};
inline constexpr CommandDefinition DisposeHierarchyCommand{
    .code = DHCode,
    .needs = hierarchy_file_params::HierarchyNeeds,
    .run = &RunDisposeHierarchy<false>};
inline constexpr CommandDefinition DisposeHierarchyLoweringCommand{
    .code = DH1Code,
    .needs = hierarchy_file_params::HierarchyNeeds,
    .run = &RunDisposeHierarchy<true>};

} // namespace vanzo
