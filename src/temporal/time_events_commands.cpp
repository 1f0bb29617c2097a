/*
 * Passes the first file of the run to the time-events reader or writer and returns its result.
 */
#include "temporal/time_events_commands.h"

namespace vanzo {

bool RunReadTimeEvents(CommandRun& r, std::span<const double>) {
    return ReadTimeEventsFile(r.s, r.files[0]);
}

bool RunWriteTimeEvents(CommandRun& r, std::span<const double>) {
    return WriteTimeEventsFile(r.s, r.files[0]);
}

} // namespace vanzo
