// Send to SPSS: a network, or partitions and vectors, as an SPSS syntax
// file ("VanzoSPSS.sps") in the exchange folder, and the SPSS program (or
// another reader of the same syntax) started on it.
#pragma once

#include "core/base/command_code.h"
#include "core/model/network.h"
#include "core/model/objects.h"

#include <string>

namespace vanzo {

struct Session;

// A network sent, or partitions and vectors.
inline constexpr CommandCode WriteSpssNetCode{'N', "WRITESPSSNET"};
inline constexpr CommandCode WriteSpssVecParCode{'V', "WRITESPSSVECPAR"};

// which as for SendToR; for which 1 and 2 a partition or vector given only
// says that its kind is sent. True when the program was started.
bool SendToSpss(Session& s, const net1* network, const clu1* partitions, const vec* vectors,
                int which, const std::string& spssPath);

// True for the command-line PSPP ("pspp", not its window "psppire"): it is
// run to its end and its listing goes into the Report, where the user sees it.
bool IsPsppProgram(const std::string& spssPath);

void WriteSpssBanner(Session& s);
void WriteNetworkForSpss(Session& s, const net1& network);
// False, with a warning and nothing written, when the objects sent differ
// in dimension.
bool WriteSpssData(Session& s, const clu1* partitions, const vec* vectors, int which);

} // namespace vanzo
