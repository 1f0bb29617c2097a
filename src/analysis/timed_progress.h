// Progress lines written by time: at most one every 10 seconds of the run's
// clock, which each such line resets.
#pragma once

#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "platform/clock.h"

#include <string>

namespace vanzo {

// True, resetting the progress clock, when 10 seconds have passed since the
// last progress line (or the start of the command).
inline bool ProgressDue(Session& s) {
    const std::int64_t now = RunClock(s).MonotonicMilliseconds();
    if (now - s.LastProgressTime <= 10000)
        return false;
    s.LastProgressTime = now;
    return true;
}

// The time since the command began, at most 50 characters.
inline std::string ElapsedText(const Session& s) {
    std::string elapsed = ElapsedSinceCommandStart(s);
    if (elapsed.size() > 50)
        elapsed.resize(50);
    return elapsed;
}

} // namespace vanzo
