// The definitions of reading and saving a project file: File > Vanzo
// Project File > Read and Save and their RDVNZ and WRVNZ macro rows. The
// dialogs open in Net_Dir, whose folder the chosen file's becomes whatever
// the read or write did; a name chosen there without an extension of three
// letters gets ".vnz". A RDVNZ line's "?" chooses in the same dialog; after
// a read every selector is refilled, also when the file was refused.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunReadProjectFile(CommandRun& r, std::span<const double> values);
bool RunWriteProjectFile(CommandRun& r, std::span<const double> values);

namespace project_file_params {

// 1 when the name was chosen in the dialog (its one filter line), 0 for a
// name the line gives as it is.
inline constexpr double ChosenInDialog[] = {1};
inline constexpr CommandParam Params[] = {
    {.kind = ParamKind::Whole, .ranged = false, .offLine = true}};

constexpr FileParam ProjectFile(FileDialogKind dialog, bool askedOnLine) {
    return {.dialog = dialog,
            .filter = "Vanzo Project Files (*.vnz)|*.vnz",
            .folderKeptWhenFailed = true,
            .askedOnLine = askedOnLine,
            .filterValues = ChosenInDialog};
}
inline constexpr FileParam ReadFile[] = {ProjectFile(FileDialogKind::Open, true)};
inline constexpr FileParam WriteFile[] = {ProjectFile(FileDialogKind::Save, false)};

} // namespace project_file_params

inline constexpr CommandDefinition ReadProjectFileCommand{.code = RDVNZCode,
                                                          .grammar = "file",
                                                          .params = project_file_params::Params,
                                                          .run = &RunReadProjectFile,
                                                          .result =
                                                              CommandResult::AllObjectsRefilled,
                                                          .files = project_file_params::ReadFile,
                                                          .shownWhenFailed = true};
inline constexpr CommandDefinition WriteProjectFileCommand{.code = WRVNZCode,
                                                           .grammar = "file",
                                                           .params = project_file_params::Params,
                                                           .run = &RunWriteProjectFile,
                                                           .files = project_file_params::WriteFile};

} // namespace vanzo
