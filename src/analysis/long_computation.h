// What the computations over every pair of vertices share: the question
// before a large network, their progress lines, and the stop that "#" in the
// Report asks for while they run.
#pragma once

#include "core/base/edition.h"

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

// "  Estimated time left: <h:mm:ss>" (hours not wrapped at a day) from the
// time the command has run and the share of its work done; empty during the
// first second of the command or while nothing is done, so that the lines
// of short runs keep their text.
std::string TimeLeftText(const Session& s, std::int64_t done, std::int64_t all);

// What a command over every pair of vertices does while its work runs
// (about every 40 ms): lets window messages through and, once the command
// has run 3 seconds without a progress line, writes one progress line with
// the estimate, so that a run of hours says so at once. False when a stop
// was asked for.
class LongWorkWatch {
public:
    // width: the percentage's width in the command's progress lines.
    LongWorkWatch(Session& s, std::int64_t all, int width);
    bool operator()(std::int64_t done);
    // The command wrote a progress line of its own.
    void Wrote() { wrote_ = true; }
    // A stopped command: the progress line of the work done when it stopped,
    // then as EndInterrupted.
    void EndStopped();

private:
    Session& s_;
    std::int64_t all_;
    int width_;
    std::int64_t done_ = 0;
    bool wrote_ = false;
};

} // namespace vanzo
