// Send to R: the networks and vectors as an R script ("VanzoR.r", read
// through the profile "VanzoSource.r") in the exchange folder, and R started
// on it.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <string>
#include <vector>

namespace vanzo {

struct Session;

inline constexpr CommandCode WriteRCode{'N', "WRITER"};

// which: 0 the objects given, 1 those of their kinds whose numbers are in
// the current cluster, 2 all of their kinds. True when R was started.
bool SendToR(Session& s, const net1* networks, const vec* vectors, int which,
             const std::string& rPath);

// How R is started on the script: in a terminal window (x-terminal-emulator,
// else xterm, found on the path), so that the user sees R and works with it.
// Empty when there is no terminal or no R.
std::vector<std::string> RStartArguments(const std::string& rPath);

// The parts of the script, into the session's output file.
void WriteRBanner(Session& s);
void WriteNetworksForR(Session& s, const net1& network, int which);
void WriteRPreamble(Session& s);

} // namespace vanzo
