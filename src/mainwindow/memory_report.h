// The memory report of Info > Memory (and the MEMORYSTATUS macro line): the
// system's memory figures with the changes since the last call and since
// the start of the run.
#pragma once

#include "platform/memstatus.h"

#include <string>
#include <vector>

namespace vanzo {

// The figures kept between calls, in kB.
struct MemoryReportState {
    double atLastCall = -1; // -1 before the first call
    double atStart = 0;
};

// x with the thousands grouped by "," and no decimals; 0 gives "".
std::string GroupThousands(double x);
// GroupThousands right-aligned with blanks to 18 characters.
std::string FormatThousands(double x);

// The Report lines of call number c (0 is the start-up call, which only
// records the figures and gives no lines). The state is updated.
std::vector<std::string> MemoryReportLines(int c, MemoryReportState& state, const MemoryStatus& m);

} // namespace vanzo
