/*
 * Passes parsed command arguments on to the temporal routines, the first partition by way of the
 * session's current one.
 */
#include "temporal/time_interval_commands.h"

#include "core/base/edition.h"
#include "core/frame/session.h"
#include "temporal/time_records.h"

namespace vanzo {

bool RunAddTimeIntervals(CommandRun& r, std::span<const double>) {
    if (LargeEdition)
        return true;
    r.s.CurrentPartition = r.objects[0];
    return AddTimeIntervalsFromPartitions(r.s, r.objects[1]);
}

bool RunTemporalInfo(CommandRun& r, std::span<const double> values) {
    if (!LargeEdition)
        InfoTemporalNetwork(r.s, static_cast<std::int64_t>(values[0]));
    return true;
}

bool ConfirmTimeRecords(Session& s) {
    // Without a network or lines the answer is false with no message; the warnings come from
    // CheckTimeRecords alone.
    return s.CurrentNetwork != nullptr && s.CurrentNetwork->l != nullptr && CheckTimeRecords(s);
}

} // namespace vanzo
