// The N lines of the temporal networks: RDTIM and WTIM (time-events files),
// the TIME codes of Generate in Time, ADDTIMEINT and INFOTEMPNET. In the
// large editions, which keep no time records, they do nothing and count as
// done.
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "temporal/networks_in_time_commands.h"
#include "temporal/time_events_commands.h"
#include "temporal/time_interval_commands.h"

namespace vanzo {

namespace {

constexpr MacroCommandRow Rows[] = {
    DefinedRow<ReadTimeEventsCommand>(),
    DefinedRowOn<WriteTimeEventsCommand, MacroRole::FirstNetwork>(),
    DefinedRow<NetworksInTimeCommand>(),
    DefinedRow<AddTimeIntervalsCommand>(),
    DefinedRow<TemporalInfoCommand>(),
};

} // namespace

std::span<const MacroCommandRow> TemporalNetworkRows() {
    return Rows;
}

} // namespace vanzo
