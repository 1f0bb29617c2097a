#include "analysis/long_computation.h"

#include "core/frame/command_frame.h"
#include "core/model/session.h"
#include "core/text/number_text.h"

namespace vanzo {

bool ConfirmLongComputation(Session& s, vint n) {
    const vint limit = s.Options.LargeNetworkLimit;
    if (n <= limit)
        return true;
    return !AskYesNo(s, "Network has more than " + IntToString(limit) +
                            " vertices - Operation may take some time. Cancel operation?");
}

std::string ElapsedForProgress(const Session& s) {
    std::string elapsed = ElapsedSinceCommandStart(s);
    if (elapsed.size() > 50)
        elapsed.resize(50);
    return elapsed;
}

bool ReportProgressAndGoOn(Session& s, std::int64_t done, std::int64_t all, int width) {
    const double percent =
        all > 0 ? static_cast<double>(done) / static_cast<double>(all) * 100 : 100;
    ReportLine(s, RealToString(percent, width, 2) +
                      "% finished. Time spent: " + ElapsedForProgress(s));
    return !s.StopRequested;
}

bool GoOn(Session& s) {
    LetMessagesThrough(s);
    return !s.StopRequested;
}

void EndInterrupted(Session& s) {
    ReportLine(s, " Interrupted.");
    if (s.FrameOpen)
        EndCommand(s);
}

void ClearStop(Session& s) {
    s.StopRequested = false;
}

} // namespace vanzo
