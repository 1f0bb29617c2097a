// Time records: the list of time intervals at the end of a vertex
// description or a line label, from the first "[" to the next "]" ("[3-7,9-*]";
// "*" or "from" is an open end, stored as Infinity). The temporal commands
// parse the texts into one interval list per vertex and per line at their
// start and walk the lists in step with the vertices and the ring of lines.
#pragma once

#include "core/model/network.h"
#include "core/model/selection.h"

#include <vector>

namespace vanzo {

struct Session;

// One interval list per vertex (index v - 1) or per line (in the order of the
// ring of all lines from the first line created). The lists keep the items
// in the order written: not sorted, not merged.
using TimeList = std::vector<Selection>;

// The interval list of a text: empty without "[".
Selection ParseTimeRecord(std::string_view text);

// Every vertex description and every line label of the current network
// holds "[" and "]"; at the first that does not, its warning and false.
// False without a warning without a current network or vertex records.
bool CheckTimeRecords(Session& s);

TimeList ParseVertexTimes(const net1& net);
TimeList ParseLineTimes(const net1& net);

// The first interval of the list that starts (ends) at t; nullptr when none.
const TRange* FindIntervalStartingAt(vint t, const Selection& intervals);
const TRange* FindIntervalEndingAt(vint t, const Selection& intervals);

// Raises max to the largest time point the lists name; open ends take no part.
void LargestTime(const TimeList& list, vint& max);
// Lowers min and raises max to the smallest and the largest time point named.
void TimeRangeOfLists(const TimeList& list, vint& min, vint& max);

// Whether t lies in one of the intervals.
inline bool ActiveAt(vint t, const Selection& intervals) {
    return InSelection(t, intervals);
}

} // namespace vanzo
