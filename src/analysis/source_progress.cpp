/*
 * Paces what a long run tells the user. After either writes a percentage line, feeds the time
 * watch or does neither, depending on two marks in milliseconds: LastProgressTime in the session
 * and lastPump_ here, which the constructor starts at the same instant.
 */
#include "analysis/source_progress.h"

#include "analysis/long_computation.h"
#include "core/frame/command_frame.h"
#include "core/frame/session.h"
#include "core/text/number_text.h"
#include "platform/clock.h"

#include <cmath>
#include <string>

namespace vanzo {

SourceProgress::SourceProgress(Session& s, std::int64_t total)
    : s_(s), total_(total), watch_(s, total, 5) {
    s_.LastProgressTime = RunClock(s_).MonotonicMilliseconds();
    lastPump_ = s_.LastProgressTime;
}

bool SourceProgress::After(std::int64_t done) {
    const std::int64_t now = RunClock(s_).MonotonicMilliseconds();
    if (now - s_.LastProgressTime > 10000) {
        // A total of 0 counts as finished, so the share is 1 and the line says 100%.
        const double share =
            total_ > 0 ? static_cast<double>(done) / static_cast<double>(total_) : 1;
        std::string elapsed = ElapsedSinceCommandStart(s_);
        if (elapsed.size() > 50)
            elapsed.resize(50);
        ReportLine(s_, IntToString(static_cast<std::int64_t>(std::nearbyint(share * 100))) +
                           "% finished. Time spent: " + elapsed + TimeLeftText(s_, done, total_));
        s_.LastProgressTime = RunClock(s_).MonotonicMilliseconds();
        lastPump_ = now;
        watch_.Wrote();
    } else if (now - lastPump_ >= 40) {
        watch_(done);
        lastPump_ = now;
    }
    return s_.StopRequested;
}

} // namespace vanzo
