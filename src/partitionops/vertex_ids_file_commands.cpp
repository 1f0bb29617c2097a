/*
 * Hands the line's file name to the writer and returns true whatever the writer answers.
 */
#include "partitionops/vertex_ids_file_commands.h"

#include "partitionops/vertex_ids_net_file.h"

namespace vanzo {

bool RunWriteVertexIdsFile(CommandRun& r, std::span<const double>) {
    WriteVertexIdsAsNetFile(r.s, r.files[0]);
    return true;
}

} // namespace vanzo
