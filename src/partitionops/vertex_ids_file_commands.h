// The definition of the macro word WDEFLPMOX: the VertexIDs its token 2
// names written as a network file of the vertices alone. The line holds
// whatever the writing gives.
#pragma once

#include "core/frame/command_definition.h"
#include "core/frame/log_codes.h"

namespace vanzo {

bool RunWriteVertexIdsFile(CommandRun& r, std::span<const double> values);

namespace vertex_ids_file_params {

inline constexpr CommandParam FileParams[] = {{.kind = ParamKind::Text, .lineArg = 0}};

} // namespace vertex_ids_file_params

inline constexpr CommandDefinition WriteVertexIdsFileCommand{.code = WDefLpMoxCode,
                                                             .grammar = "file",
                                                             .params =
                                                                 vertex_ids_file_params::FileParams,
                                                             .run = &RunWriteVertexIdsFile};

} // namespace vanzo
