// Time-events files (".tim"): a temporal network told as a sequence of
// events (vertices and lines appear, are hidden, shown again, deleted,
// changed, replaced by new versions). Reading builds a new network whose
// vertex descriptions and line labels end in their time records.
#pragma once

#include "core/base/command_code.h"

#include <string>

namespace vanzo {

struct Session;

inline constexpr CommandCode ReadTimeEventsCode{'N', "RDTIM"};

// Reads the file into a new current network, with its Report block, log
// line and recent-file entry. False when the file cannot be opened or is
// malformed (a vertex number outside the file's vertices, an event before
// "*Vertices", a second "*Vertices"): a warning, and no network is left.
// ".tim" is appended to a name without an extension. Standard edition only:
// elsewhere it does nothing and gives false.
bool ReadTimeEventsFile(Session& s, const std::string& fileName);

} // namespace vanzo
