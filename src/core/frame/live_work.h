// What long work on the program's thread calls from its inner loops, so
// that the windows repaint and answer while it runs, and "#" in the Report
// (or a stop signal without windows) can end it.
#pragma once

#include "core/numeric/watched_side_by_side.h"
#include "platform/message_pump.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace vanzo {

struct Session;

// Thrown when a stop was asked for inside a command runner; the command
// runner (RunCatchingOutOfMemory) frees the objects the command made and
// writes " Interrupted.".
struct CommandStopped {};

// Lets window messages through once MessagePumpPeriodMs has passed since
// they last went through. Cheap: call it every few thousand steps.
inline void KeepWindowsLive(Session& s);

// Lets messages through unconditionally (LetMessagesThrough of the frame).
void PassMessages(Session& s);

// For long work on the program's thread that can end anywhere (it has made
// nothing in the lists yet): lets messages through once MessagePumpPeriodMs
// has passed and then, inside a command runner, ends the work by
// CommandStopped when a stop was asked for.
void KeepWindowsLiveOrStop(Session& s);

inline void KeepWindowsLive(Session& s) {
    if (MessagePumpDue())
        PassMessages(s);
}

// Inside a command runner: a stop can end the command by CommandStopped.
class StopCatcher {
public:
    explicit StopCatcher(Session& s);
    ~StopCatcher();
    StopCatcher(const StopCatcher&) = delete;
    StopCatcher& operator=(const StopCatcher&) = delete;
    static bool Active();

private:
    Session& s_;
};

// The count of done steps that work on a thread of its own gives as it goes;
// once a stop was asked for, the next call ends the work by CommandStopped.
using StepsDone = std::function<void(std::int64_t)>;

// What the calling thread does every WatchInterval while work runs beside the
// windows: lets messages through and, at most every 10 seconds after the
// first 10, writes "<percent>% finished. Time spent: <time>" from done of
// all. False once a stop was asked for inside a command runner.
bool WatchBesideTheWindows(Session& s, std::int64_t done, std::int64_t all);

// The count of done steps that work given to RunStoppableBesideTheWindows
// passes as it goes; false once a stop was asked for: the work then ends at
// its next check with what it has (for work that runs threads of its own,
// whose steps cannot end by an exception).
using KeepGoing = std::function<bool(std::int64_t)>;

// Runs work(KeepGoing) on a thread of its own while this thread keeps the
// windows live (WatchBesideTheWindows). For work that reads the objects and
// writes only into its own result, never the Session or a window. When a
// stop was asked for, CommandStopped is thrown here once the work has ended.
template <class Work> void RunStoppableBesideTheWindows(Session& s, std::int64_t all, Work work) {
    std::atomic<std::int64_t> done{0};
    std::atomic<bool> stop{false};
    const KeepGoing goOn = [&](std::int64_t i) {
        done.store(i, std::memory_order_relaxed);
        return !stop.load(std::memory_order_relaxed);
    };
    const bool whole = WatchedSideBySide(
        1, stop, [&](std::size_t) { work(goOn); },
        [&] { return WatchBesideTheWindows(s, done.load(std::memory_order_relaxed), all); });
    if (!whole)
        throw CommandStopped{};
}

// Runs work(StepsDone) as RunStoppableBesideTheWindows does; once a stop was
// asked for, the work's next step ends it by CommandStopped.
template <class Work> void RunBesideTheWindows(Session& s, std::int64_t all, Work work) {
    RunStoppableBesideTheWindows(s, all, [&](const KeepGoing& goOn) {
        const StepsDone at = [&](std::int64_t i) {
            if (!goOn(i))
                throw CommandStopped{};
        };
        work(at);
    });
}

} // namespace vanzo
