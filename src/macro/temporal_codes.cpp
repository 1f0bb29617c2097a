// The N lines of the temporal networks: RDTIM and WTIM (time-events files),
// the TIME codes of Generate in Time, and the rows of ADDTIMEINT and
// INFOTEMPNET, which have definitions. In the large editions, which keep no
// time records, they do nothing and count as done.
#include "core/base/edition.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/model/objects.h"
#include "core/text/number_text.h"
#include "core/text/token_readers.h"
#include "macro/defined_rows.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "temporal/networks_in_time.h"
#include "temporal/time_events_commands.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"
#include "temporal/time_interval_commands.h"

namespace vanzo {

namespace {

// In the large editions, which keep no time records, the time-events lines
// do nothing and count as done.
template <const CommandDefinition& D> bool InStandardEditionOnly(MacroCall& c) {
    return LargeEdition || RunDefinedLine(c, D);
}

// TIMEALLPARVEC and its kin: the partition and the vector numbers follow the
// source network when the code names them, then "[first,last,step]".
bool GenerateInTime(MacroCall& c) {
    if (LargeEdition)
        return true;
    const std::string& code = c.code;
    const auto part = [&](std::size_t at) {
        return code.size() >= at + 3 ? code.substr(at, 3) : "";
    };
    const bool onlyDifferent = part(4) == "DIF";
    const bool interval = part(4) == "INT";
    const bool withPartition = part(7) == "PAR";
    const bool withVector = part(10) == "VEC";
    std::size_t p = c.cursor;
    if (withPartition &&
        c.Resolve(MacroRole::FirstPartition, StringToInt64(ReadToken(c.line, p))) == 0)
        return false;
    if (withVector && c.Resolve(MacroRole::FirstVector, StringToInt64(ReadToken(c.line, p))) == 0)
        return false;
    const std::int64_t first = StringToInt64(ReadToken(c.line, p));
    const std::int64_t last = StringToInt64(ReadToken(c.line, p));
    const std::int64_t step = StringToInt64(ReadToken(c.line, p));
    return GenerateNetworksInTime(c.s, withPartition, withVector, onlyDifferent, interval, first,
                                  last, step);
}

constexpr MacroCommandRow Rows[] = {
    {ReadTimeEventsCommand.code.word, CodeMatch::Whole, 0, ReadTimeEventsCommand.grammar,
     std::nullopt, &InStandardEditionOnly<ReadTimeEventsCommand>},
    {WriteTimeEventsCommand.code.word, CodeMatch::Whole, 0, WriteTimeEventsCommand.grammar,
     MacroRole::FirstNetwork, &InStandardEditionOnly<WriteTimeEventsCommand>},
    {GenerateInTimeCode.word, CodeMatch::Prefix, 4, "net", std::nullopt, &GenerateInTime},
    DefinedRow<AddTimeIntervalsCommand>(),
    DefinedRow<TemporalInfoCommand>(),
};

} // namespace

std::span<const MacroCommandRow> TemporalNetworkRows() {
    return Rows;
}

} // namespace vanzo
