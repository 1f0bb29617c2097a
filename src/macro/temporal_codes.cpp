// The N lines of the temporal networks: RDTIM and WTIM (time-events files).
// In the large editions, which keep no time records, they do nothing and
// count as done.
#include "core/frame/edition.h"
#include "core/model/session.h"
#include "macro/dispatchers.h"
#include "macro/macro_context.h"
#include "temporal/time_events_dialogs.h"
#include "temporal/time_events_reader.h"
#include "temporal/time_events_writer.h"

namespace vanzo {

namespace {

bool RDTIM(MacroCall& c) {
    if constexpr (LargeEdition)
        return true;
    if (c.arg(0).text == "?")
        return OpenTimeEventsFile(c.s, c.ctx.selectors.Relations);
    return ReadTimeEventsFile(c.s, c.arg(0).text);
}

bool WTIM(MacroCall& c) {
    if constexpr (LargeEdition)
        return true;
    return WriteTimeEventsFile(c.s, c.arg(0).text);
}

constexpr MacroCommandRow Rows[] = {
    {ReadTimeEventsCode.word, CodeMatch::Whole, 0, "file", std::nullopt, &RDTIM},
    {WriteTimeEventsCode.word, CodeMatch::Whole, 0, "file", MacroRole::FirstNetwork, &WTIM},
};

} // namespace

std::span<const MacroCommandRow> TemporalNetworkRows() {
    return Rows;
}

} // namespace vanzo
