// What the computations over every pair of vertices share: the question
// before a large network, their progress lines, and the stop that "#" in the
// Report asks for while they run.
#pragma once

#include "core/frame/edition.h"

#include <cstdint>
#include <string>

namespace vanzo {

struct Session;

// Above the large-network limit asks "Network has more than <limit>
// vertices - Operation may take some time. Cancel operation?"; false when
// the user cancels. True without asking for a network within the limit.
bool ConfirmLongComputation(Session& s, vint n);

// "<percent>% finished. Time spent: <time>" with the percentage of done
// out of all (the width and 2 decimals), the time cut to 50 characters;
// then lets window messages through. False when a stop was asked for.
bool ReportProgressAndGoOn(Session& s, std::int64_t done, std::int64_t all, int width);

// Lets window messages through; false when a stop was asked for.
bool GoOn(Session& s);

// The elapsed time of the command, at most 50 characters.
std::string ElapsedForProgress(const Session& s);

// Ends a stopped command: " Interrupted." in the Report and the frame
// closed (a "#" in the Report has closed it already); no result is made.
void EndInterrupted(Session& s);

// Forgets an earlier stop, before a command begins its work.
void ClearStop(Session& s);

} // namespace vanzo
