// The definition of the Draw window's Export > Append to Vanzo Project File
// > Append (WNAPPEND, an N line on the network token 2 names): the current
// network appended to the project file. The item appends to the file Select
// File chose and says where a new file went; the line names the file and
// appends without a word.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunAppendToProjectFile(CommandRun& r, std::span<const double> values);

namespace project_append_params {

inline constexpr Need AppendNeeds[] = {Needs::Network};
// The item does not ask it: it is the window's remembered project file.
inline constexpr FileParam ProjectFile[] = {{.dialog = FileDialogKind::Save,
                                             .filter = "Vanzo Project Files (*.vnz)|*.vnz",
                                             .defaultExtension = "vnz",
                                             .folder = FileFolder::Export}};

} // namespace project_append_params

inline constexpr CommandDefinition AppendToProjectFileCommand{
    .code = WnAppendCode,
    .grammar = "file byte",
    .needs = project_append_params::AppendNeeds,
    .run = &RunAppendToProjectFile,
    .files = project_append_params::ProjectFile};

} // namespace vanzo
