// Progress of a computation that runs one search per source vertex: after a
// source, when the last progress line is more than 10 seconds old, the
// Report gets "<percent>% finished. Time spent: <time>" (the share of the
// sources done, rounded to a whole number). It also lets window messages
// through (at most 40 ms apart when called that often), so that "#" typed
// in the Report can stop the work, and gives the estimate of the time left
// (LongWorkWatch).
#pragma once

#include "analysis/long_computation.h"
#include "core/base/edition.h"

#include <cstdint>

namespace vanzo {

struct Session;

class SourceProgress {
public:
    SourceProgress(Session& s, std::int64_t total);
    // After done of the sources. True when the user asked to stop.
    bool After(std::int64_t done);

private:
    Session& s_;
    std::int64_t total_;
    std::int64_t lastPump_ = 0;
    LongWorkWatch watch_;
};

} // namespace vanzo
