// Writing a network with time records as a time-events file: for each time
// point at which some interval starts or ends, the events of the vertices
// and lines that appear ("TI", then AV / SV and AE / AA / SE / SA) and of
// those that disappear ("TE", then HV and HE / HA).
#pragma once

#include "core/base/command_code.h"

#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode WriteTimeEventsCode{'N', "WTIM"};

// Writes the current network. Every vertex and line must carry a time
// record (the check's warning otherwise, and nothing is written). Each
// interval list is written in increasing order with overlapping intervals
// joined and empty ones left out, so that every record reads back with the
// same time points; time point 0 is written too. The work follows the
// distinct time points present, not the largest time value. ".tim" is
// appended unless the name has a three-letter extension. Standard edition
// only: elsewhere nothing happens. False when nothing was written.
bool WriteTimeEventsFile(Session& s, const std::string& fileName);

} // namespace vanzo
