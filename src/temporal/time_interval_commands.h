// The definitions of Operations > Network + Partition > Transform > Add Time
// Intervals determined by Partitions (ADDTIMEINT) and Network > Temporal
// Network > Info (INFOTEMPNET). Both need vertex records: the items are
// hidden in the large editions, where a line does nothing.
#pragma once

#include "core/frame/command_definition.h"
#include "temporal/networks_in_time.h"

namespace vanzo {

// The first partition made current, the intervals from it and the second.
bool RunAddTimeIntervals(CommandRun& r, std::span<const double> values);
// The table from the least number of vertices; -1 asks the time points and
// that number. The line holds whatever the table does.
bool RunTemporalInfo(CommandRun& r, std::span<const double> values);
// A network with lines whose vertices and lines all have time records;
// warns about the first that has none.
bool ConfirmTimeRecords(Session& s);

namespace time_interval_params {

// A line names both partitions in the first partition's role.
inline constexpr ObjectParam Partitions[] = {{CommandObject::Partition, 1},
                                             {CommandObject::SecondPartition, 2}};
inline constexpr CommandParam MinimumParams[] = {
    {.kind = ParamKind::Whole, .ranged = false, .lineArg = 1}};

} // namespace time_interval_params

inline constexpr CommandDefinition AddTimeIntervalsCommand{.code = AddTimeIntervalsCode,
                                                           .grammar = "net part part",
                                                           .run = &RunAddTimeIntervals,
                                                           .result = CommandResult::Network,
                                                           .objects =
                                                               time_interval_params::Partitions};

inline constexpr CommandDefinition TemporalInfoCommand{.code = TemporalInfoCode,
                                                       .grammar = "net sint",
                                                       .params =
                                                           time_interval_params::MinimumParams,
                                                       .run = &RunTemporalInfo,
                                                       .prefixLength = 11};

} // namespace vanzo
