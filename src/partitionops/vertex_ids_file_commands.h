// The definition of the macro word WDEFLPMOX: the VertexIDs its token 2
// names written as a network file of the vertices alone. The line holds
// whatever the writing gives.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunWriteVertexIdsFile(CommandRun& r, std::span<const double> values);

namespace vertex_ids_file_params {

// The name as the line carries it; there is no menu item to choose it.
inline constexpr FileParam Files[] = {{.dialog = FileDialogKind::Save, .lineArg = 0}};

} // namespace vertex_ids_file_params

inline constexpr CommandDefinition WriteVertexIdsFileCommand{.code = WDefLpMoxCode,
                                                             .grammar = "file",
                                                             .run = &RunWriteVertexIdsFile,
                                                             .files =
                                                                 vertex_ids_file_params::Files};

} // namespace vanzo
