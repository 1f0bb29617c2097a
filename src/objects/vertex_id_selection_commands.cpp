/*
 * In the standard edition both commands just log the line as read; otherwise the first does
 * nothing more and the second stores its mapped object as SecondPartition.
 */
#include "objects/vertex_id_selection_commands.h"

#include "core/base/edition.h"
#include "core/frame/log_line.h"
#include "core/frame/session.h"

namespace vanzo {

bool RunSelectVertexIds(CommandRun& r, std::span<const double>) {
    if (!LargeEdition)
        AppendLogLine(r.s, r.lineAsRead);
    return true;
}

bool RunSelectSecondVertexIds(CommandRun& r, std::span<const double>) {
    if (!LargeEdition)
        AppendLogLine(r.s, r.lineAsRead);
    else
        r.s.SecondPartition = r.objects[0];
    return true;
}

} // namespace vanzo
