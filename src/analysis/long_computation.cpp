/*
 * Gives long-running commands their size question, progress lines, time estimate and stop
 * handling. StopRequested in the Session carries the stop: ClearStop lowers it, and GoOn reads it
 * after letting messages through. LongWorkWatch ties these together: called with the work done so
 * far, it remembers that amount, may write one progress line and answers whether to go on. After a
 * false answer, EndStopped reports the remembered amount and ends the command.
 */
#include "analysis/long_computation.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/clock.h"

namespace vanzo {

bool ConfirmLongComputation(Session& s, vint n) {
    const vint limit = s.Options.LargeNetworkLimit;
    if (n <= limit)
        return true;
    // The question offers to cancel, so a yes has to come back as false.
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
    ReportLine(s, RealToString(percent, width, 2) + "% finished. Time spent: " +
                      ElapsedForProgress(s) + TimeLeftText(s, done, all));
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

namespace {

std::int64_t RunMilliseconds(const Session& s) {
    return RunClock(s).MonotonicMilliseconds() - s.CommandStartTime;
}

std::string TwoDigits(std::int64_t x) {
    return (x < 10 ? "0" : "") + IntToString(x);
}

} // namespace

std::string TimeLeftText(const Session& s, std::int64_t done, std::int64_t all) {
    const std::int64_t spent = RunMilliseconds(s);
    if (spent < 1000 || done <= 0 || done >= all)
        return "";
    // Takes the average speed so far for the rest: 10000 ms for 4 of 1494 units leaves 1490 * 2500
    // ms = 3725 s, shown as 1:02:05.
    const double left = static_cast<double>(spent) / static_cast<double>(done) *
                        static_cast<double>(all - done) / 1000;
    const auto seconds = static_cast<std::int64_t>(left + 0.5);
    return "  Estimated time left: " + IntToString(seconds / 3600) + ":" +
           TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
}

LongWorkWatch::LongWorkWatch(Session& s, std::int64_t all, int width)
    : s_(s), all_(all), width_(width) {}

bool LongWorkWatch::operator()(std::int64_t done) {
    done_ = done;
    // At most one line per watch: wrote_ is never lowered again, and Wrote() raises it too.
    if (!wrote_ && done > 0 && done < all_ && RunMilliseconds(s_) >= 3000) {
        wrote_ = true;
        ReportProgressAndGoOn(s_, done, all_, width_);
    }
    return GoOn(s_);
}

void LongWorkWatch::EndStopped() {
    ReportProgressAndGoOn(s_, done_, all_, width_);
    EndInterrupted(s_);
}

} // namespace vanzo
