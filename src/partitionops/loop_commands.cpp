/*
 * Hands the command's values to PutLoops in its own order: new network first, then edges.
 */
#include "partitionops/loop_commands.h"

#include "core/frame/session.h"
#include "partitionops/vector_network_changes.h"

namespace vanzo {

bool RunPutLoops(CommandRun& r, std::span<const double> values) {
    PutLoops(r.s, values[1] != 0, values[0] != 0);
    return true;
}

} // namespace vanzo
