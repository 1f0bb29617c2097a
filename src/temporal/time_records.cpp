/*
 * Turns bracketed texts into interval lists and answers questions about them. CheckTimeRecords
 * looks only for the brackets, while ParseVertexTimes and ParseLineTimes send each text through
 * ParseTimeRecord. The finders and range functions then scan the lists from front to back, because
 * the items keep the order in which they were written.
 */
#include "temporal/time_records.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "transform/network_command.h"

#include <algorithm>

namespace vanzo {

namespace {

bool HasBrackets(std::string_view text) {
    return text.find('[') != std::string_view::npos && text.find(']') != std::string_view::npos;
}

// An absent record or description gives an empty view, which fails the bracket test and parses to
// an empty list. The view points into the network's own string and must not outlive it.
std::string_view VertexText(const net1& net, vint v) {
    const datavp& record = net.vd[static_cast<std::size_t>(v)];
    return record != nullptr && record->opis != nullptr ? std::string_view(*record->opis)
                                                        : std::string_view();
}

std::string_view LineText(const lines& line) {
    const linelab* label = LineLabel(&line);
    return label != nullptr ? std::string_view(label->op) : std::string_view();
}

} // namespace

Selection ParseTimeRecord(std::string_view text) {
    Selection list;
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos)
        return list;
    // From the first "[" to the first "]" after it, or to the end.
    std::string record(text.substr(open));
    // Searching the cut text passes over a "]" that stands before the "[": "a] [3-7] b" gives
    // "[3-7]".
    const std::size_t close = record.find(']');
    if (close == std::string::npos)
        record += ']';
    else
        record.resize(close + 1);
    // An empty record ("[]") lists no interval: never present.
    if (record.find_first_not_of(' ', 1) == record.size() - 1)
        return list;
    ParseSelection(record, list);
    return list;
}

bool CheckTimeRecords(Session& s) {
    if (s.CurrentNetwork == nullptr || !FullVertexData)
        return false;
    const net1& net = *s.CurrentNetwork;
    for (vint v = 1; v <= net.dimen; ++v)
        if (!HasBrackets(VertexText(net, v))) {
            ShowWarning(s, "Vertex " + IntToString(v) + " does not have valid time record!");
            return false;
        }
    // The walk goes on after a failure, so the flag keeps it to one warning.
    bool valid = true;
    ForEachLine(net, [&](const lines& line) {
        if (valid && !HasBrackets(LineText(line))) {
            ShowWarning(s, "Line connecting vertices " + IntToString(line.i) + " and " +
                               IntToString(line.j) + " does not have valid time record!");
            valid = false;
        }
    });
    return valid;
}

TimeList ParseVertexTimes(const net1& net) {
    TimeList list;
    if (FullVertexData) {
        list.reserve(static_cast<std::size_t>(net.dimen));
        for (vint v = 1; v <= net.dimen; ++v)
            list.push_back(ParseTimeRecord(VertexText(net, v)));
    } else {
        // Without vertex texts there are still dimen empty lists, so index v - 1 stays valid.
        list.resize(static_cast<std::size_t>(net.dimen));
    }
    return list;
}

TimeList ParseLineTimes(const net1& net) {
    TimeList list;
    // Position is the only tie between a list and its line, so the ring must not change while the
    // result is in use.
    ForEachLine(net,
                [&list](const lines& line) { list.push_back(ParseTimeRecord(LineText(line))); });
    return list;
}

// The pointer leads into the given list and is valid only as long as that list is unchanged.
const TRange* FindIntervalStartingAt(vint t, const Selection& intervals) {
    for (const TRange& r : intervals)
        if (r.from == t)
            return &r;
    return nullptr;
}

const TRange* FindIntervalEndingAt(vint t, const Selection& intervals) {
    for (const TRange& r : intervals)
        if (r.to == t)
            return &r;
    return nullptr;
}

// The lists [3-7,9-*] raise max from 0 to 9. The caller sets the starting value, which empty lists
// leave alone.
void LargestTime(const TimeList& list, vint& max) {
    for (const Selection& cell : list)
        for (const TRange& r : cell) {
            max = std::max(max, r.from);
            if (r.to != Infinity)
                max = std::max(max, r.to);
        }
}

// Closed ends count for the minimum as well, so the order of the two bounds within an interval
// does not matter.
void TimeRangeOfLists(const TimeList& list, vint& min, vint& max) {
    for (const Selection& cell : list)
        for (const TRange& r : cell) {
            min = std::min(min, r.from);
            max = std::max(max, r.from);
            if (r.to != Infinity) {
                min = std::min(min, r.to);
                max = std::max(max, r.to);
            }
        }
}

} // namespace vanzo
