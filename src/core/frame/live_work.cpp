#include "core/frame/live_work.h"

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/clock.h"

namespace vanzo {

namespace {
// The runners around the command now running; commands run on one thread.
int catchers = 0;
} // namespace

void PassMessages(Session& s) {
    LetMessagesThrough(s);
}

void KeepWindowsLiveOrStop(Session& s) {
    if (!MessagePumpDue())
        return;
    LetMessagesThrough(s);
    if (s.StopRequested && catchers > 0)
        throw CommandStopped{};
}

bool WatchBesideTheWindows(Session& s, std::int64_t done, std::int64_t all) {
    LetMessagesThrough(s);
    const std::int64_t now = RunClock(s).MonotonicMilliseconds();
    if (now - s.CommandStartTime > 10000 && now - s.LastProgressTime > 10000) {
        s.LastProgressTime = now;
        const double percent =
            all > 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(all) : 100;
        ReportLine(s, RealToString(percent, 7, 2) +
                          "% finished. Time spent: " + ElapsedSinceCommandStart(s));
    }
    return !(s.StopRequested && catchers > 0);
}

StopCatcher::StopCatcher(Session& s) : s_(s) {
    // A stop typed during an earlier command that did not end on it is
    // not this command's.
    if (catchers++ == 0)
        s_.StopRequested = false;
}

StopCatcher::~StopCatcher() {
    --catchers;
}

bool StopCatcher::Active() {
    return catchers > 0;
}

} // namespace vanzo
